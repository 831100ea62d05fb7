// font_sloth: a wide, low face with old-style figures. Its shared facts are
// in test_every_font.cpp; here the three-row body of its capitals.
#include <gtest/gtest.h>

#include <cstdint>

#include <quorrel/fonts/fonts.h>
#include "tests/support/font_facts.h"

namespace quorrel {

namespace {

const FontTable& kFont = font_sloth;

int ink_in_rows(int code, int first, int last) {
    int n = 0;
    for (uint8_t column : glyph_of(kFont, code))
        for (int r = first; r <= last; ++r) n += (column >> r) & 1;
    return n;
}

// The body of each capital is rows 2-4: it inks all three, and strokes above
// or below carry less ink than the body itself.
TEST(Sloth, CapitalBodiesLieOnRowsTwoToFour) {
    for (char c : kCapitals) {
        unsigned rows = 0;
        for (uint8_t column : glyph_of(kFont, c)) rows |= column;
        EXPECT_EQ(rows & 0b11100u, 0b11100u) << describe_glyph(kFont, c);
        if (c != 'J') {
            EXPECT_GT(ink_in_rows(c, 2, 4), ink_in_rows(c, 0, 1) + ink_in_rows(c, 5, 7)) << describe_glyph(kFont, c);
        }
    }
}

}  // namespace

}  // namespace quorrel
