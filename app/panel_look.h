// How a packed raster looks as a picture: enlargement, ink and paper colours,
// and an optional grid between panel pixels. Window-free; works for any size.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// Colours are 0xRRGGBBAA.
struct PanelLook {
    int32_t zoom = 1;             // screen pixels per panel pixel, each way; kept within 1..32
    uint32_t ink = 0xFFFFFFFF;    // a 1 bit
    uint32_t paper = 0x000000FF;  // a 0 bit
    bool grid = false;            // a one-pixel line between neighbouring panel pixels
    uint32_t grid_color = 0x404040FF;
};

// The host's own look: white ink on black, one pixel per pixel.
inline constexpr PanelLook kPlainLook{};
// Reflective e-paper: dark grey ink on light grey paper.
inline constexpr PanelLook kEpaperLook{1, 0x383838FF, 0xD6D6CEFF, false, 0xC4C4BCFF};
// A blue OLED: blue ink on black.
inline constexpr PanelLook kOledLook{1, 0x3C9CFFFF, 0x000000FF, false, 0x202020FF};

struct NamedLook {
    std::string_view name;
    PanelLook look;
};
// "plain", "epaper" and "oled", in that order.
std::span<const NamedLook> panel_looks();
std::optional<PanelLook> find_panel_look(std::string_view name);

// An RGBA picture, rows top to bottom, 4 bytes a pixel: red, green, blue, alpha.
struct PanelImage {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> rgba;

    uint32_t pixel(int32_t x, int32_t y) const;  // 0xRRGGBBAA
};

// Each panel pixel becomes a zoom x zoom block (nearest neighbour). Without
// the grid the picture is (width * zoom) x (height * zoom); with it a line
// separates neighbouring blocks, adding width - 1 columns and height - 1 rows:
// (width * zoom + width - 1) x (height * zoom + height - 1), and the block of
// panel pixel (x, y) starts at (x * (zoom + 1), y * (zoom + 1)). There is no
// line around the outside. A width or height of 0 or less gives an empty picture.
PanelImage to_rgba(const uint8_t* raster, int32_t width, int32_t height, const PanelLook& look = kPlainLook);
