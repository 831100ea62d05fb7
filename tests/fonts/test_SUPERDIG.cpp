// font_SUPERDIG: the chunky one-case display face of the command line. Its
// shared facts are in test_every_font.cpp; here its marks above and below
// the letters and the zero the command line draws.
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include <quorrel/fonts/fonts.h>
#include "tests/support/font_facts.h"
#include "tests/support/raster_art.h"

namespace quorrel {

namespace {

const FontTable& kFont = font_SUPERDIG;

TEST(Superdig, RowsZeroOneAndSevenAreInkedOnlyByTwelvePunctuationGlyphs) {
    std::set<int> outside;
    for (int row : {0, 1, 7}) outside.merge(codes_inking_row(kFont, row));
    EXPECT_EQ(outside.size(), 12u);
    for (int code : outside) EXPECT_TRUE(std::ispunct(code)) << describe_glyph(kFont, code);
}

// The command line is drawn in this font; its zero reaches into the next cell.
TEST(Superdig, ZeroDrawnAtTheOriginSetsNineteenPixelsThreeInColumnFive) {
    TestRaster raster(8, 8);
    raster.r.set_font(kFont);
    raster.r.draw_char_vcol(0, 0, '0');
    EXPECT_ART(raster, 0, 0,
               // clang-format off
               {"......",
                "......",
                "######",
                "#...##",
                "#...##",
                "#...#.",
                "#####.",
                "......"});
    // clang-format on
    EXPECT_EQ(raster.count_on(), 19);
    int in_column_five = 0;
    for (const Pixel& p : raster.on_pixels()) in_column_five += p.first == 5;
    EXPECT_EQ(in_column_five, 3);
}

}  // namespace

}  // namespace quorrel
