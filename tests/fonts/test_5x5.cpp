// Facts of font_5x5: plain capitals filling a 5 x 5 box, one case only.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "fonts/fonts.h"
#include "tests/support/font_facts.h"
#include "tests/support/raster_art.h"

namespace {

const FontTable& kFont = font_5x5;

const std::string kCapitalsAndDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

std::string shown(int code) { return describe_glyph(kFont, code); }

TEST(Font5x5, InksEveryColumnAndEveryRow) {
    EXPECT_EQ(ink_columns(kFont), 0b111111u);
    EXPECT_EQ(ink_rows(kFont), 0xFFu);
}

TEST(Font5x5, OnlyTheUnderscoreReachesColumnFive) {
    EXPECT_EQ(codes_inking_column(kFont, 5), std::set<int>{'_'});
}

TEST(Font5x5, RowsZeroOneAndSevenAreInkedOnlyByNinePunctuationGlyphs) {
    std::set<int> outside;
    for (int row : {0, 1, 7}) outside.merge(codes_inking_row(kFont, row));
    EXPECT_EQ(outside.size(), 9u);
    for (int code : outside) EXPECT_TRUE(std::ispunct(code)) << shown(code);
}

TEST(Font5x5, EveryCapitalAndDigitFillsTheFiveByFiveBox) {
    for (char c : kCapitalsAndDigits) {
        const InkBox box = ink_box(kFont, c);
        EXPECT_EQ(box.min_row, 2) << shown(c);
        EXPECT_EQ(box.max_row, 6) << shown(c);
        EXPECT_EQ(box.min_col, 0) << shown(c);
        EXPECT_EQ(box.max_col, c == '1' ? 2 : 4) << shown(c);
    }
}

TEST(Font5x5, LowerCaseIsTheCapitalByteForByte) {
    for (char c = 'a'; c <= 'z'; ++c)
        EXPECT_EQ(glyph_of(kFont, c), glyph_of(kFont, c - 'a' + 'A')) << shown(c) << shown(c - 'a' + 'A');
}

TEST(Font5x5, OnlySpaceAndDeleteAreBlankAndEveryOtherCodeDraws) {
    EXPECT_EQ(blank_codes(kFont), (std::set<int>{32, 127}));
    EXPECT_TRUE(DrawsExactlyTheNonBlankCodes(kFont, {32, 127}));
}

TEST(Font5x5, CapitalsAndDigitsAreAllDifferent) {
    std::map<Glyph, char> first;
    for (char c : kCapitalsAndDigits) {
        const auto [it, fresh] = first.emplace(glyph_of(kFont, c), c);
        EXPECT_TRUE(fresh) << "'" << c << "' repeats '" << it->second << "'\n" << shown(c);
    }
}

TEST(Font5x5, RepeatsGlyphsBecauseLowerCaseSharesTheCapitals) {
    EXPECT_LT(distinct_glyph_count(kFont), 94u);
}

}  // namespace
