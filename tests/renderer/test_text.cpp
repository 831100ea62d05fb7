// Text: which bytes have glyphs, transparent ink, pitch, scaling, NUL handling.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <random>
#include <string>

#include <quorrel/fonts/fonts.h>
#include "tests/support/raster_art.h"

namespace quorrel {

namespace {

// A font of our own for placement tests, so they do not depend on the
// built-in faces' designs: 'A' is the default font's hollow A, 'B' a 5 x 7
// box, every other code blank.
struct PlacementFont {
    uint8_t table[96][6] = {};
    PlacementFont() {
        const uint8_t a[6] = {0x7F, 0x41, 0x75, 0x41, 0x7F, 0x00};
        const uint8_t b[6] = {0x7F, 0x41, 0x41, 0x41, 0x7F, 0x00};
        std::memcpy(table['A' - 32], a, 6);
        std::memcpy(table['B' - 32], b, 6);
    }
};
const PlacementFont placement;

// Columns that hold ink, as a set of x values.
std::set<int32_t> inked_columns(const TestRaster& t) {
    std::set<int32_t> cols;
    for (auto [x, y] : t.on_pixels()) cols.insert(x);
    return cols;
}

std::set<int32_t> range(int32_t a, int32_t b) {
    std::set<int32_t> s;
    for (int32_t i = a; i <= b; ++i) s.insert(i);
    return s;
}

TEST(Text, CharacterDrawsItsGlyphInk) {
    TestRaster t(12, 10);
    t.r.draw_char_vcol(1, 1, 'A');
    EXPECT_ART(t, 0, 0,
               // clang-format off
               {"............",
                ".#####......",
                ".#...#......",
                ".#.#.#......",
                ".#...#......",
                ".#.#.#......",
                ".#.#.#......",
                ".#####......",
                "............",
                "............"});
    // clang-format on
    EXPECT_EQ(t.count_on(), 23);
}

// Only signed 32..127 reach the table: control codes and every byte of 128
// and above (negative as char, so UTF-8 sequences too) draw nothing.
TEST(Text, BytesWithoutGlyphsDrawNothing) {
    for (int byte : {0, 9, 31, 32, 127, 128, 195, 255}) {
        TestRaster t(16, 16);
        t.r.draw_char_vcol(2, 2, static_cast<char>(byte));
        t.r.draw_char_scaled(2, 2, static_cast<char>(byte), 2);
        EXPECT_EQ(t.count_on(), 0) << "byte " << byte;
    }
}

TEST(Text, InkIsTransparentAndInTheTextColour) {
    TestRaster on(8, 8, 0x00);
    on.r.draw_char_vcol(0, 0, 'A');
    TestRaster off(8, 8, 0xFF);
    off.r.set_text_color(false);
    off.r.draw_char_vcol(0, 0, 'A');
    off.r.invert_buffer();
    EXPECT_TRUE(RastersEqual(on, off));

    TestRaster striped(8, 8, 0xAA);  // clear bits must keep the stripes
    striped.r.draw_char_vcol(0, 0, 'A');
    for (int32_t y = 0; y < 8; ++y)
        for (int32_t x = 0; x < 8; ++x) {
            const bool ink = on.get(x, y);
            EXPECT_EQ(striped.get(x, y), ink || x % 2 == 0) << x << ", " << y;
        }
}

TEST(Text, CharacterIsClippedPixelByPixel) {
    TestRaster left(8, 8);
    left.r.draw_char_vcol(-3, 0, 'A');
    EXPECT_ART(left, 0, 0, {"##.", ".#.", ".#.", ".#.", ".#.", ".#.", "##."});
    EXPECT_EQ(left.count_on(), 9);

    TestRaster clipped(8, 8);
    clipped.r.set_clip_rect(2, 1, 2, 3);
    clipped.r.draw_char_vcol(0, 0, 'A');
    EXPECT_EQ(clipped.on_pixels(), (std::vector<Pixel>{{2, 2}}));
}

struct PitchCase {
    int32_t spacing;
    std::set<int32_t> columns;  // inked by "AB" drawn at x = 20
};

TEST(Text, StringPitchIsSixPlusSpacing) {
    const PitchCase cases[] = {
        {0,
         [] {
             auto s = range(20, 24);
             s.merge(range(26, 30));
             return s;
         }()},
        {1,
         [] {
             auto s = range(20, 24);
             s.merge(range(27, 31));
             return s;
         }()},
        {-6, range(20, 24)},
        {-12,
         [] {
             auto s = range(20, 24);
             s.merge(range(14, 18));
             return s;
         }()},
    };
    for (const auto& c : cases) {
        TestRaster t(64, 8);
        t.r.set_font(placement.table);
        t.r.draw_string(20, 0, "AB", c.spacing);
        EXPECT_EQ(inked_columns(t), c.columns) << "spacing " << c.spacing;
    }
}

TEST(Text, EveryByteOfAStringTakesACell) {
    TestRaster t(40, 8);
    t.r.set_font(placement.table);
    t.r.draw_string(0, 0, std::string_view("A\0B", 3), 0);
    auto expected = range(0, 4);
    expected.merge(range(12, 16));
    EXPECT_EQ(inked_columns(t), expected);

    TestRaster utf8(40, 8);
    utf8.r.set_font(placement.table);
    utf8.r.draw_string(0, 0,
                       "A\xC3\xA9"
                       "B",
                       0);  // two bytes, two empty cells
    auto after_two = range(0, 4);
    after_two.merge(range(18, 22));
    EXPECT_EQ(inked_columns(utf8), after_two);
}

TEST(Text, ScaledCharacterMagnifiesEveryInkBit) {
    TestRaster t(8, 16);
    t.r.draw_char_scaled(0, 0, '!', 2);
    EXPECT_ART(t, 0, 0,
               // clang-format off
               {"######..", "######..", "##..##..", "##..##..", "##..##..", "##..##..", "##..##..",
                "##..##..", "######..", "######..", "##..##..", "##..##..", "######..", "######..",
                "........", "........"});
    // clang-format on
    EXPECT_EQ(t.count_on(), 68);
}

TEST(Text, ScaleBelowOneDrawsAtNaturalSize) {
    TestRaster natural(16, 16);
    natural.r.draw_char_vcol(3, 2, 'A');
    for (int32_t scale : {1, 0, -1, -7, INT32_MIN}) {
        TestRaster scaled(16, 16);
        scaled.r.draw_char_scaled(3, 2, 'A', scale);
        EXPECT_TRUE(RastersEqual(natural, scaled)) << "scale " << scale;
    }
}

struct ScaledPitchCase {
    int32_t scale;
    int32_t b_start;  // first column of "B" in "AB" at x = 30, spacing 1
    int32_t cell;     // the glyphs' block size
};

TEST(Text, ScaledStringPitchUsesScaleAsPassed) {
    const ScaledPitchCase cases[] = {{1, 37, 1}, {2, 44, 2}, {0, 30, 1}, {-1, 23, 1}, {3, 51, 3}};
    for (const auto& c : cases) {
        TestRaster t(80, 30);
        t.r.set_font(placement.table);
        t.r.draw_string_scaled(30, 0, "AB", c.scale, 1);
        TestRaster expected(80, 30);
        expected.r.set_font(placement.table);
        expected.r.draw_char_scaled(30, 0, 'A', c.cell);
        expected.r.draw_char_scaled(c.b_start, 0, 'B', c.cell);
        EXPECT_TRUE(RastersEqual(expected, t)) << "scale " << c.scale;
    }
}

TEST(Text, ScaledStringStopsAtTheFirstNul) {
    TestRaster t(40, 8);
    t.r.set_font(placement.table);
    t.r.draw_string_scaled(0, 0, "A\0B", 1, 0);
    EXPECT_EQ(inked_columns(t), range(0, 4));
}

TEST(Text, BothStringMethodsAgreeAtScaleOne) {
    std::mt19937 rng(1234);
    for (const auto& f : builtin_fonts()) {
        for (int round = 0; round < 20; ++round) {
            std::string text;
            const int n = static_cast<int>(rng() % 12);
            for (int i = 0; i < n; ++i) text += static_cast<char>(1 + rng() % 255);  // no NUL
            const int32_t spacing = static_cast<int32_t>(rng() % 9) - 7;
            TestRaster a(90, 12);
            a.r.set_font(f.table);
            a.r.draw_string(3, 4, text, spacing);
            TestRaster b(90, 12);
            b.r.set_font(f.table);
            b.r.draw_string_scaled(3, 4, text.c_str(), 1, spacing);
            EXPECT_TRUE(RastersEqual(a, b)) << f.name << " spacing " << spacing;
        }
    }
}

// Pen positions wrap around in 32 bits: with a pitch of 2^31 the third
// character lands on the first again, in both string methods.
TEST(Text, PenPositionsWrapInThirtyTwoBits) {
    const int32_t spacing = INT32_MAX - 5;  // 6 + spacing = 2^31
    TestRaster a(16, 8);
    a.r.set_font(placement.table);
    a.r.draw_string(0, 0, "ABB", spacing);
    TestRaster expected(16, 8);
    expected.r.set_font(placement.table);
    expected.r.draw_char_vcol(0, 0, 'A');
    expected.r.draw_char_vcol(0, 0, 'B');
    EXPECT_TRUE(RastersEqual(expected, a));
    TestRaster b(16, 8);
    b.r.set_font(placement.table);
    b.r.draw_string_scaled(0, 0, "ABB", 1, spacing);
    EXPECT_TRUE(RastersEqual(expected, b));
}

// Glyph pixels past the edge of the 32-bit plane are simply off the raster.
TEST(Text, CharactersAtTheEdgeOfTheCoordinateRangeDrawNothing) {
    TestRaster t(16, 16);
    t.r.draw_char_vcol(INT32_MAX - 2, INT32_MAX - 3, 'A');
    t.r.draw_char_scaled(INT32_MAX, 0, 'A', 3);
    t.r.draw_char_scaled(INT32_MIN, INT32_MIN, 'A', 2);
    EXPECT_EQ(t.count_on(), 0);
}

}  // namespace

}  // namespace quorrel
