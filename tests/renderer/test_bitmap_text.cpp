// Bitmap-font text: placement on the baseline or the top, transparency,
// clipping, replacement glyphs, alignment, and measure_text against drawing.
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>

#include <quorrel/renderer/utf8.h>
#include "tests/support/art_font.h"
#include "tests/support/raster_art.h"
#include "tests/support/shape_properties.h"

namespace quorrel {

namespace {

using Origin = LowLevelRenderer::TextOrigin;
using Align = LowLevelRenderer::TextAlign;
using VAlign = LowLevelRenderer::TextVAlign;

const BitmapFont& F() { return layout_font().font(); }

TEST(BitmapText, BaselineOriginPutsTheBaselineOnY) {
    TestRaster t(16, 12);
    const int32_t pen = t.r.draw_text(1, 8, "Aig", F());
    EXPECT_EQ(pen, 1 + 6 + 3 + 5);
    EXPECT_ART(t, 0, 0,
               // clang-format off
               {"................",
                "...#....#.......",
                "..#.#...........",
                ".#...#..#..###..",
                ".#...#..#.#..#..",
                ".#####..#.#..#..",
                ".#...#..#..###..",
                ".#...#..#....#..",
                "..........#..#..",
                "...........##...",
                "................",
                "................"});
    // clang-format on
}

TEST(BitmapText, TopOriginIsTheBaselineLessTheAscent) {
    TestRaster top(16, 12), base(16, 12);
    top.r.draw_text(1, 1, "Aig", F(), Origin::top);
    base.r.draw_text(1, 1 + F().ascent, "Aig", F());
    EXPECT_TRUE(RastersEqual(base, top));
}

TEST(BitmapText, WritesOnlyInkInTheTextColour) {
    TestRaster t(10, 10, 0xFF);
    t.r.set_text_color(false);
    t.r.draw_text(0, 7, "i", F());
    EXPECT_EQ(t.count_on(), 100 - 6);
    EXPECT_FALSE(t.get(1, 0));
    EXPECT_TRUE(t.get(1, 1));
}

// Malformed pieces and code points the font lacks draw the replacement box;
// well-formed code points beyond ASCII find their glyphs.
TEST(BitmapText, ReplacementForMalformedAndMissing) {
    struct Row {
        const char* name;
        std::string text;
        std::string same_as;  // drawn identically; "\x01" stands for one replacement
    };
    const std::string box = "\xEF\xBF\xBD";  // U+FFFD, absent from the set: itself replaced
    const Row rows[] = {
        {"degree and arrow", "A\xC2\xB0\xE2\x86\x92", ""},
        {"overlong", "\xC0\xAF", box + box},
        {"truncated", "A\xE2\x86", "A" + box},
        {"surrogate", "\xED\xA0\x80", box + box + box},
        {"outside the set", "Z\xE2\x82\xAC", box + box},
    };
    for (const Row& row : rows) {
        if (row.same_as.empty()) continue;
        TestRaster a(80, 12), b(80, 12);
        EXPECT_EQ(a.r.draw_text(1, 8, row.text, F()), b.r.draw_text(1, 8, row.same_as, F())) << row.name;
        EXPECT_TRUE(RastersEqual(b, a)) << row.name;
        EXPECT_GT(a.count_on(), 0) << row.name;
    }
    TestRaster t(20, 10);
    t.r.draw_text(0, 7, rows[0].text, F());
    EXPECT_ART(t, 0, 0,
               // clang-format off
               {"..#....#............",
                ".#.#..#.#...........",
                "#...#..#.....#......",
                "#...#.........#.....",
                "#####.....#####.....",
                "#...#.........#.....",
                "#...#........#......",
                "....................",
                "....................",
                "...................."});
    // clang-format on
}

// The view's length is the only bound: a string cut inside a sequence
// draws a replacement for the piece and reads nothing after it.
TEST(BitmapText, StopsAtTheEndOfTheView) {
    const std::string bytes = "A\xE2\x86\x92";
    TestRaster cut(20, 10), replaced(20, 10);
    cut.r.draw_text(0, 7, std::string_view(bytes.data(), 3), F());
    replaced.r.draw_text(0, 7, "A\xEF\xBF\xBD", F());
    EXPECT_TRUE(RastersEqual(replaced, cut));
}

TEST(BitmapText, KeepsTheShapeProperties) {
    const Shape text = [](LowLevelRenderer& r, int32_t dx, int32_t dy, bool color) {
        r.set_text_color(color);
        r.draw_text(dx - 3, dy + 6, "gAi\xC2\xB0 \xE2\x86\x92x", F());
    };
    for (const ClipRect clip : {ClipRect{2, 1, 9, 5}, ClipRect{-4, -4, 14, 40}, ClipRect{12, 3, 0, 9}})
        EXPECT_TRUE(ClipEqualsMask(36, 12, clip, text));
    EXPECT_TRUE(MatchesWindowOfLargerRaster(9, 6, 14, 3, text));
    EXPECT_TRUE(ColorFalseIsComplement(36, 12, text));
}

// No argument is undefined: pens at the ends of int32, on empty rasters and
// with an empty font; the returned pen saturates.
TEST(BitmapText, ExtremesAreSafe) {
    TestRaster t(8, 8);
    EXPECT_EQ(t.r.draw_text(INT32_MAX, INT32_MAX, "AAAA", F()), INT32_MAX);
    EXPECT_EQ(t.r.draw_text(INT32_MIN, INT32_MIN, "AAAA", F(), Origin::top), INT32_MIN + 24);
    t.r.draw_text_aligned(INT32_MIN, 0, "Ai", F(), Align::right);
    t.r.draw_text_in_box(INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, "Ai", F(), Align::right, VAlign::bottom);
    t.r.draw_text_in_box(INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, "Ai", F(), Align::center, VAlign::middle);
    EXPECT_EQ(t.count_on(), 0);
    const BitmapFont empty{};
    EXPECT_EQ(t.r.draw_text(0, 4, "abc\xFF", empty), 0);
    EXPECT_EQ(LowLevelRenderer::measure_text("abc", empty), LowLevelRenderer::TextMetrics{});
    LowLevelRenderer none(nullptr, 0, 0);
    none.draw_text(0, 0, "Ai", F());
    EXPECT_EQ(t.count_on(), 0);
}

// A glyph whose bitmap would lie past the font's block draws nothing and is
// measured as having no ink, but still advances.
TEST(BitmapText, GlyphBeyondTheBitmapBlockHasNoInk) {
    BitmapFont broken = F();
    broken.bitmap_bytes = 0;
    TestRaster t(20, 10);
    EXPECT_EQ(t.r.draw_text(0, 7, "Ai", broken), 9);
    EXPECT_EQ(t.count_on(), 0);
    EXPECT_EQ(LowLevelRenderer::measure_text("Ai", broken), (LowLevelRenderer::TextMetrics{9, 0, 0, 0, 0}));
}

std::string random_text(std::mt19937& rng, const std::vector<std::string>& pieces) {
    std::string s;
    const int n = std::uniform_int_distribution<int>(0, 8)(rng);
    for (int i = 0; i < n; ++i) s += pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(rng)];
    return s;
}

// Over many strings, with well-formed and malformed pieces, in fonts whose
// ink reaches outside the advance.
TEST(BitmapText, MeasureEqualsTheDrawnBoundingBox) {
    const std::vector<std::string> pieces = {
        "A", "i", "g", " ", "f", "-", ".", "\xC2\xB0", "\xE2\x86\x92", "\xE2\x86", "\xFF", "\xC0\x80", "\xED\xA0\x80",
        "Q"};
    std::mt19937 rng(15);
    for (const ArtFont* font : {&layout_font(), &overhang_font()})
        for (int k = 0; k < 300; ++k) {
            const std::string s = random_text(rng, pieces);
            ASSERT_TRUE(MeasureMatchesDrawing(font->font(), s)) << '"' << s << '"';
        }
}

TEST(BitmapText, MeasureOfKnownStrings) {
    using M = LowLevelRenderer::TextMetrics;
    EXPECT_EQ(LowLevelRenderer::measure_text("", F()), M{});
    EXPECT_EQ(LowLevelRenderer::measure_text("  ", F()), (M{8, 0, 0, 0, 0}));
    EXPECT_EQ(LowLevelRenderer::measure_text("Ag", F()), (M{11, 0, -7, 10, 9}));
    EXPECT_EQ(LowLevelRenderer::measure_text("Ag", F(), Origin::top), (M{11, 0, 0, 10, 9}));
    EXPECT_EQ(LowLevelRenderer::measure_text(" i", F()), (M{7, 5, -7, 1, 7}));
}

// Where the ink lands for each alignment, for strings whose ink starts
// after the pen (" i") and whose advance passes the ink ("A ").
TEST(BitmapText, AlignmentPutsTheInkWhereStated) {
    for (const char* s : {"Ag", " i", "A ", "i\xC2\xB0g"}) {
        const auto m = LowLevelRenderer::measure_text(s, F());
        struct Want {
            Align align;
            int32_t left;  // the ink's left column for x = 40
        };
        for (const Want w :
             {Want{Align::left, 40}, Want{Align::center, 40 - m.ink_width / 2}, Want{Align::right, 40 - m.ink_width}}) {
            TestRaster t(80, 12);
            t.r.draw_text_aligned(40, 8, s, F(), w.align);
            const auto on = t.on_pixels();
            ASSERT_FALSE(on.empty());
            int32_t x0 = 80, x1 = -1;
            for (auto [x, y] : on) x0 = std::min(x0, x), x1 = std::max(x1, x);
            EXPECT_EQ(x0, w.left) << s << " align " << int(w.align);
            EXPECT_EQ(x1, w.left + m.ink_width - 1) << s << " align " << int(w.align);
        }
    }
    // Centred "i" (one column) sits on x; right-aligned ink ends at x - 1.
    TestRaster t(9, 9);
    t.r.draw_text_aligned(4, 7, "i", F(), Align::center);
    EXPECT_TRUE(t.get(4, 6) && t.get(4, 0));
    TestRaster u(9, 9);
    u.r.draw_text_aligned(4, 7, "i", F(), Align::right);
    EXPECT_TRUE(u.get(3, 6) && u.get(3, 0));
    // No ink: placed by the advance, so following text lines up.
    TestRaster v(20, 9);
    EXPECT_EQ(v.r.draw_text_aligned(10, 7, "  ", F(), Align::right), 10);
}

TEST(BitmapText, InBoxPlacesInkAndLineBox) {
    // Box 30 x 15 at (5, 2); line box 9 rows: top at 2, 2 + 3, or 2 + 6.
    struct Case {
        Align align;
        VAlign valign;
        int32_t left, top_row;  // of "A" (ascent-high, so its top is the line box's)
    };
    const Case cases[] = {
        {Align::left, VAlign::top, 5, 2},
        {Align::center, VAlign::middle, 5 + 12, 5},
        {Align::right, VAlign::bottom, 30, 8},
        {Align::center, VAlign::top, 17, 2},
    };
    for (const Case& c : cases) {
        TestRaster t(40, 20);
        t.r.draw_text_in_box(5, 2, 30, 15, "A", F(), c.align, c.valign);
        int32_t x0 = 99, y0 = 99;
        for (auto [x, y] : t.on_pixels()) x0 = std::min(x0, x), y0 = std::min(y0, y);
        EXPECT_EQ(x0, c.left) << int(c.align) << "/" << int(c.valign);
        EXPECT_EQ(y0, c.top_row) << int(c.align) << "/" << int(c.valign);
    }
}

}  // namespace

}  // namespace quorrel
