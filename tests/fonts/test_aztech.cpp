// font_aztech: a squared face that leaves column 0 as its gap. Its shared
// facts are in test_every_font.cpp; here the glyphs that break into the gap.
#include <gtest/gtest.h>

#include <set>

#include <quorrel/fonts/fonts.h>
#include "tests/support/font_facts.h"

namespace quorrel {

namespace {

const FontTable& kFont = font_aztech;

TEST(Aztech, ColumnZeroIsInkedByTwelveGlyphsAmongThemANXAndOne) {
    const std::set<int> codes = codes_inking_column(kFont, 0);
    EXPECT_EQ(codes.size(), 12u);
    for (int code : codes_of("ANX1")) EXPECT_TRUE(codes.contains(code)) << describe_glyph(kFont, code);
}

}  // namespace

}  // namespace quorrel
