// Facts of font_zxpix: a home-computer face whose glyphs are all different.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "fonts/fonts.h"
#include "tests/support/font_facts.h"
#include "tests/support/raster_art.h"

namespace {

const FontTable& kFont = font_zxpix;

const std::string_view kCapitalsAndDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
const std::string_view kLowerCase = "abcdefghijklmnopqrstuvwxyz";
const std::string_view kDescenders = "gjpqy";

// Each char widens to its int code, so the result compares directly with the sets of codes the
// font helpers return; order and repeats in the string do not matter.
std::set<int> codes_of(std::string_view chars) { return {chars.begin(), chars.end()}; }

std::string shown(int code) { return describe_glyph(kFont, code); }

// One bit per column or row: six set bits for columns 0-5, eight for rows 0-7.
TEST(Zxpix, InksEveryColumnAndRow) {
    EXPECT_EQ(ink_columns(kFont), 0b111111u);
    EXPECT_EQ(ink_rows(kFont), 0b11111111u);
}

TEST(Zxpix, OnlyDescendersAndFourPunctuationMarksGoBelowRowFive) {
    // The union of rows 6 and 7: 'j' stops at row 6, yet belongs here as much as 'g', which
    // reaches row 7. Equality also fails if a listed character stops going below row 5.
    std::set<int> below = codes_inking_row(kFont, 6);
    below.merge(codes_inking_row(kFont, 7));
    EXPECT_EQ(below, codes_of("gjpqy$_,;"));
}

TEST(Zxpix, OnlySpaceAndDeleteAreBlank) {
    EXPECT_EQ(blank_codes(kFont), (std::set<int>{32, 127}));
}

TEST(Zxpix, EveryPrintableCharacterDrawsSomething) {
    EXPECT_TRUE(DrawsExactlyTheNonBlankCodes(kFont, {32, 127}));
}

TEST(Zxpix, NoTwoGlyphsAreAlike) {
    // Codes 33 to 126 are 126 - 33 + 1 = 94 glyphs. The count alone would not say which two
    // coincide; the pairwise loop names them.
    EXPECT_EQ(distinct_glyph_count(kFont), 94u);
    for (int a = 33; a <= 126; ++a)
        for (int b = a + 1; b <= 126; ++b)
            EXPECT_NE(glyph_of(kFont, a), glyph_of(kFont, b)) << shown(a) << shown(b);
}

TEST(Zxpix, CapitalsAndDigitsKeepWithinRowsZeroToFive) {
    for (char c : kCapitalsAndDigits) EXPECT_LE(ink_box(kFont, c).max_row, 5) << shown(c);
}

// Lower case spans rows 1-5, or 0-5 where it rises; the descenders start
// the same way and reach below.
TEST(Zxpix, LowerCaseStartsOnRowZeroOrOneAndSitsOnRowFive) {
    for (char c : kLowerCase) {
        const InkBox box = ink_box(kFont, c);
        EXPECT_LE(box.min_row, 1) << shown(c);
        // Descenders are exempt from the row 5 bottom only; their exact lowest rows are pinned in
        // the next test.
        if (!codes_of(kDescenders).contains(c)) {
            EXPECT_EQ(box.max_row, 5) << shown(c);
        }
    }
}

TEST(Zxpix, DescendersReachRowSevenAndJStopsAtRowSix) {
    for (char c : std::string_view("gpqy")) EXPECT_EQ(ink_box(kFont, c).max_row, 7) << shown(c);
    const InkBox j = ink_box(kFont, 'j');
    EXPECT_EQ(j.min_row, 0) << shown('j');
    EXPECT_EQ(j.max_row, 6) << shown('j');
}

}  // namespace
