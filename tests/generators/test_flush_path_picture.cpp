// The committed picture of docs/display.md is exactly what the flush path
// draws, sends and shows today; after a change, build the regenerate target.
#include <gtest/gtest.h>

#include <quorrel/headless/headless.h>

#include "scripts/generators/flush_path_picture.h"

namespace quorrel {
namespace {

TEST(FlushPathPicture, CommittedPictureMatchesTheFlush) {
    const std::string path = QUORREL_SOURCE_DIR "/docs/display/flush_path.png";
    const auto committed = read_png_file(path);
    ASSERT_TRUE(committed) << path << " is missing: build the regenerate target";
    const RgbaCanvas drawn = flush_path_picture();
    EXPECT_EQ(committed->width, drawn.width);
    EXPECT_EQ(committed->height, drawn.height);
    EXPECT_TRUE(committed->rgba == drawn.rgba) << path << " is out of date: build the regenerate target";
}

}  // namespace
}  // namespace quorrel
