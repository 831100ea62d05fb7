// font_haiku: a calligraphic face with swash tails. Its shared facts are in
// test_every_font.cpp; here the narrow figures.
#include <gtest/gtest.h>

#include <quorrel/fonts/fonts.h>
#include "tests/support/font_facts.h"

namespace quorrel {

namespace {

const FontTable& kFont = font_haiku;

TEST(Haiku, DigitsLieMostlyWithinColumnsOneToFour) {
    int narrow = 0;
    for (char c : kDigits) {
        const InkBox box = ink_box(kFont, c);
        if (box.min_col >= 1 && box.max_col <= 4) ++narrow;
    }
    EXPECT_GT(narrow, 5);
}

}  // namespace

}  // namespace quorrel
