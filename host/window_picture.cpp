// Turning and enlarging a panel picture.
#include "host/detail/window_picture.h"

#include <cstring>

#include <quorrel/renderer/packed_layout.h>

namespace quorrel {

// out must not be the same object as panel, because it is resized and overwritten while panel is
// still being read.
void compose_window_picture(const PanelImage& panel, const PanelGeometry& geometry, int32_t zoom, const PanelLook& look,
                            PanelImage& out) {
    const int32_t z = zoom < 1 ? 1 : zoom;
    // At zoom 1 the line would cover each pixel completely, so the grid needs at least 2.
    const bool grid = look.grid && z >= 2;
    const int32_t sw = geometry.shown_width(), sh = geometry.shown_height();
    out.width = sw * z;
    out.height = sh * z;
    const std::size_t row_bytes = static_cast<std::size_t>(out.width) * 4;
    out.rgba.resize(row_bytes * static_cast<std::size_t>(out.height));
    const uint8_t line[4] = {static_cast<uint8_t>(look.grid_color >> 24), static_cast<uint8_t>(look.grid_color >> 16),
                             static_cast<uint8_t>(look.grid_color >> 8), static_cast<uint8_t>(look.grid_color)};
    for (int32_t sy = 0; sy < sh; ++sy) {
        uint8_t* first = out.rgba.data() + static_cast<std::size_t>(sy) * static_cast<std::size_t>(z) * row_bytes;
        uint8_t* p = first;
        for (int32_t sx = 0; sx < sw; ++sx) {
            // Walks the picture as shown and looks up the raster pixel behind each position, which
            // is why the index below uses the panel's own width and not sw.
            const PanelPoint r = geometry.to_raster({sx, sy});
            const uint8_t* colour = &panel.rgba[(static_cast<std::size_t>(r.y) * static_cast<std::size_t>(panel.width) +
                                                 static_cast<std::size_t>(r.x)) *
                                                4];
            // With the grid on and z = 4, columns 0 to 2 of a block take the pixel's colour and
            // column 3 the line.
            for (int32_t k = 0; k < z; ++k, p += 4) std::memcpy(p, grid && k == z - 1 ? line : colour, 4);
        }
        // The other rows of the block copy the first, except a grid row.
        for (int32_t k = 1; k < z; ++k) {
            uint8_t* row = first + static_cast<std::size_t>(k) * row_bytes;
            if (grid && k == z - 1)
                for (std::size_t i = 0; i < row_bytes; i += 4) std::memcpy(row + i, line, 4);
            else
                std::memcpy(row, first, row_bytes);
        }
    }
}

// Uses the same lower limit on zoom as compose_window_picture. The far edges are outside: 200
// shown columns at zoom 3 accept x = 599.5 but not 600.
bool on_panel_picture(const PanelGeometry& geometry, int32_t zoom, PicturePoint at) {
    const double z = zoom < 1 ? 1.0 : static_cast<double>(zoom);
    return at.x >= 0 && at.y >= 0 && at.x < geometry.shown_width() * z && at.y < geometry.shown_height() * z;
}

PanelImage shown_picture(const uint8_t* raster, const PanelGeometry& geometry, int32_t zoom, const PanelLook& look) {
    // The colouring step gets zoom 1 and no grid, since compose_window_picture does the enlarging
    // and draws the grid from the original look.
    PanelLook flat = look;
    flat.zoom = 1;
    flat.grid = false;
    PanelImage picture;
    compose_window_picture(to_rgba(raster, geometry.width, geometry.height, flat), geometry, zoom, look, picture);
    return picture;
}

// Loops over raster positions, not shown ones, so each pixel of the raster is written once
// whatever the turn. The raster must already have room for width x height bits.
void draw_shown_into_raster(const PackedRaster& shown, const PanelGeometry& geometry, uint8_t* raster) {
    for (int32_t y = 0; y < geometry.height; ++y)
        for (int32_t x = 0; x < geometry.width; ++x) {
            const PanelPoint s = geometry.to_shown({x, y});
            packed::set_bit(raster, packed::bit_index(x, y, geometry.width), shown.get(s.x, s.y));
        }
}

}  // namespace quorrel
