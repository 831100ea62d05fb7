// The fonts generated at build time: each is exactly what the converter
// makes now (so the C++ source writer loses nothing), keeps the format's
// rules, covers what the docs promise, and measures what it draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>
#include <string>

#include "fonts/convert/freetype_font.h"
#include <quorrel/files/font_file.h>
#include <quorrel/renderer/low_level_renderer.h>
#include <quorrel/renderer/packed_layout.h>
#include "tests/support/art_font.h"
#include <quorrel/textfonts/textfonts.h>

namespace quorrel {

namespace {

// Checks the built-in fonts from several sides: the rules of their tables, equality with a fresh
// conversion, and agreement between what is measured and what is drawn. The drawing tests take
// strings from random_text with fixed seeds, so a failing string comes up again on the next run of
// the same build. They read pixels back from a canvas in memory and compare them with positions
// worked out from the measurements. The tests that convert font files again are compiled only when
// the build defines the paths of those files.
TEST(TextFonts, KeepTheFormatsRulesAndCoverTheBasicSet) {
    for (const NamedBitmapFont& f : builtin_text_fonts()) {
        EXPECT_EQ(check_bitmap_font(f.font), "") << f.name;
        for (char32_t cp = 0x20; cp < 0x7F; ++cp) EXPECT_TRUE(find_glyph(f.font, cp)) << f.name << " " << uint32_t{cp};
        for (const char32_t cp : {U'\u00B0', U'\u00B5', U'\u00E9', U'\u00D7', U'\u2192', U'\u2500'})
            EXPECT_TRUE(find_glyph(f.font, cp)) << f.name << " U+" << std::hex << uint32_t{cp};
        EXPECT_GT(f.font.replacement.width, 0) << f.name;
    }
}

#ifdef QUORREL_DEJAVU_SANS
TEST(TextFonts, EqualTheConverterRunNow) {
    // One compiled-in font, with the file and pixel size that must make the same tables again. A
    // size that differs from the one used in the build would fail the comparison.
    struct Source {
        const BitmapFont& font;
        const char* path;
        int32_t px;
    };
    const Source sources[] = {{font_dejavu_sans_10, QUORREL_DEJAVU_SANS, 10},
                              {font_dejavu_sans_12, QUORREL_DEJAVU_SANS, 12},
                              {font_dejavu_sans_16, QUORREL_DEJAVU_SANS, 16},
                              {font_dejavu_sans_24, QUORREL_DEJAVU_SANS, 24},
                              {font_terminus_16, QUORREL_TERMINUS_16, 16}};
    for (const Source& s : sources) {
        std::string why;
        const auto now = convert_font({s.path, s.px, default_char_set(), s.font.name}, &why);
        // `now` is dereferenced next, so a failed conversion has to end the test here, with the
        // converter's reason.
        ASSERT_TRUE(now) << why;
        const BitmapFont v = now->view();
        EXPECT_EQ(std::string(v.name), s.font.name);
        EXPECT_EQ(v.line_height, s.font.line_height) << s.font.name;
        EXPECT_EQ(v.ascent, s.font.ascent) << s.font.name;
        EXPECT_EQ(v.descent, s.font.descent) << s.font.name;
        EXPECT_EQ(v.replacement, s.font.replacement) << s.font.name;
        // The counts are asserted, not just expected, because std::equal walks the built table by
        // the fresh font's count and would run past its end if that were shorter. The same holds
        // for the bitmap bytes below.
        ASSERT_EQ(v.glyph_count, s.font.glyph_count) << s.font.name;
        EXPECT_TRUE(std::equal(v.glyphs, v.glyphs + v.glyph_count, s.font.glyphs)) << s.font.name;
        ASSERT_EQ(v.bitmap_bytes, s.font.bitmap_bytes) << s.font.name;
        EXPECT_TRUE(std::equal(v.bitmaps, v.bitmaps + v.bitmap_bytes, s.font.bitmaps)) << s.font.name;
    }
}
#endif

// Random strings over each font's own code points, a few it lacks and
// malformed pieces.
std::string random_text(std::mt19937& rng, const BitmapFont& font) {
    static const char* odd[] = {"\xFF", "\xE2\x86", "\xED\xB0\x80", "\xF0\x9F\x98\x80", "\xC1\xBF", " "};
    std::string s;
    // Zero is in the range, so the empty string is tried as well.
    const int n = std::uniform_int_distribution<int>(0, 10)(rng);
    for (int i = 0; i < n; ++i) {
        if (std::uniform_int_distribution<int>(0, 5)(rng) == 0) {
            // The bounds are the first and last index of `odd` and have to change with its length.
            s += odd[std::uniform_int_distribution<int>(0, 5)(rng)];
            continue;
        }
        // Needs a font with at least one glyph: with a count of 0 the upper bound would wrap
        // around to the largest uint32_t.
        const char32_t cp =
            font.glyphs[std::uniform_int_distribution<uint32_t>(0, font.glyph_count - 1)(rng)].code_point;
        // Encodes the code point as UTF-8 by hand. U+00B0 takes the two-byte branch: 0xC0 | 2 and
        // 0x80 | 0x30 give C2 B0.
        if (cp < 0x80) {
            s.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            s.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            // Three bytes reach up to U+FFFF, so this holds only for glyphs up to there. U+2192
            // becomes E2 86 92.
            s.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            s.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return s;
}

TEST(TextFonts, MeasureEqualsTheDrawnBoundingBox) {
    std::mt19937 rng(2026);
    for (const NamedBitmapFont& f : builtin_text_fonts())
        for (int k = 0; k < 120; ++k) {
            const std::string s = random_text(rng, f.font);
            // Stops at the first mismatch, so the message shows one string to look into instead of
            // a flood of them.
            ASSERT_TRUE(MeasureMatchesDrawing(f.font, s)) << f.name << " \"" << s << '"';
        }
}

// For each alignment on a point and in a box, the ink's columns and the line
// box's rows are where the docs say, over random strings in every font.
TEST(TextFonts, AlignmentPutsTheInkWhereStated) {
    using Align = LowLevelRenderer::TextAlign;
    using VAlign = LowLevelRenderer::TextVAlign;
    std::mt19937 rng(45);
    std::vector<uint8_t> bits(static_cast<std::size_t>(packed::byte_count(700, 120)));
    LowLevelRenderer r(bits.data(), 700, 120);
    // Gives the first and last column with a set pixel, both inclusive. A blank canvas gives (700,
    // -1), which no expected range equals, so text that was not drawn at all fails too.
    const auto ink_columns = [&] {
        int32_t x0 = 700, x1 = -1;
        for (int32_t y = 0; y < 120; ++y)
            for (int32_t x = 0; x < 700; ++x)
                if (r.get_pixel(x, y)) x0 = std::min(x0, x), x1 = std::max(x1, x);
        return std::pair{x0, x1};
    };
    for (const NamedBitmapFont& f : builtin_text_fonts())
        for (int k = 0; k < 30; ++k) {
            const std::string s = random_text(rng, f.font);
            const auto m = LowLevelRenderer::measure_text(s, f.font);
            // A string without ink, such as one of spaces, has no columns to compare.
            if (m.ink_width == 0) continue;
            for (const Align a : {Align::left, Align::center, Align::right}) {
                const int32_t left = a == Align::left     ? 350
                                     : a == Align::center ? 350 - m.ink_width / 2
                                                          : 350 - m.ink_width;
                // The same buffer serves both drawings of each alignment. Ink left from the one
                // before would widen the range that ink_columns finds.
                std::fill(bits.begin(), bits.end(), uint8_t{0});
                r.draw_text_aligned(350, 60, s, f.font, a);
                // The end is inclusive, hence the - 1: centred ink 7 wide starts at 350 - 3 = 347
                // and ends at 353.
                EXPECT_EQ(ink_columns(), std::pair(left, left + m.ink_width - 1)) << f.name << " " << s;
                // In the box 20, 10, 660 x 100 with the line box at the bottom:
                // the same columns for the box's own rule, baseline at 110 - descent.
                const int32_t box_left = a == Align::left     ? 20
                                         : a == Align::center ? 20 + (660 - m.ink_width) / 2
                                                              : 680 - m.ink_width;
                std::fill(bits.begin(), bits.end(), uint8_t{0});
                r.draw_text_in_box(20, 10, 660, 100, s, f.font, a, VAlign::bottom);
                // Centring in the box rounds the other way than centring on the point: ink 7 wide
                // starts at 20 + 653 / 2 = 346, although the box's middle is 350 too.
                EXPECT_EQ(ink_columns(), std::pair(box_left, box_left + m.ink_width - 1)) << f.name << " " << s;
                std::vector<uint8_t> expected(bits.size(), 0);
                LowLevelRenderer e(expected.data(), 700, 120);
                // draw_text takes the pen position, and the ink starts ink_x to the right of it,
                // so ink_x is subtracted to bring the ink to box_left. Comparing whole buffers
                // also checks the rows, which ink_columns ignores.
                e.draw_text(box_left - m.ink_x, 110 - f.font.descent, s, f.font);
                EXPECT_TRUE(expected == bits) << f.name << " " << s;
            }
        }
}

}  // namespace

#ifdef QUORREL_FIXED_5X8
// Written by quorrel_font --format column at build time and compiled in.
extern const uint8_t font_fixed_5x8[96][6];

namespace {

TEST(ColumnSource, CompilesToTheConvertersTable) {
    const auto font = convert_font({QUORREL_FIXED_5X8, 8, {{33, 126}}, "t"});
    ASSERT_TRUE(font);
    const auto table = to_column_font(*font);
    ASSERT_TRUE(table);
    // Row 0 of the table is code 32, so the 96 rows end at code 127. Codes 32 and 127 are compared
    // as well, though the conversion asks only for 33 to 126.
    for (int code = 32; code < 128; ++code)
        for (int i = 0; i < 6; ++i) EXPECT_EQ(font_fixed_5x8[code - 32][i], table->table[code - 32][i]) << code;
    // Drawn like a built-in font: 'H' has its two stems.
    uint8_t bits[8] = {};
    LowLevelRenderer r(bits, 8, 8);
    r.set_font(font_fixed_5x8);
    r.draw_char_vcol(0, 0, 'H');
    // Row 3 holds the crossbar, so column 1 is set there between the stems in columns 0 and 3; in
    // row 1 the same column must be clear.
    EXPECT_TRUE(r.get_pixel(0, 3) && r.get_pixel(3, 3) && r.get_pixel(1, 3) && !r.get_pixel(1, 1));
}

}  // namespace
#endif

}  // namespace quorrel
