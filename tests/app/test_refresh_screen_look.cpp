// Panel pixels in the window: zoom, ink and paper colours, and the grid.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/screen_look.h"

namespace {

// Converts a raster once, in the constructor, and lets a test read the result by screen
// coordinate. The buffer starts out filled with 0x55, so a pixel that the conversion leaves
// untouched shows alpha 0x55 and fails the check for 255 in at().
struct Screen {
    ScreenLook look;
    std::vector<uint8_t> rgba;

    Screen(const ScreenLook& l, const std::vector<uint8_t>& raster) : look(l), rgba(l.rgba_bytes(), 0x55) {
        convert_raster_to_screen(raster.data(), look, rgba.data());
    }
    Rgb at(int32_t sx, int32_t sy) const {
        // Four bytes per pixel, rows from the top. At zoom 3 the width is 1200, so (4, 3) starts
        // at byte (3 * 1200 + 4) * 4 = 14416.
        const size_t i = (static_cast<size_t>(sy) * static_cast<size_t>(look.width()) + static_cast<size_t>(sx)) * 4;
        EXPECT_EQ(rgba[i + 3], 255) << sx << "," << sy;
        return Rgb{rgba[i], rgba[i + 1], rgba[i + 2]};
    }
};

// Pixels (1, 0) and (399, 299) on, all others off.
std::vector<uint8_t> two_pixel_raster() {
    std::vector<uint8_t> raster(kPanelRasterBytes, 0);
    // Eight pixels to a byte, leftmost in the highest bit: 0x40 is the second pixel of row 0. A
    // row takes 50 bytes, so byte 299 * 50 + 49 = 14999 ends the raster and its lowest bit is
    // column 399.
    raster[0] = 0x40;
    raster[14999] = 0x01;
    return raster;
}

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kAmber{255, 176, 0};
constexpr Rgb kDark{20, 12, 0};
constexpr Rgb kLine{60, 60, 60};

TEST(ScreenLook, DefaultIsOneWhiteOrBlackPixelPerPanelPixel) {
    const ScreenLook look;
    EXPECT_EQ(look.width(), 400);
    EXPECT_EQ(look.height(), 300);
    EXPECT_EQ(look.rgba_bytes(), kPanelRgbaBytes);
    Screen s(look, two_pixel_raster());
    EXPECT_EQ(s.at(1, 0), kWhite);
    EXPECT_EQ(s.at(399, 299), kWhite);
    EXPECT_EQ(s.at(0, 0), kBlack);
    EXPECT_EQ(s.at(2, 0), kBlack);
}

TEST(ScreenLook, ZoomRepeatsEachPixelAsABlockInTheChosenColours) {
    ScreenLook look;
    look.zoom = 3;
    look.ink = kAmber;
    look.paper = kDark;
    EXPECT_EQ(look.width(), 1200);
    EXPECT_EQ(look.height(), 900);
    Screen s(look, two_pixel_raster());
    for (int32_t dy = 0; dy < 3; ++dy) {
        for (int32_t dx = 0; dx < 3; ++dx) {
            EXPECT_EQ(s.at(3 + dx, dy), kAmber) << dx << "," << dy;
            // The last panel pixel's block starts at 399 * 3 = 1197 and 299 * 3 = 897.
            EXPECT_EQ(s.at(1197 + dx, 897 + dy), kAmber) << dx << "," << dy;
            EXPECT_EQ(s.at(dx, dy), kDark) << dx << "," << dy;
            EXPECT_EQ(s.at(6 + dx, dy), kDark) << dx << "," << dy;
        }
    }
    EXPECT_EQ(s.at(4, 3), kDark);  // the row below the lit pixel
}

TEST(ScreenLook, GridTakesTheLastColumnAndRowOfEachBlock) {
    ScreenLook look;
    look.zoom = 4;
    look.grid = true;
    look.grid_color = kLine;
    Screen s(look, two_pixel_raster());
    // Panel pixel (1, 0) covers screen columns 4..7 and rows 0..3.
    for (int32_t d = 0; d < 3; ++d) {
        EXPECT_EQ(s.at(4 + d, 0), kWhite);
        EXPECT_EQ(s.at(7, d), kLine);
        EXPECT_EQ(s.at(4 + d, 3), kLine);
    }
    EXPECT_EQ(s.at(7, 3), kLine);
    EXPECT_EQ(s.at(0, 0), kBlack);
    EXPECT_EQ(s.at(1599, 1199), kLine);
    EXPECT_EQ(s.at(1598, 1198), kWhite);
}

TEST(ScreenLook, ZoomIsKeptInRangeAndAGridNeedsRoom) {
    struct Case {
        int32_t zoom;
        int32_t effective;
    };
    // Zoom is clamped to 1 to 8, and the size follows the clamped value: 1000000 gives a width of
    // 3200.
    for (const Case c : {Case{-3, 1}, Case{0, 1}, Case{1, 1}, Case{8, 8}, Case{9, 8}, Case{1000000, 8}}) {
        ScreenLook look;
        look.zoom = c.zoom;
        EXPECT_EQ(look.effective_zoom(), c.effective) << "zoom " << c.zoom;
        EXPECT_EQ(look.width(), 400 * c.effective) << "zoom " << c.zoom;
    }
    ScreenLook look;
    look.grid = true;  // at zoom 1 a grid would hide every pixel
    Screen s(look, two_pixel_raster());
    EXPECT_EQ(s.at(1, 0), kWhite);
    EXPECT_EQ(s.at(0, 0), kBlack);
}

}  // namespace
