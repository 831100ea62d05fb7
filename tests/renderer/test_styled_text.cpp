// Styled text: a colour of its own, an opaque background, alignment by the
// advance, tabular digits, lines broken and wrapped in a box, and the column
// fonts through the bitmap-font calls. The plain style draws exactly what
// the unstyled calls draw.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include <quorrel/fonts/fonts.h>
#include "tests/support/art_font.h"
#include "tests/support/raster_art.h"

namespace quorrel {

namespace {

using Origin = LowLevelRenderer::TextOrigin;
using Align = LowLevelRenderer::TextAlign;
using By = LowLevelRenderer::TextAlignBy;
using VAlign = LowLevelRenderer::TextVAlign;
using Style = LowLevelRenderer::TextStyle;

const BitmapFont& F() { return layout_font().font(); }

// Digits of different advances, as many proportional faces have: '1' is
// narrow. Ascent 5, descent 0, line height 6.
const ArtFont& clock_font() {
    static const ArtFont font(6, 5, 0,
                              {
                                  {':', 0, -4, 2, {"#", ".", ".", "#"}},
                                  {'0', 0, -5, 4, {".#.", "#.#", "#.#", "#.#", ".#."}},
                                  {'1', 0, -5, 2, {"#", "#", "#", "#", "#"}},
                                  {'2', 0, -5, 4, {"##.", "..#", ".#.", "#..", "###"}},
                              },
                              {0xFFFD, 0, -5, 4, {"###", "###", "###", "###", "###"}});
    return font;
}

// The same digits, all of one advance: tabular already.
const ArtFont& even_font() {
    static const ArtFont font(6, 5, 0,
                              {
                                  {'0', 0, -5, 4, {".#.", "#.#", "#.#", "#.#", ".#."}},
                                  {'1', 1, -5, 4, {"#", "#", "#", "#", "#"}},
                              },
                              {0xFFFD, 0, -5, 4, {"###", "###", "###", "###", "###"}});
    return font;
}

Style style(Align align, By by = By::ink) {
    Style s;
    s.align = align;
    s.align_by = by;
    return s;
}

TEST(StyledText, ThePlainStyleDrawsWhatTheUnstyledCallsDraw) {
    const std::string texts[] = {"Aig", "i A\xC2\xB0", "", "\xE2\x86\x92g"};
    for (const std::string& text : texts) {
        for (const Origin origin : {Origin::baseline, Origin::top}) {
            TestRaster plain(60, 24), styled(60, 24);
            Style s;
            s.origin = origin;
            EXPECT_EQ(plain.r.draw_text(3, 10, text, F(), origin), styled.r.draw_text(3, 10, text, F(), s));
            EXPECT_TRUE(RastersEqual(plain, styled)) << text;
            EXPECT_EQ(LowLevelRenderer::measure_text(text, F(), origin), LowLevelRenderer::measure_text(text, F(), s));
        }
        for (const Align align : {Align::left, Align::center, Align::right}) {
            TestRaster plain(60, 24), styled(60, 24);
            EXPECT_EQ(plain.r.draw_text_aligned(30, 10, text, F(), align),
                      styled.r.draw_text(30, 10, text, F(), style(align)));
            EXPECT_TRUE(RastersEqual(plain, styled)) << text;
        }
    }
}

// Its own colour, leaving the text colour as it was; and the same pixels as
// the text colour would give.
TEST(StyledText, AColourOfItsOwn) {
    TestRaster styled(20, 12, 0xFF), classic(20, 12, 0xFF);
    Style dark;
    dark.color = false;
    styled.r.draw_text(1, 8, "Ai", F(), dark);
    EXPECT_TRUE(styled.r.get_text_color()) << "the text colour is untouched";
    classic.r.set_text_color(false);
    classic.r.draw_text(1, 8, "Ai", F());
    EXPECT_TRUE(RastersEqual(classic, styled));
    EXPECT_LT(styled.count_on(), 20 * 12);
}

// Opaque: the line box over the advance is cleared to the other colour, then
// inked. Here light text on a lit raster becomes a label on a dark strip.
TEST(StyledText, AnOpaqueBackgroundIsTheLineBoxInTheOtherColour) {
    TestRaster t(14, 12, 0xFF);
    Style label;
    label.opaque = true;
    EXPECT_EQ(t.r.draw_text(1, 8, "Ai", F(), label), 10);
    EXPECT_ART(
        t, 0, 0,
        // clang-format off
               {"##############",
                "#..#....#.####",
                "#.#.#.....####",
                "##...#..#.####",
                "##...#..#.####",
                "######..#.####",
                "##...#..#.####",
                "##...#..#.####",
                "#.........####",
                "#.........####",
                "##############",
                "##############"}, true);
    // clang-format on
}

// Ink reaching outside the advance (a glyph left of the pen) is covered by
// the background too, so no ink lands on the old pixels.
TEST(StyledText, TheOpaqueBoxHoldsInkOutsideTheAdvance) {
    const BitmapFont& over = overhang_font().font();
    TestRaster t(20, 12, 0xFF);
    Style label;
    label.opaque = true;
    label.color = false;  // dark ink on a light box
    t.r.draw_text(6, 8, "f", over, label);
    const auto m = LowLevelRenderer::measure_text("f", over);
    for (int32_t y = 8 + m.ink_y; y < 8 + m.ink_y + m.ink_height; ++y)
        for (int32_t x = 6 + m.ink_x; x < 6 + m.ink_x + m.ink_width; ++x) {
            TestRaster alone(20, 12, 0xFF);
            alone.r.draw_filled_rectangle(0, 0, 20, 12, false);
            Style ink;
            ink.color = true;
            alone.r.draw_text(6, 8, "f", over, ink);
            EXPECT_EQ(t.get(x, y), !alone.get(x, y)) << x << "," << y << ": ink or the box, never the old pixel";
        }
}

// Centred by the ink, "10:00" and "10:01" move their hours; by the advance
// with tabular digits they stay put, which a partial refresh of the minutes needs.
TEST(StyledText, ByTheAdvanceWithTabularDigitsTheHoursSitStill) {
    const BitmapFont& clock = clock_font().font();
    const auto hours = [&](const char* text, const Style& s) {
        TestRaster t(40, 8);
        t.r.draw_text(20, 6, text, clock, s);
        return t.art(0, 0, 20, 8);  // the hours' columns, up to the colon
    };
    Style by_ink = style(Align::center);
    EXPECT_NE(hours("10:00", by_ink), hours("10:01", by_ink)) << "the fault being mended";
    Style by_advance = style(Align::center, By::advance);
    by_advance.tabular_digits = true;
    EXPECT_EQ(hours("10:00", by_advance), hours("10:01", by_advance));
    for (const char* a : {"0000", "1111", "2121", "1020"})
        EXPECT_EQ(LowLevelRenderer::measure_text(a, clock, by_advance).advance, 16) << a;
    EXPECT_NE(LowLevelRenderer::measure_text("1111", clock).advance, 16) << "proportional without the option";
}

TEST(StyledText, TabularDigitsCentreEachDigitInTheWidestCell) {
    const BitmapFont& clock = clock_font().font();
    TestRaster t(12, 6);
    Style tabular;
    tabular.tabular_digits = true;
    EXPECT_EQ(t.r.draw_text(0, 5, "101", clock, tabular), 12);
    EXPECT_ART(t, 0, 0,
               // clang-format off
               {".#...#...#..",
                ".#..#.#..#..",
                ".#..#.#..#..",
                ".#..#.#..#..",
                ".#...#...#..",
                "............"});
    // clang-format on
}

TEST(StyledText, AFontWithTabularDigitsDrawsTheSameWithTheOption) {
    const BitmapFont& even = even_font().font();
    for (const char* text : {"0101", "110", "0"}) {
        TestRaster a(30, 6), b(30, 6);
        Style tabular;
        tabular.tabular_digits = true;
        EXPECT_EQ(a.r.draw_text(1, 5, text, even), b.r.draw_text(1, 5, text, even, tabular));
        EXPECT_TRUE(RastersEqual(a, b)) << text;
    }
}

TEST(StyledText, ByTheAdvanceThePenIsPlaced) {
    // "i" inks one column at pen + 1 and advances 3.
    struct Case {
        Align align;
        int32_t ink_column;
        int32_t pen_after;
    };
    const Case cases[] = {{Align::left, 11, 13}, {Align::center, 10, 12}, {Align::right, 8, 10}};
    for (const Case& c : cases) {
        TestRaster t(20, 10);
        EXPECT_EQ(t.r.draw_text(10, 8, "i", F(), style(c.align, By::advance)), c.pen_after);
        EXPECT_TRUE(t.get(c.ink_column, 7)) << static_cast<int>(c.align);
        EXPECT_EQ(t.count_on(), 6);
    }
}

// ---- Lines ------------------------------------------------------------------

std::vector<std::string> lines_of(const std::string& text, int32_t width) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const auto line = LowLevelRenderer::next_text_line(text, at, F(), width, Style{});
        EXPECT_GT(line.next, at) << "every line moves on";
        EXPECT_LE(line.begin, line.end);
        EXPECT_LE(line.end, line.next);
        lines.push_back(text.substr(line.begin, line.end - line.begin));
        if (line.next <= at) break;
        at = line.next;
    }
    return lines;
}

