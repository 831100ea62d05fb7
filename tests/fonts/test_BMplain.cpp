// Facts of font_BMplain: a plain face, capitals on rows 1-5, its own lower case.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "fonts/fonts.h"
#include "tests/support/font_facts.h"
#include "tests/support/raster_art.h"

namespace {

// Pins down the shapes in one font table by measuring where the ink of its glyphs lies. The tests
// go from the whole table to single glyphs: the columns and rows in use, the boxes of capitals,
// digits and lower case, then which glyphs are shared or blank. Most failure messages draw the
// glyph concerned, so a changed byte can be seen as well as counted.
const FontTable& kFont = font_BMplain;

const std::string kCapitalsAndDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
const std::string_view kAscenders = "bdfhijklt";  // i and j by their dots
const std::string_view kDescenders = "gjpqy";

std::string shown(int code) { return describe_glyph(kFont, code); }

TEST(BMplain, InksEveryColumnAndRowsZeroToSix) {
    // Bit n stands for column n, and likewise for rows below: all six columns are used, and rows 0
    // to 6, which leaves row 7 blank.
    EXPECT_EQ(ink_columns(kFont), 0b111111u);
    EXPECT_EQ(ink_rows(kFont), 0x7Fu);
}

TEST(BMplain, OnlyPercentAmpersandAndLowerAReachColumnFive) {
    EXPECT_EQ(codes_inking_column(kFont, 5), (std::set<int>{'%', '&', 'a'}));
}

TEST(BMplain, CapitalsAndDigitsStandOnRowsOneToFiveInTheirWidths) {
    for (char c : kCapitalsAndDigits) {
        const InkBox box = ink_box(kFont, c);
        EXPECT_EQ(box.min_row, 1) << shown(c);
        // The tail of the Q is the one part of these glyphs to reach row 6.
        EXPECT_EQ(box.max_row, c == 'Q' ? 6 : 5) << shown(c);
        EXPECT_EQ(box.min_col, 0) << shown(c);
        EXPECT_EQ(box.max_col, c == 'I' ? 2 : c == '1' ? 1 : 4) << shown(c);
    }
}

TEST(BMplain, LowerCaseSitsOnRowsTwoToFiveWithAscendersAndDescenders) {
    for (char c = 'a'; c <= 'z'; ++c) {
        const InkBox box = ink_box(kFont, c);
        EXPECT_EQ(box.min_row, kAscenders.find(c) != std::string_view::npos ? 1 : 2) << shown(c);
        EXPECT_EQ(box.max_row, kDescenders.find(c) != std::string_view::npos ? 6 : 5) << shown(c);
        // A lower case letter must not simply repeat its capital.
        EXPECT_NE(glyph_of(kFont, c), glyph_of(kFont, c - 'a' + 'A')) << shown(c);
    }
}

TEST(BMplain, FiveIsDrawnAsSAndTwoAsZ) {
    EXPECT_EQ(glyph_of(kFont, 'S'), glyph_of(kFont, '5')) << shown('S') << shown('5');
    EXPECT_EQ(glyph_of(kFont, 'Z'), glyph_of(kFont, '2')) << shown('Z') << shown('2');
}

TEST(BMplain, CapitalsAndDigitsDifferExceptTheSharedTwo) {
    // Keyed by the drawing, so emplace fails when an earlier character has the same one, and the
    // message can name both.
    std::map<Glyph, char> first;
    for (char c : kCapitalsAndDigits) {
        // These two repeat S and Z on purpose, as the test before this one requires.
        if (c == '5' || c == '2') continue;
        const auto [it, fresh] = first.emplace(glyph_of(kFont, c), c);
        EXPECT_TRUE(fresh) << "'" << c << "' repeats '" << it->second << "'\n" << shown(c);
    }
}

TEST(BMplain, OnlySpaceAndDeleteAreBlankAndEveryOtherCodeDraws) {
    EXPECT_EQ(blank_codes(kFont), (std::set<int>{32, 127}));
    EXPECT_TRUE(DrawsExactlyTheNonBlankCodes(kFont, {32, 127}));
}

// Codes 33 to 126 are 94 drawn glyphs, and the pairs S and 5, Z and 2 already bring the different
// ones down to at most 92.
TEST(BMplain, RepeatsAGlyph) { EXPECT_LT(distinct_glyph_count(kFont), 94u); }

}  // namespace
