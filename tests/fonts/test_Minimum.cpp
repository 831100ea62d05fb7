// font_Minimum: its ink area, the few glyphs allowed into its last row and
// column, the placement of capitals and figures, its single case and the
// glyphs it shares.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "fonts/fonts.h"
#include "tests/support/font_facts.h"

namespace {

// Checks the glyph table of font_Minimum through the helpers of font_facts.h, without drawing
// anything. The tests first ask which rows and columns carry ink, then measure the ink box of each
// capital and figure, and finally compare whole glyphs to find blanks and repeats. They share this
// reference but change no state, so they can run in any order.
const FontTable& font = font_Minimum;

std::string shown(int code) { return describe_glyph(font, code); }

std::set<int> codes(const std::string& chars) { return {chars.begin(), chars.end()}; }

TEST(Minimum, InksAllSixColumnsButOnlyRowsOneToSix) {
    EXPECT_EQ(ink_columns(font), 0x3Fu);
    // Bit r stands for row r, so 0x7E has bits 1 to 6 set and leaves rows 0 and 7 clear.
    EXPECT_EQ(ink_rows(font), 0x7Eu);
    EXPECT_EQ(codes_inking_row(font, 0), std::set<int>{});
    EXPECT_EQ(codes_inking_row(font, 7), std::set<int>{});
}

TEST(Minimum, OnlyTheNamedGlyphsReachRowSixOrColumnFive) {
    EXPECT_EQ(codes_inking_row(font, 6), codes(",;Qq"));
    EXPECT_EQ(codes_inking_column(font, 5), codes("&@MWmw"));
}

TEST(Minimum, CapitalsAndFiguresFillRowsOneToFiveWithQDescending) {
    const std::string chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (char c : chars) {
        const InkBox box = ink_box(font, c);
        EXPECT_EQ(box.min_row, 1) << shown(c);
        EXPECT_EQ(box.max_row, c == 'Q' ? 6 : 5) << shown(c);
    }
}

TEST(Minimum, CapitalsAndFiguresStartAtColumnZeroAndAreFourOrFiveWide) {
    // The values are last inked columns, not widths: 'I' ends at column 2 and so is three columns
    // wide.
    const std::map<char, int> exceptions = {{'M', 5}, {'W', 5}, {'I', 2}, {'1', 1}};
    const std::string chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (char c : chars) {
        const InkBox box = ink_box(font, c);
        EXPECT_EQ(box.min_col, 0) << shown(c);
        if (const auto it = exceptions.find(c); it != exceptions.end())
            EXPECT_EQ(box.max_col, it->second) << shown(c);
        else
            EXPECT_TRUE(box.max_col == 3 || box.max_col == 4) << shown(c);
    }
}

TEST(Minimum, LowerCaseLettersAreTheCapitals) {
    for (int c = 'a'; c <= 'z'; ++c)
        EXPECT_EQ(glyph_of(font, c), glyph_of(font, c - 32)) << shown(c) << shown(c - 32);
}

TEST(Minimum, OnlySpaceAndDeleteAreBlank) {
    EXPECT_EQ(blank_codes(font), (std::set<int>{32, 127}));
}

// Beyond the one-case pairs only O = o = 0 repeat; every other letter,
// figure and sign is a glyph of its own.
TEST(Minimum, SharesOnlyTheNamedGlyphs) {
    std::map<Glyph, std::string> users;
    // Codes are visited in ascending order, so each string comes out sorted: '0' (48), 'O' (79)
    // and 'o' (111) give "0Oo". Codes 32 and 127 are left out because they are both blank and
    // would form a group.
    for (int c = 33; c < 127; ++c) users[glyph_of(font, c)] += static_cast<char>(c);
    std::vector<std::string> repeats;
    for (const auto& [glyph, chars] : users)
        if (chars.size() > 1) repeats.push_back(chars);
    // The map is ordered by glyph, not by characters, so both lists are sorted before they are
    // compared.
    std::sort(repeats.begin(), repeats.end());

    std::vector<std::string> expected = {"0Oo"};
    for (char c = 'A'; c <= 'Z'; ++c)
        if (c != 'O') expected.push_back({c, static_cast<char>(c + 32)});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(repeats, expected);
}

}  // namespace