// 'A' advances 6, ' ' 4, 'i' 3.
TEST(TextLines, BreakAtLineBreaksAndWrapAtSpaces) {
    struct Case {
        const char* text;
        int32_t width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"AA AA AA", 28, {"AA AA", "AA"}},        // 28 fits exactly
        {"AA AA AA", 27, {"AA", "AA", "AA"}},     // one pixel less does not
        {"AA AA AA", 0, {"AA AA AA"}},            // no width: no wrapping
        {"AAAAA", 14, {"AA", "AA", "A"}},         // a word too wide is broken
        {"AAAAA", 1, {"A", "A", "A", "A", "A"}},  // at least one glyph a line
        {"A\nA", 100, {"A", "A"}},
        {"A\r\nA", 100, {"A", "A"}},
        {"A\n\nA", 100, {"A", "", "A"}},
        {"A\n", 100, {"A"}},  // no empty line after the last break
        {"", 100, {}},
        {"  A", 100, {"  A"}},      // indentation after a start is kept
        {"A   ", 100, {"A"}},       // spaces at a line's end are dropped
        {"A    A", 8, {"A", "A"}},  // and where it wraps
        {"A \n A", 100, {"A", " A"}},
        {"ii ii", 13, {"ii", "ii"}},
    };
    for (const Case& c : cases) EXPECT_EQ(lines_of(c.text, c.width), c.lines) << c.text << " in " << c.width;
}

