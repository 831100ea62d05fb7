// Panel pixels in the window: zoom, ink and paper colours, and the grid,
// written into the caller's buffer as the emulator does on every refresh.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include <quorrel/panel/default_panel.h>
#include <quorrel/panel/panel_look.h>
#include <quorrel/renderer/packed_layout.h>

namespace quorrel {

namespace {

struct Screen {
    PanelLook look;
    std::vector<uint8_t> rgba;

    // The buffer gets exactly rgba_size bytes, prefilled with 0x55, so that a pixel the conversion
    // leaves out cannot pass for one of the colours below.
    Screen(const PanelLook& l, const std::vector<uint8_t>& raster)
        : look(l), rgba(rgba_size(kPanelWidth, kPanelHeight, l), 0x55) {
        to_rgba_into(raster.data(), kPanelWidth, kPanelHeight, look, rgba.data());
    }
    uint32_t at(int32_t sx, int32_t sy) const {
        // The row length is the picture's width, not the panel's: at zoom 3, at(3, 1) starts at
        // byte (1 * 1200 + 3) * 4 = 4812.
        const size_t i = (static_cast<size_t>(sy) * static_cast<size_t>(picture_extent(kPanelWidth, look)) +
                          static_cast<size_t>(sx)) *
                         4;
        return static_cast<uint32_t>(rgba[i]) << 24 | static_cast<uint32_t>(rgba[i + 1]) << 16 |
               static_cast<uint32_t>(rgba[i + 2]) << 8 | rgba[i + 3];
    }
};

// Pixels (1, 0) and (399, 299) on, all others off.
std::vector<uint8_t> two_pixel_raster() {
    std::vector<uint8_t> raster(kPanelRasterBytes, 0);
    raster[0] = 0x40;
    raster[14999] = 0x01;
    return raster;
}

// Colours are 0xRRGGBBAA, the order in which at() joins the four bytes.
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kBlack = 0x000000FF;
constexpr uint32_t kAmber = 0xFFB000FF;
constexpr uint32_t kDark = 0x140C00FF;
constexpr uint32_t kLine = 0x3C3C3CFF;

TEST(PanelLookOnScreen, DefaultIsOneWhiteOrBlackPixelPerPanelPixel) {
    const PanelLook look;
    EXPECT_EQ(picture_extent(kPanelWidth, look), 400);
    EXPECT_EQ(picture_extent(kPanelHeight, look), 300);
    EXPECT_EQ(rgba_size(kPanelWidth, kPanelHeight, look), kPanelRgbaBytes);
    Screen s(look, two_pixel_raster());
    EXPECT_EQ(s.at(1, 0), kWhite);
    EXPECT_EQ(s.at(399, 299), kWhite);
    EXPECT_EQ(s.at(0, 0), kBlack);
    EXPECT_EQ(s.at(2, 0), kBlack);
    // Every byte written, every pixel opaque.
    for (size_t i = 3; i < s.rgba.size(); i += 4) ASSERT_EQ(s.rgba[i], 255) << i;
}

TEST(PanelLookOnScreen, ZoomRepeatsEachPixelAsABlockInTheChosenColours) {
    PanelLook look;
    look.zoom = 3;
    look.ink = kAmber;
    look.paper = kDark;
    EXPECT_EQ(picture_extent(kPanelWidth, look), 1200);
    EXPECT_EQ(picture_extent(kPanelHeight, look), 900);
    Screen s(look, two_pixel_raster());
    for (int32_t dy = 0; dy < 3; ++dy) {
        for (int32_t dx = 0; dx < 3; ++dx) {
            EXPECT_EQ(s.at(3 + dx, dy), kAmber) << dx << "," << dy;
            // Panel pixel (399, 299) starts at 399 * 3 = 1197 and 299 * 3 = 897, so its block ends
            // in the picture's last column and row.
            EXPECT_EQ(s.at(1197 + dx, 897 + dy), kAmber) << dx << "," << dy;
            // The unlit neighbours on both sides, panel columns 0 and 2, must not pick up ink from
            // the lit block.
            EXPECT_EQ(s.at(dx, dy), kDark) << dx << "," << dy;
            EXPECT_EQ(s.at(6 + dx, dy), kDark) << dx << "," << dy;
        }
    }
    EXPECT_EQ(s.at(4, 3), kDark);  // the row below the lit pixel
}

TEST(PanelLookOnScreen, GridTakesTheLastColumnAndRowOfEachBlock) {
    PanelLook look;
    look.zoom = 4;
    look.grid = true;
    look.grid_color = kLine;
    EXPECT_EQ(picture_extent(kPanelWidth, look), 1600);  // the grid adds no pixels
    Screen s(look, two_pixel_raster());
    // Panel pixel (1, 0) covers screen columns 4..7 and rows 0..3.
    for (int32_t d = 0; d < 3; ++d) {
        // d stops at 2 because the fourth column and row are grid: columns 4 to 6 show ink, column
        // 7 and row 3 the line.
        EXPECT_EQ(s.at(4 + d, 0), kWhite);
        EXPECT_EQ(s.at(7, d), kLine);
        EXPECT_EQ(s.at(4 + d, 3), kLine);
    }
    EXPECT_EQ(s.at(7, 3), kLine);
    EXPECT_EQ(s.at(0, 0), kBlack);
    // The last pixel of the picture is grid; one step up and left lies inside the block of panel
    // pixel (399, 299), which is on.
    EXPECT_EQ(s.at(1599, 1199), kLine);
    EXPECT_EQ(s.at(1598, 1198), kWhite);
}

TEST(PanelLookOnScreen, ZoomIsKeptInRangeAndAGridNeedsRoom) {
    struct Case {
        int32_t zoom;
        int32_t effective;
    };
    // A zoom out of range is moved to the nearest limit, 1 or 8, not rejected, so even a million
    // gives a width of 400 * 8 = 3200.
    for (const Case c : {Case{-3, 1}, Case{0, 1}, Case{1, 1}, Case{8, 8}, Case{9, 8}, Case{1000000, 8}}) {
        PanelLook look;
        look.zoom = c.zoom;
        EXPECT_EQ(look.effective_zoom(), c.effective) << "zoom " << c.zoom;
        EXPECT_EQ(picture_extent(kPanelWidth, look), 400 * c.effective) << "zoom " << c.zoom;
    }
    PanelLook look;
    look.grid = true;  // at zoom 1 a grid would hide every pixel
    Screen s(look, two_pixel_raster());
    EXPECT_EQ(s.at(1, 0), kWhite);
    EXPECT_EQ(s.at(0, 0), kBlack);
}

TEST(PanelLookOnScreen, WritesExactlyItsSizeAndNothingPastIt) {
    PanelLook look;
    look.zoom = 2;
    look.grid = true;
    const std::vector<uint8_t> raster = two_pixel_raster();
    const size_t size = rgba_size(kPanelWidth, kPanelHeight, look);
    // Sixteen guard bytes follow the 800 * 600 * 4 = 1920000 that the conversion may write; a
    // change in one of them marks an overrun.
    std::vector<uint8_t> rgba(size + 16, 0x55);
    to_rgba_into(raster.data(), kPanelWidth, kPanelHeight, look, rgba.data());
    for (size_t i = size; i < rgba.size(); ++i) ASSERT_EQ(rgba[i], 0x55) << i;
}

TEST(PanelLookOnScreen, WindowAndHeadlessPictureAreTheSamePixels) {
    PanelLook look = kEpaperLook;
    look.zoom = 3;
    look.grid = true;
    const std::vector<uint8_t> raster = two_pixel_raster();
    Screen s(look, raster);
    // to_rgba returns a picture of its own, while Screen hands a buffer to to_rgba_into; both have
    // to give the same bytes.
    const PanelImage image = to_rgba(raster.data(), kPanelWidth, kPanelHeight, look);
    EXPECT_EQ(image.width, 1200);
    EXPECT_EQ(image.height, 900);
    EXPECT_TRUE(image.rgba == s.rgba);
}

// The conversion writes whole bytes through a table where it can; against
// the plain definition, pixel by pixel, on odd raster sizes whose rows do not
// start on byte boundaries, at every zoom, with and without the grid.
TEST(PanelLookOnScreen, MatchesThePixelByPixelDefinition) {
    // A fixed seed and a generator whose sequence the C++ standard defines give the same rasters
    // in each run, so a failure can be repeated.
    std::mt19937 rng(77);
    const std::pair<int32_t, int32_t> sizes[] = {{1, 1}, {3, 3}, {10, 3}, {37, 29}, {8, 2}, {13, 1}};
    for (auto [w, h] : sizes)
        for (int32_t zoom = 1; zoom <= 4; ++zoom)
            for (bool grid : {false, true}) {
                // Rounded up to whole bytes: 37 * 29 = 1073 pixels need 135. Spare bits in the
                // last byte are random too and must not affect the picture.
                std::vector<uint8_t> raster((static_cast<size_t>(w) * static_cast<size_t>(h) + 7) / 8);
                for (auto& b : raster) b = static_cast<uint8_t>(rng());
                const PanelLook look{zoom, kAmber, kDark, grid, kLine};
                const PanelImage image = to_rgba(raster.data(), w, h, look);
                ASSERT_EQ(image.width, w * zoom);
                ASSERT_EQ(image.height, h * zoom);
                for (int32_t sy = 0; sy < image.height; ++sy)
                    for (int32_t sx = 0; sx < image.width; ++sx) {
                        // Integer division leads back to the panel pixel: at zoom 3, picture
                        // column 7 belongs to panel column 2.
                        const bool on = packed::get_pixel(raster.data(), w, h, sx / zoom, sy / zoom);
                        // The zoom >= 2 test is needed because at zoom 1 the remainder 0 equals
                        // zoom - 1 for each pixel, and the whole picture would count as grid.
                        const bool line = grid && zoom >= 2 && (sx % zoom == zoom - 1 || sy % zoom == zoom - 1);
                        ASSERT_EQ(image.pixel(sx, sy), line ? kLine
                                                       : on ? kAmber
                                                            : kDark)
                            << w << " x " << h << " zoom " << zoom << " grid " << grid << " at " << sx << ", " << sy;
                    }
            }
}

}  // namespace

}  // namespace quorrel
