// Facts of font_sloth: a wide, low face with old-style figures.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "fonts/fonts.h"
#include "tests/support/font_facts.h"
#include "tests/support/raster_art.h"

namespace {

const FontTable& kFont = font_sloth;

const std::string_view kCapitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const std::string_view kDigits = "0123456789";
const std::string_view kLowerCase = "abcdefghijklmnopqrstuvwxyz";

std::set<int> codes_of(std::string_view chars) { return {chars.begin(), chars.end()}; }

std::string shown(int code) { return describe_glyph(kFont, code); }

int ink_in_rows(int code, int first, int last) {
    int n = 0;
    for (uint8_t column : glyph_of(kFont, code))
        for (int r = first; r <= last; ++r) n += (column >> r) & 1;
    return n;
}

TEST(Sloth, InksEveryColumnAndRow) {
    EXPECT_EQ(ink_columns(kFont), 0b111111u);
    EXPECT_EQ(ink_rows(kFont), 0b11111111u);
}

TEST(Sloth, OnlyDollarQuestionMarkAndBarReachRowSeven) {
    EXPECT_EQ(codes_inking_row(kFont, 7), codes_of("$?|"));
}

TEST(Sloth, OnlySpaceAndDeleteAreBlank) {
    EXPECT_EQ(blank_codes(kFont), (std::set<int>{32, 127}));
}

TEST(Sloth, EveryPrintableCharacterDrawsSomething) {
    EXPECT_TRUE(DrawsExactlyTheNonBlankCodes(kFont, {32, 127}));
}

TEST(Sloth, EveryCapitalButJSpansAllSixColumns) {
    for (char c : kCapitals) {
        const InkBox box = ink_box(kFont, c);
        EXPECT_EQ(box.min_col, 0) << shown(c);
        EXPECT_EQ(box.max_col, c == 'J' ? 0 : 5) << shown(c);
    }
}

// The body of each capital is rows 2-4: it inks all three, and strokes above
// or below carry less ink than the body itself.
TEST(Sloth, CapitalBodiesLieOnRowsTwoToFour) {
    for (char c : kCapitals) {
        unsigned rows = 0;
        for (uint8_t column : glyph_of(kFont, c)) rows |= column;
        EXPECT_EQ(rows & 0b11100u, 0b11100u) << shown(c);
        if (c != 'J') {
            EXPECT_GT(ink_in_rows(c, 2, 4), ink_in_rows(c, 0, 1) + ink_in_rows(c, 5, 7)) << shown(c);
        }
    }
}

TEST(Sloth, NineLowerCaseLettersShareTheCapitalsGlyph) {
    const std::set<int> shared = codes_of("cjlmopqvw");
    for (char c : kLowerCase) {
        const char capital = static_cast<char>(c - 'a' + 'A');
        if (shared.contains(c)) {
            EXPECT_EQ(glyph_of(kFont, c), glyph_of(kFont, capital)) << shown(c) << shown(capital);
        } else {
            EXPECT_NE(glyph_of(kFont, c), glyph_of(kFont, capital)) << shown(c);
        }
    }
}

TEST(Sloth, LettersThatAreFigures) {
    const std::pair<char, char> same[] = {{'O', '0'}, {'o', '0'}, {'g', '9'}, {'s', '5'}};
    for (auto [letter, digit] : same)
        EXPECT_EQ(glyph_of(kFont, letter), glyph_of(kFont, digit)) << shown(letter) << shown(digit);
    EXPECT_LT(distinct_glyph_count(kFont), 94u);
}

TEST(Sloth, CapitalsAndDigitsDifferSaveOAndZero) {
    const std::string chars = std::string(kCapitals) + std::string(kDigits);
    for (std::size_t i = 0; i < chars.size(); ++i)
        for (std::size_t j = i + 1; j < chars.size(); ++j) {
            if (chars[i] == 'O' && chars[j] == '0') continue;
            EXPECT_NE(glyph_of(kFont, chars[i]), glyph_of(kFont, chars[j])) << shown(chars[i]) << shown(chars[j]);
        }
}

}  // namespace