// Random texts: every line fits its width unless it is one glyph, its
// metrics are measure_text's of its bytes, and only spaces and line breaks
// are lost between lines.
TEST(TextLines, LinesFitAndLoseOnlySpacesAndBreaks) {
    std::mt19937 rng(26);
    const char* pieces[] = {"A", "i", "g", " ", "  ", "\n", "\xC2\xB0", "\xE2\x86\x92"};
    for (int trial = 0; trial < 300; ++trial) {
        std::string text;
        const int n = static_cast<int>(rng() % 30);
        for (int k = 0; k < n; ++k) text += pieces[rng() % 8];
        const int32_t width = static_cast<int32_t>(rng() % 40);
        std::string kept;
        for (std::size_t at = 0; at < text.size();) {
            const auto line = LowLevelRenderer::next_text_line(text, at, F(), width, Style{});
            const std::string body = text.substr(line.begin, line.end - line.begin);
            EXPECT_EQ(line.metrics, LowLevelRenderer::measure_text(body, F())) << body;
            std::string inked = body;
            std::erase(inked, ' ');
            const bool one_glyph = inked.size() <= 1 || inked == "\xC2\xB0" || inked == "\xE2\x86\x92";
            if (width > 0 && !one_glyph) {
                EXPECT_LE(line.metrics.advance, width) << "[" << body << "] in " << width;
            }
            for (std::size_t i = line.end; i < line.next; ++i)
                EXPECT_TRUE(text[i] == ' ' || text[i] == '\n')
                    << "lost byte " << int{text[i]} << " of [" << text << "]";
            kept += body;
            ASSERT_GT(line.next, at);
            at = line.next;
        }
        std::string without;
        for (const char ch : text)
            if (ch != ' ' && ch != '\n') without += ch;
        std::string kept_without;
        for (const char ch : kept)
            if (ch != ' ') kept_without += ch;
        EXPECT_EQ(kept_without, without) << "[" << text << "]";
    }
}

