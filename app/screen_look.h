// How the panel's pixels appear in the emulator's window: size, colours and grid.
#pragma once

#include <cstddef>
#include <cstdint>

#include "app/panel.h"

struct Rgb {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    bool operator==(const Rgb&) const = default;
};

// The default look is the plain panel: one white or black screen pixel per
// panel pixel.
struct ScreenLook {
    int32_t zoom = 1;               // screen pixels per panel pixel, each way (nearest neighbour)
    Rgb ink{255, 255, 255};         // 1 bits
    Rgb paper{0, 0, 0};             // 0 bits
    bool grid = false;              // with zoom 2 or more: each panel pixel's last screen
    Rgb grid_color{128, 128, 128};  // column and row drawn in grid_color

    // Zoom below 1 counts as 1, and above 8 as 8 (a 3200 x 2400 window).
    int32_t effective_zoom() const { return zoom < 1 ? 1 : zoom > 8 ? 8 : zoom; }
    int32_t width() const { return kPanelWidth * effective_zoom(); }
    int32_t height() const { return kPanelHeight * effective_zoom(); }
    std::size_t rgba_bytes() const {
        return static_cast<std::size_t>(width()) * static_cast<std::size_t>(height()) * 4;
    }
};

// Converts a packed 400 x 300 raster (15000 bytes) into look.rgba_bytes()
// bytes of opaque RGBA, rows top to bottom, allocating nothing.
void convert_raster_to_screen(const uint8_t* raster, const ScreenLook& look, uint8_t* rgba);
