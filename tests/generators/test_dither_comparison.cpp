// The committed dithering comparison (docs/images/) is exactly what the
// generator makes today; after a change, build the regenerate target.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#ifdef QUORREL_HAVE_DITHER_SCENE
#include "scripts/generators/dither_scene.h"
#include <quorrel/files/image_files.h>

namespace quorrel {

namespace {

TEST(DitherComparison, CommittedPicturesMatchTheGenerator) {
    for (const ComparisonPicture& p : dither_comparison()) {
        const std::string path = std::string(QUORREL_SOURCE_DIR "/docs/images/") + p.name;
        const auto committed = read_png_file(path);
        ASSERT_TRUE(committed) << path << " is missing: build the regenerate target";
        EXPECT_EQ(committed->width, p.image.width) << p.name;
        EXPECT_EQ(committed->height, p.image.height) << p.name;
        EXPECT_TRUE(committed->rgba == p.image.rgba) << path << " is out of date: build the regenerate target";
    }
}

TEST(DitherComparison, TheSceneUsesTheWholeGreyRange) {
    // A comparison on a picture of mid-greys only would show little.
    float lo = 255, hi = 0;
    for (const float v : dither_scene().grey) lo = std::min(lo, v), hi = std::max(hi, v);
    EXPECT_LE(lo, 20);
    EXPECT_EQ(hi, 255);
}

}  // namespace
#endif

}  // namespace quorrel