TEST(TextLines, TheBlockMeasuresItsLines) {
    const auto m = LowLevelRenderer::measure_text_block("AA AA AA\ni", F(), 28, Style{});
    EXPECT_EQ(m.lines, 3);
    EXPECT_EQ(m.width, 28);
    EXPECT_EQ(m.height, 2 * 10 + 7 + 2);
    EXPECT_EQ(m.next, 10u);
    EXPECT_EQ(LowLevelRenderer::measure_text_block("", F(), 28, Style{}), LowLevelRenderer::TextBlockMetrics{});
}

// The block against a slow obvious path: each line drawn on its own with the
// one-line calls at its baseline.
TEST(TextBlock, DrawsEachLineAsTheOneLineCallsWould) {
    const std::string text = "Aig iA g\nA AAA i\n\n gig";
    for (const Align align : {Align::left, Align::center, Align::right})
        for (const By by : {By::ink, By::advance}) {
            TestRaster block(60, 60), slow(60, 60);
            const auto m = block.r.draw_text_block(5, 3, 40, 0, text, F(), style(align, by));
            int32_t baseline = 3 + F().ascent, lines = 0;
            for (std::size_t at = 0; at < text.size(); ++lines, baseline += F().line_height) {
                const auto line = LowLevelRenderer::next_text_line(text, at, F(), 40, Style{});
                const std::string body = text.substr(line.begin, line.end - line.begin);
                const auto lm = LowLevelRenderer::measure_text(body, F());
                const int32_t run = by == By::ink && lm.ink_width > 0 ? lm.ink_width : lm.advance;
                const int32_t run_left = by == By::ink && lm.ink_width > 0 ? lm.ink_x : 0;
                const int32_t at_x = align == Align::left ? 5 : align == Align::center ? 5 + (40 - run) / 2 : 45 - run;
                slow.r.draw_text(at_x - run_left, baseline, body, F());
                at = line.next;
            }
            EXPECT_EQ(m.lines, lines);
            EXPECT_TRUE(RastersEqual(slow, block)) << static_cast<int>(align) << " " << static_cast<int>(by);
        }
}

TEST(TextBlock, DrawsTheWholeLinesTheHeightHoldsAndSaysWhereItStopped) {
    const std::string text = "A\ni\ng\nA";
    TestRaster t(20, 40);
    // Lines are 10 apart and 9 high: 29 rows hold three.
    const auto m = t.r.draw_text_block(0, 0, 20, 29, text, F(), Style{});
    EXPECT_EQ(m.lines, 3);
    EXPECT_EQ(m.height, 29);
    EXPECT_EQ(m.next, 6u) << "the fourth line starts at byte 6";
    EXPECT_EQ(text.substr(m.next), "A");
    for (int32_t y = 29; y < 40; ++y)
        for (int32_t x = 0; x < 20; ++x) EXPECT_FALSE(t.get(x, y));
    TestRaster low(20, 40);
    EXPECT_EQ(low.r.draw_text_block(0, 0, 20, 8, text, F(), Style{}).lines, 0) << "not even one line fits in 8";
    EXPECT_EQ(low.count_on(), 0);
}

TEST(TextBlock, PlacesTheLinesInTheBoxHeight) {
    struct Case {
        VAlign valign;
        int32_t first_baseline;
    };
    // Two lines: 10 + 9 = 19 rows in a 40-row box at y 2.
    const Case cases[] = {{VAlign::top, 2 + 7}, {VAlign::middle, 2 + 10 + 7}, {VAlign::bottom, 2 + 21 + 7}};
    for (const Case& c : cases) {
        TestRaster block(30, 50), slow(30, 50);
        block.r.draw_text_block(0, 2, 30, 40, "A\nA", F(), Style{}, c.valign);
        slow.r.draw_text(0, c.first_baseline, "A", F());
        slow.r.draw_text(0, c.first_baseline + 10, "A", F());
        EXPECT_TRUE(RastersEqual(slow, block)) << static_cast<int>(c.valign);
    }
}

