// quorrel/panel/panel.h alone reaches every part of the panel library.
#include <quorrel/panel/panel.h>

#include <gtest/gtest.h>

namespace quorrel {

namespace {

TEST(PanelUmbrella, ReachesEveryHeader) {
    const PanelGeometry mounted{kPanelWidth, kPanelHeight, 90};  // mount.h, default_panel.h
    EXPECT_EQ(mounted.shown_width(), 300);
    EXPECT_TRUE(inverted_refresh(8, kInvertEvery));  // refresh_schedule.h
    PackedRaster raster(8, 1);                       // packed_raster.h
    raster.set(0, 0, true);
    EpaperPanel panel(8, 1, kInstantParameters);  // epaper_model.h
    panel.full_refresh(raster.bits.data());
    EXPECT_EQ(panel.shown_levels(0)[0], 255);
    EXPECT_EQ(clean_levels(raster).level(0, 0), 255);                                   // grey_image.h
    EXPECT_EQ(to_rgba(raster.bits.data(), 8, 1, kPlainLook).pixel(0, 0), 0xFFFFFFFFu);  // panel_look.h
}

}  // namespace

}  // namespace quorrel
