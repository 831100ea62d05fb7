// Facts of font_haiku: a calligraphic face with swash tails.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "fonts/fonts.h"
#include "tests/support/font_facts.h"
#include "tests/support/raster_art.h"

namespace {

const FontTable& kFont = font_haiku;

const std::string_view kCapitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const std::string_view kDigits = "0123456789";
const std::string_view kLowerCase = "abcdefghijklmnopqrstuvwxyz";

std::set<int> codes_of(std::string_view chars) { return {chars.begin(), chars.end()}; }

std::string shown(int code) { return describe_glyph(kFont, code); }

TEST(Haiku, InksEveryColumnAndRow) {
    EXPECT_EQ(ink_columns(kFont), 0b111111u);
    EXPECT_EQ(ink_rows(kFont), 0b11111111u);
}

TEST(Haiku, OnlyNineGlyphsReachColumnZero) {
    EXPECT_EQ(codes_inking_column(kFont, 0), codes_of("+FNXYZnvx"));
}

TEST(Haiku, OnlySpaceAndDeleteAreBlank) {
    EXPECT_EQ(blank_codes(kFont), (std::set<int>{32, 127}));
}

TEST(Haiku, EveryPrintableCharacterDrawsSomething) {
    EXPECT_TRUE(DrawsExactlyTheNonBlankCodes(kFont, {32, 127}));
}

TEST(Haiku, NineMarksShareTheGlyphOfTheHash) {
    for (char c : std::string_view("%<>\\^`{}~")) EXPECT_EQ(glyph_of(kFont, c), glyph_of(kFont, '#')) << shown(c);
    EXPECT_LT(distinct_glyph_count(kFont), 94u);
}

TEST(Haiku, CapitalsStandOnRowsOneToSixWithSwashesBelow) {
    const std::set<int> swashes = codes_of("CEJLMQSZ");
    for (char c : kCapitals) {
        const InkBox box = ink_box(kFont, c);
        const int bottom = swashes.contains(c) ? 7 : c == 'V' ? 5 : 6;
        EXPECT_EQ(box.min_row, 1) << shown(c);
        EXPECT_EQ(box.max_row, bottom) << shown(c);
    }
}

TEST(Haiku, DigitsStandOnRowsOneToSixMostlyWithinColumnsOneToFour) {
    int narrow = 0;
    for (char c : kDigits) {
        const InkBox box = ink_box(kFont, c);
        EXPECT_EQ(box.min_row, 1) << shown(c);
        EXPECT_EQ(box.max_row, 6) << shown(c);
        if (box.min_col >= 1 && box.max_col <= 4) ++narrow;
    }
    EXPECT_GT(narrow, 5);
}

TEST(Haiku, LowerCaseBodiesOnRowsThreeToSixWithAscendersAndTails) {
    const std::set<int> tall = codes_of("bdfhiklt");
    const std::set<int> tailed = codes_of("cegjmpqsyz");
    for (char c : kLowerCase) {
        const InkBox box = ink_box(kFont, c);
        EXPECT_EQ(box.min_row, tall.contains(c) ? 1 : 3) << shown(c);
        EXPECT_EQ(box.max_row, tailed.contains(c) ? 7 : 6) << shown(c);
    }
}

TEST(Haiku, LowerCaseLettersHaveGlyphsOfTheirOwn) {
    for (char c : kLowerCase) {
        const char capital = static_cast<char>(c - 'a' + 'A');
        EXPECT_NE(glyph_of(kFont, c), glyph_of(kFont, capital)) << shown(c);
    }
}

TEST(Haiku, CapitalsAndDigitsAreAllDifferent) {
    const std::string chars = std::string(kCapitals) + std::string(kDigits);
    for (std::size_t i = 0; i < chars.size(); ++i)
        for (std::size_t j = i + 1; j < chars.size(); ++j)
            EXPECT_NE(glyph_of(kFont, chars[i]), glyph_of(kFont, chars[j])) << shown(chars[i]) << shown(chars[j]);
}

}  // namespace
