// How a packed raster looks as a picture: enlargement, the colours of lit
// pixels (ink) and unlit ones (paper)
// and an optional pixel grid. The emulator's window and the headless pictures
// both go through here, so the same frame in the same look is the same pixels.
// Window-free and without libpng; works for any raster size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace quorrel {

// Colours are 0xRRGGBBAA. The default is the plain panel as the host shows
// it: one white or black pixel per panel pixel, no grid.
struct PanelLook {
    int32_t zoom = 1;                  // picture pixels per panel pixel, each way (nearest neighbour)
    uint32_t ink = 0xFFFFFFFF;         // a lit pixel (a 1 bit)
    uint32_t paper = 0x000000FF;       // an unlit pixel (a 0 bit)
    bool grid = false;                 // with zoom 2 or more: each block's last column and
    uint32_t grid_color = 0x808080FF;  // row drawn in grid_color

    // Zoom below 1 counts as 1, and above 8 as 8: a 400 x 300 panel then
    // needs at most a 3200 x 2400 window, which every texture can hold.
    constexpr int32_t effective_zoom() const { return zoom < 1 ? 1 : zoom > 8 ? 8 : zoom; }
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

// The grid rule: each panel pixel becomes a zoom x zoom block, and with the
// grid (at zoom 2 or more; at zoom 1 it would hide every pixel) the last
// column and last row of every block are drawn in grid_color. The grid
// recolours rather than adds pixels, so the picture of a width x height raster
// is always (width * zoom) x (height * zoom) and the block of panel pixel
// (x, y) starts at (x * zoom, y * zoom). A width or height of 0 or less gives
// an empty picture.

// Picture pixels along one side of `panel_pixels` panel pixels.
int32_t picture_extent(int32_t panel_pixels, const PanelLook& look);
// Bytes of the RGBA picture of a width x height raster.
std::size_t rgba_size(int32_t width, int32_t height, const PanelLook& look);

// Writes rgba_size(width, height, look) bytes of RGBA into `out`, rows top to
// bottom, 4 bytes a pixel (red, green, blue, alpha). Allocates nothing, so
// the emulator can call it on every refresh into one buffer.
void to_rgba_into(const uint8_t* raster, int32_t width, int32_t height, const PanelLook& look, uint8_t* out);

// An RGBA picture, rows top to bottom, 4 bytes a pixel: red, green, blue, alpha.
struct PanelImage {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> rgba;

    uint32_t pixel(int32_t x, int32_t y) const;  // 0xRRGGBBAA
};

// to_rgba_into, into a picture of its own.
PanelImage to_rgba(const uint8_t* raster, int32_t width, int32_t height, const PanelLook& look = kPlainLook);

}  // namespace quorrel
