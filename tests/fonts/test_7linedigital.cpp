// font_7linedigital: a seven-segment face of two-pixel bars, 4 x 7. Its
// shared facts are in test_every_font.cpp; here the bars themselves.
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string_view>

#include <quorrel/fonts/fonts.h>
#include "tests/support/font_facts.h"

namespace quorrel {

namespace {

const FontTable& kFont = font_7linedigital;

// The seven bars, each two pixels: (column, first row, column, second row).
struct Bar {
    const char* name;
    int c0, r0, c1, r1;
};
constexpr Bar kBars[] = {
    {"top", 1, 0, 2, 0},         {"middle", 1, 3, 2, 3},     {"bottom", 1, 6, 2, 6},      {"upper left", 0, 1, 0, 2},
    {"upper right", 3, 1, 3, 2}, {"lower left", 0, 4, 0, 5}, {"lower right", 3, 4, 3, 5},
};

// True when the glyph is the union of the bars it fully inks.
bool is_whole_bars(const Glyph& g) {
    Glyph covered{};
    for (const Bar& b : kBars)
        if (inks(g, b.c0, b.r0) && inks(g, b.c1, b.r1)) {
            covered[static_cast<std::size_t>(b.c0)] |= uint8_t(1u << b.r0);
            covered[static_cast<std::size_t>(b.c1)] |= uint8_t(1u << b.r1);
        }
    return covered == g;
}

TEST(SevenLineDigital, BarTestAcceptsWholeBarsAndRejectsBrokenOnes) {
    // The eight as it is drawn from all seven bars, and two ways to break it.
    auto glyph_from = [](std::initializer_list<std::string_view> rows) {
        Glyph g{};
        int r = 0;
        for (std::string_view row : rows) {
            for (std::size_t c = 0; c < 4; ++c)
                if (row[c] == '#') g[c] |= uint8_t(1u << r);
            ++r;
        }
        return g;
    };
    // clang-format off
    EXPECT_TRUE(is_whole_bars(glyph_from({".##.", "#..#", "#..#", ".##.", "#..#", "#..#", ".##."})));
    EXPECT_FALSE(is_whole_bars(glyph_from({".#..", "#..#", "#..#", ".##.", "#..#", "#..#", ".##."})));
    EXPECT_FALSE(is_whole_bars(glyph_from({"####", "#..#", "#..#", ".##.", "#..#", "#..#", ".##."})));
    // clang-format on
}

TEST(SevenLineDigital, AllButElevenGlyphsAreMadeOfWholeBars) {
    std::set<int> broken;
    for (int code = 33; code <= 126; ++code)
        if (!is_whole_bars(glyph_of(kFont, code))) broken.insert(code);
    EXPECT_EQ(broken, codes_of(")-37=>J]_j}"));
}

}  // namespace

}  // namespace quorrel
