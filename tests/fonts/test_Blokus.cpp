// font_Blokus: its shared facts (where capitals, old-style figures and lower
// case sit, its one repeated glyph) are in test_every_font.cpp; here the
// widths of its capitals. (No capital is wider than its 6-column cell by
// construction; every pixel is pinned in test_glyph_pictures.cpp.)
#include <gtest/gtest.h>

#include <quorrel/fonts/fonts.h>
#include "tests/support/font_facts.h"

namespace quorrel {

namespace {

const FontTable& font = font_Blokus;

TEST(Blokus, CapitalsAreAtLeastThreeColumnsWide) {
    for (char c : kCapitals) {
        const InkBox box = ink_box(font, c);
        const int width = box.max_col - box.min_col + 1;
        // At most 6 needs no check: the cell has six columns.
        EXPECT_GE(width, 3) << describe_glyph(font, c);
    }
}

}  // namespace

}  // namespace quorrel
