// font_5x5: plain capitals filling a 5 x 5 box, one case only. Its shared
// facts are in test_every_font.cpp; here what is its own.
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include <quorrel/fonts/fonts.h>
#include "tests/support/font_facts.h"

namespace quorrel {

namespace {

const FontTable& kFont = font_5x5;

TEST(Font5x5, RowsZeroOneAndSevenAreInkedOnlyByNinePunctuationGlyphs) {
    std::set<int> outside;
    for (int row : {0, 1, 7}) outside.merge(codes_inking_row(kFont, row));
    EXPECT_EQ(outside.size(), 9u);
    for (int code : outside) EXPECT_TRUE(std::ispunct(code)) << describe_glyph(kFont, code);
}

}  // namespace

}  // namespace quorrel
