// font_Blokus: its ink area, where capitals, figures and lower case sit,
// its blanks and its one repeated glyph.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "fonts/fonts.h"
#include "tests/support/font_facts.h"

namespace {

const FontTable& font = font_Blokus;

std::string shown(int code) { return describe_glyph(font, code); }

struct RowSpan {
    const char* chars;
    int top, bottom;
};

void expect_row_spans(const std::vector<RowSpan>& spans, const std::string& alphabet) {
    std::string covered;
    for (const auto& s : spans)
        for (const char* p = s.chars; *p; ++p) {
            covered += *p;
            const InkBox box = ink_box(font, *p);
            EXPECT_EQ(box.min_row, s.top) << shown(*p);
            EXPECT_EQ(box.max_row, s.bottom) << shown(*p);
        }
    EXPECT_EQ(std::set<char>(covered.begin(), covered.end()),
              std::set<char>(alphabet.begin(), alphabet.end()));
    EXPECT_EQ(covered.size(), alphabet.size()) << "a character is listed twice";
}

TEST(Blokus, InksAllSixColumnsAndAllEightRows) {
    EXPECT_EQ(ink_columns(font), 0x3Fu);
    EXPECT_EQ(ink_rows(font), 0xFFu);
}

TEST(Blokus, CapitalsStandOnRowSixWithGJQDescendingAndATallS) {
    expect_row_spans({{"ABCDEFHIKLMNOPRTUVWXYZ", 1, 6}, {"GJQ", 1, 7}, {"S", 0, 7}},
                     "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
}

TEST(Blokus, CapitalsAreThreeToSixColumnsWide) {
    for (int c = 'A'; c <= 'Z'; ++c) {
        const InkBox box = ink_box(font, c);
        const int width = box.max_col - box.min_col + 1;
        EXPECT_GE(width, 3) << shown(c);
        EXPECT_LE(width, 6) << shown(c);
    }
}

TEST(Blokus, FiguresAreOldStyle) {
    expect_row_spans({{"01", 3, 6}, {"34579", 3, 7}, {"268", 1, 6}}, "0123456789");
}

TEST(Blokus, LowerCaseHasItsOwnAscendersAndDescenders) {
    expect_row_spans({{"aceimnorsuvwxz", 3, 6}, {"bdfhk", 0, 6}, {"lt", 1, 6}, {"gjpqy", 3, 7}},
                     "abcdefghijklmnopqrstuvwxyz");
}

TEST(Blokus, OnlySpaceAndDeleteAreBlank) {
    EXPECT_EQ(blank_codes(font), (std::set<int>{32, 127}));
}

// Every letter and figure has a glyph of its own (no letter doubles as a
// figure); the single repeat is the vertical bar, drawn as "l".
TEST(Blokus, TheOnlyRepeatedGlyphIsTheBarDrawnAsL) {
    std::map<Glyph, std::string> users;
    for (int c = 33; c < 127; ++c) users[glyph_of(font, c)] += static_cast<char>(c);
    std::vector<std::string> repeats;
    for (const auto& [glyph, chars] : users)
        if (chars.size() > 1) repeats.push_back(chars);
    EXPECT_EQ(repeats, std::vector<std::string>{"l|"});
}

}  // namespace
