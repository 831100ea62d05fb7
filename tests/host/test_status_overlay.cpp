// The window's status strip: rows of its own below the panel's picture, so
// every panel pixel stays visible, holding the status text in amber on dark;
// and which points of the window's picture are the panel's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <quorrel/fonts/fonts.h>
#include "host/detail/status_overlay.h"
#include "host/detail/window_picture.h"
#include "tests/support/raster_art.h"

namespace quorrel {

namespace {

constexpr int32_t kW = 40, kH = 6;
const std::string kStatus = "full refresh 3000 ms";

// A 40 x 6 panel whose bottom row is a pattern of its own (every third
// pixel lit), so that a strip laid over it would show.
struct PanelRaster : TestRaster {
    PanelRaster() : TestRaster(kW, kH) {
        r.draw_rectangle(1, 0, 10, 4, true);
        for (int32_t x = 0; x < kW; x += 3) r.set_pixel(x, kH - 1, true);
    }
};

// The strip's rows as art: '#' text, '.' background, '?' anything else.
std::string strip_art(const PanelImage& picture, int32_t top) {
    std::string art;
    for (int32_t y = top; y < picture.height; ++y) {
        for (int32_t x = 0; x < picture.width; ++x) {
            const uint32_t p = picture.pixel(x, y);
            art += p == kOverlayText ? '#' : p == kOverlayBackground ? '.' : '?';
        }
        art += '\n';
    }
    return art;
}

class StatusStrip : public ::testing::TestWithParam<int32_t> {};

TEST_P(StatusStrip, KeepsEveryPanelRowAndHoldsTheTextBelow) {
    const int32_t zoom = GetParam();
    PanelLook look = kEpaperLook;
    look.grid = true;
    const PanelImage before = shown_picture(PanelRaster().bytes.data(), {kW, kH, 0}, zoom, look);
    PanelImage window = before;
    add_status_strip(window, kStatus, zoom);

    ASSERT_EQ(window.width, kW * zoom);
    ASSERT_EQ(window.height, kH * zoom + overlay_rows(zoom));
    EXPECT_TRUE(std::equal(before.rgba.begin(), before.rgba.end(), window.rgba.begin()))
        << "the panel's picture is unchanged above the strip";
    // The panel's bottom row itself, block by block (its first picture row
    // is clear of the grid).
    const PanelRaster raster;
    for (int32_t x = 0; x < kW; ++x)
        EXPECT_EQ(window.pixel(x * zoom, (kH - 1) * zoom), raster.get(x, kH - 1) ? look.ink : look.paper) << x;

    // The strip holds the text as the renderer draws it, inset by its margin.
    const int32_t scale = zoom >= 3 ? 2 : 1;
    TestRaster text(window.width, overlay_rows(zoom));
    text.r.set_font(font_BMplain);
    text.r.draw_string_scaled(2 * scale, scale, kStatus.c_str(), scale, 0);
    EXPECT_GT(text.count_on(), 20) << "some of the text fits";
    const std::string actual = strip_art(window, kH * zoom);
    EXPECT_EQ(actual, text.art()) << side_by_side(text.art(), actual);
}

INSTANTIATE_TEST_SUITE_P(Zooms, StatusStrip, ::testing::Values(1, 2, 3, 4),
                         [](const auto& zoom) { return "Zoom" + std::to_string(zoom.param); });

TEST(StatusStripAlone, AnEmptyLineKeepsTheStripEmptyAndTheSameSize) {
    PanelImage with_text = to_rgba(PanelRaster().bytes.data(), kW, kH, kEpaperLook);
    PanelImage empty = with_text;
    add_status_strip(with_text, kStatus, 1);
    add_status_strip(empty, "", 1);
    ASSERT_EQ(empty.height, with_text.height);
    std::string blank;
    for (int32_t y = 0; y < overlay_rows(1); ++y) blank += std::string(kW, '.') + "\n";
    EXPECT_EQ(strip_art(empty, kH), blank);
}

// Picture points (in window picture pixels) on and off the panel's part:
// the strip starts right below its last row, at every mounting.
struct Probe {
    PanelGeometry geometry;
    int32_t zoom;
    PicturePoint at;
    bool on_panel;
};

TEST(StatusStripAlone, OnlyThePanelsPartOfThePictureIsThePanel) {
    const Probe probes[] = {
        {{96, 48, 0}, 2, {0, 0}, true},
        {{96, 48, 0}, 2, {191.9, 95.9}, true},
        {{96, 48, 0}, 2, {10, 96}, false},
        {{96, 48, 0}, 2, {10, 105.5}, false},
        {{96, 48, 0}, 2, {192, 10}, false},
        {{96, 48, 0}, 2, {-0.5, 10}, false},
        {{296, 128, 90}, 2, {255.5, 591.5}, true},
        {{296, 128, 90}, 2, {256.5, 5}, false},
        {{296, 128, 90}, 2, {5, 592.5}, false},
        {{8, 4, 0}, 0, {7.5, 3.5}, true},
        {{8, 4, 0}, 0, {7.5, 4.5}, false},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(on_panel_picture(p.geometry, p.zoom, p.at), p.on_panel)
            << p.geometry.width << " x " << p.geometry.height << " at " << p.geometry.rotation << ", zoom " << p.zoom
            << ": (" << p.at.x << ", " << p.at.y << ")";
}

}  // namespace

}  // namespace quorrel
