// font_HISKYF21: its ink area, the widths of its letters and figures, its
// single case and the glyphs it shares.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "fonts/fonts.h"
#include "tests/support/font_facts.h"

namespace {

const FontTable& font = font_HISKYF21;

std::string shown(int code) { return describe_glyph(font, code); }

TEST(HISKYF21, InksAllSixColumnsAndAllEightRows) {
    EXPECT_EQ(ink_columns(font), 0x3Fu);
    EXPECT_EQ(ink_rows(font), 0xFFu);
}

// Above and below the letters sit only brackets, descenders, the dollar's
// stroke, the underscore and the caret (with the four glyphs that share it).
TEST(HISKYF21, RowsZeroOneAndSevenHoldThirteenPunctuationGlyphs) {
    std::set<int> outside;
    for (int row : {0, 1, 7}) outside.merge(codes_inking_row(font, row));
    EXPECT_EQ(outside.size(), 13u);
    for (int c : outside) EXPECT_TRUE(std::ispunct(c)) << shown(c);
    const std::string expected = "$(),;[]^_`{}~";
    EXPECT_EQ(outside, std::set<int>(expected.begin(), expected.end()));
}

TEST(HISKYF21, CapitalsAndFiguresFillRowsTwoToSix) {
    const std::string chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (char c : chars) {
        const InkBox box = ink_box(font, c);
        EXPECT_EQ(box.min_row, 2) << shown(c);
        EXPECT_EQ(box.max_row, 6) << shown(c);
    }
}

TEST(HISKYF21, CapitalsAndFiguresStartAtColumnZeroWithTheirOwnWidths) {
    struct Columns {
        const char* chars;
        int last;
    };
    const Columns table[] = {
        {"CDFKNPQRTUVXYZ2345", 4},
        {"ABEGHJMOSW0689", 5},
        {"I", 0},
        {"L7", 3},
        {"1", 1},
    };
    std::string covered;
    for (const auto& t : table)
        for (const char* p = t.chars; *p; ++p) {
            covered += *p;
            const InkBox box = ink_box(font, *p);
            EXPECT_EQ(box.min_col, 0) << shown(*p);
            EXPECT_EQ(box.max_col, t.last) << shown(*p);
        }
    std::sort(covered.begin(), covered.end());
    EXPECT_EQ(covered, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
}

TEST(HISKYF21, LowerCaseLettersAreTheCapitals) {
    for (int c = 'a'; c <= 'z'; ++c)
        EXPECT_EQ(glyph_of(font, c), glyph_of(font, c - 32)) << shown(c) << shown(c - 32);
}

TEST(HISKYF21, OnlySpaceAndDeleteAreBlank) {
    EXPECT_EQ(blank_codes(font), (std::set<int>{32, 127}));
}

// Beyond the one-case pairs, only O = o = 0 and the caret's family repeat;
// every other letter, figure and sign is a glyph of its own.
TEST(HISKYF21, SharesOnlyTheNamedGlyphs) {
    std::map<Glyph, std::string> users;
    for (int c = 33; c < 127; ++c) users[glyph_of(font, c)] += static_cast<char>(c);
    std::vector<std::string> repeats;
    for (const auto& [glyph, chars] : users)
        if (chars.size() > 1) repeats.push_back(chars);
    std::sort(repeats.begin(), repeats.end());

    std::vector<std::string> expected = {"0Oo", "^`{}~"};
    for (char c = 'A'; c <= 'Z'; ++c)
        if (c != 'O') expected.push_back({c, static_cast<char>(c + 32)});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(repeats, expected);
}

}  // namespace