TEST(TextBlock, OpaqueClearsTheWholeBoxAndInksInTheStylesColour) {
    TestRaster t(30, 30, 0xFF);
    Style s;
    s.opaque = true;
    s.color = true;
    t.r.draw_text_block(2, 3, 20, 15, "i", F(), s);
    TestRaster expected(30, 30, 0xFF);
    expected.r.draw_filled_rectangle(2, 3, 20, 15, false);
    expected.r.draw_text(2, 3 + 7, "i", F());
    EXPECT_TRUE(RastersEqual(expected, t));
}

TEST(TextBlock, WithoutAWidthLinesAlignOnThePoint) {
    TestRaster block(40, 30), slow(40, 30);
    block.r.draw_text_block(20, 0, 0, 0, "AAA\ni", F(), style(Align::right));
    slow.r.draw_text_aligned(20, 7, "AAA", F(), Align::right);
    slow.r.draw_text_aligned(20, 17, "i", F(), Align::right);
    EXPECT_TRUE(RastersEqual(slow, block));
}

// ---- Column fonts through the text calls ------------------------------------

TEST(ColumnBitmapFont, DrawsWhatDrawStringDrawsForEveryBuiltInFont) {
    std::string ascii;
    for (int c = 1; c < 128; ++c) ascii += static_cast<char>(c);
    ascii += "\x80\xFF";  // bytes past ASCII: a blank cell each, in both
    for (const NamedFont& named : builtin_fonts()) {
        const LowLevelRenderer::ColumnBitmapFont face(named.table);
        // Whole, and cut by every edge of the raster.
        for (const auto& [x, y] : {std::pair{2, 3}, std::pair{-3, -2}, std::pair{-40, 60}}) {
            TestRaster classic(800, 64), bitmap(800, 64);
            classic.r.set_font(named.table);
            classic.r.draw_string(x, y, ascii, 0);
            bitmap.r.draw_text(x, y, ascii, face, Origin::top);
            EXPECT_TRUE(RastersEqual(classic, bitmap)) << named.name << " at " << x << "," << y;
        }
        EXPECT_EQ(LowLevelRenderer::measure_text("ab", face).advance, 12) << named.name;
    }
}

TEST(ColumnBitmapFont, IsATightWellFormedBitmapFont) {
    const LowLevelRenderer::ColumnBitmapFont face(font_SUPERDIG, "SUPERDIG");
    const BitmapFont& f = face.font();
    EXPECT_STREQ(f.name, "SUPERDIG");
    EXPECT_EQ(f.ascent, 8);
    EXPECT_EQ(f.descent, 0);
    EXPECT_EQ(f.line_height, 9);
    ASSERT_EQ(f.glyph_count, 96u);
    for (uint32_t i = 0; i < f.glyph_count; ++i) {
        const BitmapGlyph& g = f.glyphs[i];
        EXPECT_EQ(g.code_point, 32 + i);
        if (g.width == 0) continue;  // no ink: nothing to hold
        EXPECT_TRUE(glyph_bitmap_in_bounds(f, g));
        // Tight: the first and last row and column hold ink.
        const auto bit = [&](int x, int y) {
            const uint32_t n = static_cast<uint32_t>(y * g.width + x);
            return (f.bitmaps[g.bitmap_offset + n / 8] >> (7 - n % 8)) & 1;
        };
        bool top = false, bottom = false, left = false, right = false;
        for (int x = 0; x < g.width; ++x) top |= bit(x, 0), bottom |= bit(x, g.height - 1);
        for (int y = 0; y < g.height; ++y) left |= bit(0, y), right |= bit(g.width - 1, y);
        EXPECT_TRUE(top && bottom && left && right) << "glyph " << 32 + i;
    }
    EXPECT_EQ(f.glyphs[0].width, 0) << "space";
    EXPECT_EQ(f.glyphs[95].width, 0) << "127";
    // Through the styled calls too: a centred, opaque column-font label.
    TestRaster t(60, 12);
    Style s = style(Align::center, By::advance);
    s.origin = Origin::top;
    EXPECT_EQ(t.r.draw_text(30, 2, "12", face, s), 36);
}

}  // namespace

}  // namespace quorrel
