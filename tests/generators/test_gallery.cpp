// The committed gallery pictures are exactly what the gallery cases draw
// today; after a change in drawing, rebuild them with the `gallery` target.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <quorrel/headless/headless.h>
#include <quorrel/panel/panel_look.h>
#include "scripts/generators/gallery_cases.h"

namespace quorrel {

namespace {

TEST(Gallery, CommittedPicturesMatchTheCases) {
    std::set<std::string_view> names;
    for (const GalleryCase& c : gallery_cases()) {
        EXPECT_TRUE(names.insert(c.name).second) << "two cases named " << c.name;
        const std::string path = std::string(QUORREL_SOURCE_DIR "/docs/gallery/") + std::string(c.name) + ".png";
        const auto committed = read_png_file(path);
        ASSERT_TRUE(committed) << path << " is missing: build the gallery target";
        const PackedRaster raster = render_gallery_case(c);
        const PanelImage drawn = to_rgba(raster.bits.data(), raster.width, raster.height, kGalleryLook);
        EXPECT_EQ(committed->width, drawn.width) << c.name;
        EXPECT_EQ(committed->height, drawn.height) << c.name;
        EXPECT_TRUE(committed->rgba == drawn.rgba) << path << " is out of date: build the gallery target";
    }
}

}  // namespace

}  // namespace quorrel
