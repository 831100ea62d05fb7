// The committed pictures of docs/text.md are exactly what the text calls
// draw today; after a change, rebuild them with the `regenerate` target.
#include <gtest/gtest.h>

#include <string>

#include <quorrel/headless/headless.h>

#ifdef QUORREL_HAVE_TEXTFONTS
#include "scripts/generators/text_pictures.h"

namespace quorrel {
#endif

namespace {

#ifdef QUORREL_HAVE_TEXTFONTS
TEST(TextPictures, CommittedPicturesMatchTheDrawing) {
    for (const TextPicture& p : text_pictures()) {
        const std::string path = std::string(QUORREL_SOURCE_DIR "/docs/text/") + p.name + ".png";
        const auto committed = read_png_file(path);
        ASSERT_TRUE(committed) << path << " is missing: build the regenerate target";
        const PanelImage drawn = to_rgba(p.raster.bits.data(), p.raster.width, p.raster.height, kTextDocsLook);
        EXPECT_EQ(committed->width, drawn.width) << p.name;
        EXPECT_EQ(committed->height, drawn.height) << p.name;
        EXPECT_TRUE(committed->rgba == drawn.rgba) << path << " is out of date: build the regenerate target";
    }
}
#else
TEST(TextPictures, NotBuilt) { GTEST_SKIP() << "the text fonts are not part of this build"; }
#endif

}  // namespace

}  // namespace quorrel
