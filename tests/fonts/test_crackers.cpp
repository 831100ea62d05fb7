// Facts of font_crackers: a face that sits low in its cell.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "fonts/fonts.h"
#include "tests/support/font_facts.h"
#include "tests/support/raster_art.h"

namespace {

// Pins the look of font_crackers: the rows and columns it inks, where its capitals, digits and
// lower case sit, and which of its glyphs differ. Most tests go from a string of characters to the
// ink box or glyph of each one and attach the glyph's description to a failure. The character
// classes below are shared by the tests and are never changed, so no test depends on another
// having run.
const FontTable& kFont = font_crackers;

const std::string_view kCapitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const std::string_view kDigits = "0123456789";
const std::string_view kLowerCase = "abcdefghijklmnopqrstuvwxyz";

std::set<int> codes_of(std::string_view chars) { return {chars.begin(), chars.end()}; }

std::string shown(int code) { return describe_glyph(kFont, code); }

TEST(Crackers, InksAllColumnsAndRowsOneToSevenButNeverRowZero) {
    // Bit c stands for column c and, in the next mask, bit r for row r; the clear lowest bit there
    // is row 0.
    EXPECT_EQ(ink_columns(kFont), 0b111111u);
    EXPECT_EQ(ink_rows(kFont), 0b11111110u);
    EXPECT_TRUE(codes_inking_row(kFont, 0).empty());
}

TEST(Crackers, OnlyDollarCommaAndSemicolonReachRowSeven) {
    EXPECT_EQ(codes_inking_row(kFont, 7), codes_of("$,;"));
}

TEST(Crackers, OnlySpaceAndDeleteAreBlank) {
    EXPECT_EQ(blank_codes(kFont), (std::set<int>{32, 127}));
}

TEST(Crackers, EveryPrintableCharacterDrawsSomething) {
    EXPECT_TRUE(DrawsExactlyTheNonBlankCodes(kFont, {32, 127}));
}

TEST(Crackers, CapitalsAndDigitsStandOnRowsOneToSix) {
    std::string chars = std::string(kCapitals) + std::string(kDigits);
    for (char c : chars) {
        const InkBox box = ink_box(kFont, c);
        EXPECT_EQ(box.min_row, 1) << shown(c);
        EXPECT_EQ(box.max_row, 6) << shown(c);
    }
}

TEST(Crackers, CapitalsAndDigitsAreFiveColumnsWideExceptTheWideOnes) {
    // These seven must span columns 0 to 5 exactly. The remaining capitals and digits are held
    // only to an upper bound, last column 4, so one that is narrower passes too.
    const std::set<int> wide = codes_of("MOQWX07");
    std::string chars = std::string(kCapitals) + std::string(kDigits);
    for (char c : chars) {
        const InkBox box = ink_box(kFont, c);
        if (wide.contains(c)) {
            EXPECT_EQ(box.min_col, 0) << shown(c);
            EXPECT_EQ(box.max_col, 5) << shown(c);
        } else {
            EXPECT_LE(box.max_col, 4) << shown(c);
        }
    }
}

TEST(Crackers, LowerCaseKeepsWithinRowsTwoToSix) {
    for (char c : kLowerCase) {
        const InkBox box = ink_box(kFont, c);
        EXPECT_GE(box.min_row, 2) << shown(c);
        EXPECT_LE(box.max_row, 6) << shown(c);
    }
}

TEST(Crackers, LowerCaseLettersHaveGlyphsOfTheirOwn) {
    for (char c : kLowerCase) {
        const char capital = static_cast<char>(c - 'a' + 'A');
        EXPECT_NE(glyph_of(kFont, c), glyph_of(kFont, capital)) << shown(c);
    }
}

TEST(Crackers, CapitalsAndDigitsAreAllDifferent) {
    const std::string chars = std::string(kCapitals) + std::string(kDigits);
    // Starting j after i compares each pair once and no glyph with itself: 36 characters give 630
    // comparisons.
    for (std::size_t i = 0; i < chars.size(); ++i)
        for (std::size_t j = i + 1; j < chars.size(); ++j)
            EXPECT_NE(glyph_of(kFont, chars[i]), glyph_of(kFont, chars[j])) << shown(chars[i]) << shown(chars[j]);
}

// Only one font of the set has 94 different glyphs; here the grave accent
// repeats the apostrophe.
TEST(Crackers, GraveAccentRepeatsTheApostrophe) {
    EXPECT_EQ(glyph_of(kFont, '`'), glyph_of(kFont, '\'')) << shown('`') << shown('\'');
    // Codes 32 to 127 are 96, and 94 remain without the blank space and delete. One shared glyph
    // already brings the number of different ones down to 93 at most.
    EXPECT_LT(distinct_glyph_count(kFont), 94u);
}

}  // namespace
