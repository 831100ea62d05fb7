// Raster to RGBA with enlargement and grid.
#include "app/panel_look.h"

#include <array>
#include <cstddef>

namespace {

constexpr std::array<NamedLook, 3> kLooks{{
    {"plain", kPlainLook},
    {"epaper", kEpaperLook},
    {"oled", kOledLook},
}};

void put(uint8_t* p, uint32_t rgba) {
    p[0] = static_cast<uint8_t>(rgba >> 24);
    p[1] = static_cast<uint8_t>(rgba >> 16);
    p[2] = static_cast<uint8_t>(rgba >> 8);
    p[3] = static_cast<uint8_t>(rgba);
}

}  // namespace

std::span<const NamedLook> panel_looks() { return kLooks; }

std::optional<PanelLook> find_panel_look(std::string_view name) {
    for (const NamedLook& l : kLooks)
        if (l.name == name) return l.look;
    return std::nullopt;
}

uint32_t PanelImage::pixel(int32_t x, int32_t y) const {
    const uint8_t* p = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 | p[3];
}

PanelImage to_rgba(const uint8_t* raster, int32_t width, int32_t height, const PanelLook& look) {
    PanelImage image;
    if (width <= 0 || height <= 0) return image;
    // The cap keeps a 400 x 300 panel's picture far below 32-bit sizes.
    const int32_t zoom = look.zoom < 1 ? 1 : look.zoom > 32 ? 32 : look.zoom;
    const int32_t gap = look.grid ? 1 : 0;
    const int32_t step = zoom + gap;  // from one block to the next
    image.width = width * step - gap;
    image.height = height * step - gap;
    image.rgba.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
    for (int32_t sy = 0; sy < image.height; ++sy) {
        const int32_t y = sy / step;
        const bool row_line = sy % step == zoom;
        for (int32_t sx = 0; sx < image.width; ++sx) {
            const int32_t x = sx / step;
            uint32_t colour = look.grid_color;
            if (!row_line && sx % step != zoom) {
                const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
                colour = (raster[i / 8] >> (7 - i % 8)) & 1 ? look.ink : look.paper;
            }
            put(&image.rgba[(static_cast<std::size_t>(sy) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(sx)) * 4], colour);
        }
    }
    return image;
}
