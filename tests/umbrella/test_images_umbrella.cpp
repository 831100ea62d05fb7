// quorrel/images/images.h alone reaches the images library, and its names
// and the panel's can be used unqualified together.
#include <quorrel/headless/headless.h>
#include <quorrel/images/images.h>

#include <gtest/gtest.h>

using namespace quorrel;
using namespace quorrel::images;

namespace {

TEST(ImagesUmbrella, ItsNamesAndThePanelsLiveTogether) {
    const GreyPicture light(2, 1, 255.0f);  // images: 255 is white
    const GreyImage ink(2, 1, 255);         // the panel's: 255 is ink
    const Size panel_size{2, 1};
    const PictureSize picture_size{2, 1};
    EXPECT_EQ(light.at(0, 0), 255.0f);
    EXPECT_EQ(ink.level(1, 0), 255);
    EXPECT_EQ(panel_size.width, picture_size.width);
    const PackedRaster bits = dither(light, DitherMethod::threshold);
    EXPECT_TRUE(bits.get(0, 0) && bits.get(1, 0));
}

}  // namespace
