// Raster to RGBA with enlargement and grid.
#include "app/panel_look.h"

#include <array>

namespace {

// Turns a packed 1-bit raster into an RGBA picture in a chosen look, and finds the built-in looks
// by name. to_rgba sizes the picture and allocates it, then to_rgba_into fills it, walking screen
// pixels and dividing by the zoom to find the panel pixel behind each. Both take their sizes from
// effective_zoom, so the buffer and the loops agree.
constexpr std::array<NamedLook, 3> kLooks{{
    {"plain", kPlainLook},
    {"epaper", kEpaperLook},
    {"oled", kOledLook},
}};

}  // namespace

std::span<const NamedLook> panel_looks() { return kLooks; }

std::optional<PanelLook> find_panel_look(std::string_view name) {
    // The name must match exactly, including case.
    for (const NamedLook& l : kLooks)
        if (l.name == name) return l.look;
    return std::nullopt;
}

int32_t picture_extent(int32_t panel_pixels, const PanelLook& look) {
    return panel_pixels <= 0 ? 0 : panel_pixels * look.effective_zoom();
}

std::size_t rgba_size(int32_t width, int32_t height, const PanelLook& look) {
    // Widened before multiplying, so the product is not formed in 32 bits. 400 x 300 at zoom 2
    // gives 800 * 600 * 4 = 1920000 bytes.
    return static_cast<std::size_t>(picture_extent(width, look)) * static_cast<std::size_t>(picture_extent(height, look)) * 4;
}

void to_rgba_into(const uint8_t* raster, int32_t width, int32_t height, const PanelLook& look, uint8_t* out) {
    if (width <= 0 || height <= 0) return;
    const int32_t zoom = look.effective_zoom();
    // At zoom 1 every pixel is the last of its block, so a grid would cover the whole picture.
    const bool grid = look.grid && zoom >= 2;
    const int32_t picture_width = width * zoom;
    const int32_t picture_height = height * zoom;
    for (int32_t sy = 0; sy < picture_height; ++sy) {
        const int32_t y = sy / zoom;
        // The grid takes the last row and column of each block and adds nothing to the size: at
        // zoom 4, screen rows 3, 7, 11 and so on are grid.
        const bool grid_row = grid && sy % zoom == zoom - 1;
        for (int32_t sx = 0; sx < picture_width; ++sx) {
            const int32_t x = sx / zoom;
            uint32_t colour = look.grid_color;
            if (!grid_row && !(grid && sx % zoom == zoom - 1)) {
                const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
                colour = (raster[i / 8] >> (7 - i % 8)) & 1 ? look.ink : look.paper;
            }
            out[0] = static_cast<uint8_t>(colour >> 24);
            out[1] = static_cast<uint8_t>(colour >> 16);
            out[2] = static_cast<uint8_t>(colour >> 8);
            out[3] = static_cast<uint8_t>(colour);
            out += 4;
        }
    }
}

uint32_t PanelImage::pixel(int32_t x, int32_t y) const {
    // x and y must lie inside the picture; they are not checked.
    const uint8_t* p = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 | p[3];
}

PanelImage to_rgba(const uint8_t* raster, int32_t width, int32_t height, const PanelLook& look) {
    PanelImage image;
    if (width <= 0 || height <= 0) return image;
    image.width = picture_extent(width, look);
    image.height = picture_extent(height, look);
    image.rgba.resize(rgba_size(width, height, look));
    to_rgba_into(raster, width, height, look, image.rgba.data());
    return image;
}
