// Facts of font_7linedigital: a seven-segment face of two-pixel bars, 4 x 7.
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "fonts/fonts.h"
#include "tests/support/font_facts.h"
#include "tests/support/raster_art.h"

namespace {

const FontTable& kFont = font_7linedigital;

const std::string kCapitalsAndDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

std::string shown(int code) { return describe_glyph(kFont, code); }

std::set<int> codes_of(std::string_view chars) { return {chars.begin(), chars.end()}; }

// The seven bars, each two pixels: (column, first row, column, second row).
struct Bar {
    const char* name;
    int c0, r0, c1, r1;
};
constexpr Bar kBars[] = {
    {"top", 1, 0, 2, 0},         {"middle", 1, 3, 2, 3},      {"bottom", 1, 6, 2, 6},
    {"upper left", 0, 1, 0, 2},  {"upper right", 3, 1, 3, 2}, {"lower left", 0, 4, 0, 5},
    {"lower right", 3, 4, 3, 5},
};

bool inked(const Glyph& g, int col, int row) { return (g[static_cast<std::size_t>(col)] >> row) & 1; }

// True when the glyph is the union of the bars it fully inks.
bool is_whole_bars(const Glyph& g) {
    Glyph covered{};
    for (const Bar& b : kBars)
        if (inked(g, b.c0, b.r0) && inked(g, b.c1, b.r1)) {
            covered[static_cast<std::size_t>(b.c0)] |= uint8_t(1u << b.r0);
            covered[static_cast<std::size_t>(b.c1)] |= uint8_t(1u << b.r1);
        }
    return covered == g;
}

TEST(SevenLineDigital, InksOnlyColumnsZeroToThreeAndRowsZeroToSix) {
    EXPECT_EQ(ink_columns(kFont), 0b1111u);
    EXPECT_EQ(ink_rows(kFont), 0x7Fu);
}

TEST(SevenLineDigital, BarTestAcceptsWholeBarsAndRejectsBrokenOnes) {
    // The eight as it is drawn from all seven bars, and two ways to break it.
    auto glyph_from = [](std::initializer_list<std::string_view> rows) {
        Glyph g{};
        int r = 0;
        for (std::string_view row : rows) {
            for (int c = 0; c < 4; ++c)
                if (row[static_cast<std::size_t>(c)] == '#') g[static_cast<std::size_t>(c)] |= uint8_t(1u << r);
            ++r;
        }
        return g;
    };
    EXPECT_TRUE(is_whole_bars(glyph_from({".##.", "#..#", "#..#", ".##.", "#..#", "#..#", ".##."})));
    EXPECT_FALSE(is_whole_bars(glyph_from({".#..", "#..#", "#..#", ".##.", "#..#", "#..#", ".##."})));
    EXPECT_FALSE(is_whole_bars(glyph_from({"####", "#..#", "#..#", ".##.", "#..#", "#..#", ".##."})));
}

TEST(SevenLineDigital, AllButElevenGlyphsAreMadeOfWholeBars) {
    std::set<int> broken;
    for (int code = 33; code <= 126; ++code)
        if (!is_whole_bars(glyph_of(kFont, code))) broken.insert(code);
    EXPECT_EQ(broken, codes_of(")-37=>J]_j}"));
}

TEST(SevenLineDigital, NinetyFourGlyphsTakeFortyOneShapes) { EXPECT_EQ(distinct_glyph_count(kFont), 41u); }

TEST(SevenLineDigital, NamedGlyphsShareOneShape) {
    const std::string_view groups[] = {"0O", "$5S", "#%&8@B"};
    for (std::string_view group : groups)
        for (char c : group.substr(1))
            EXPECT_EQ(glyph_of(kFont, c), glyph_of(kFont, group[0])) << shown(c) << shown(group[0]);
}

TEST(SevenLineDigital, TwentyLettersShareTheCapitalAndSixHaveTheirOwn) {
    const std::string_view own = "abghly";
    for (char c = 'a'; c <= 'z'; ++c) {
        const bool shares = glyph_of(kFont, c) == glyph_of(kFont, c - 'a' + 'A');
        EXPECT_EQ(shares, own.find(c) == std::string_view::npos) << shown(c) << shown(c - 'a' + 'A');
    }
}

TEST(SevenLineDigital, CapitalsAndDigitsDifferExceptOAndZeroSAndFiveBAndEight) {
    std::map<Glyph, char> first;
    for (char c : kCapitalsAndDigits) {
        if (c == '0' || c == '5' || c == '8') continue;
        const auto [it, fresh] = first.emplace(glyph_of(kFont, c), c);
        EXPECT_TRUE(fresh) << "'" << c << "' repeats '" << it->second << "'\n" << shown(c);
    }
}

TEST(SevenLineDigital, OnlySpaceAndDeleteAreBlankAndEveryOtherCodeDraws) {
    EXPECT_EQ(blank_codes(kFont), (std::set<int>{32, 127}));
    EXPECT_TRUE(DrawsExactlyTheNonBlankCodes(kFont, {32, 127}));
}

}  // namespace
