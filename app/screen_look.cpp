// Panel pixels to screen pixels, zoomed, coloured and optionally gridded.
#include "app/screen_look.h"

// Enlarges the fixed-size panel raster into opaque window pixels, taking each screen pixel's panel
// pixel by dividing its position by the zoom. `rgba` must have room for look.rgba_bytes() bytes,
// as the loops fill exactly that many.
void convert_raster_to_screen(const uint8_t* raster, const ScreenLook& look, uint8_t* rgba) {
    const int32_t zoom = look.effective_zoom();
    // Without the zoom test, zoom 1 would paint every pixel in grid_color.
    const bool grid = look.grid && zoom >= 2;
    uint8_t* out = rgba;
    for (int32_t sy = 0; sy < look.height(); ++sy) {
        const int32_t y = sy / zoom;
        const bool grid_row = grid && sy % zoom == zoom - 1;
        for (int32_t sx = 0; sx < look.width(); ++sx) {
            const int32_t x = sx / zoom;
            const std::size_t j = static_cast<std::size_t>(y) * kPanelWidth + static_cast<std::size_t>(x);
            const bool on = (raster[j / 8] >> (7 - j % 8)) & 1;
            const bool grid_pixel = grid_row || (grid && sx % zoom == zoom - 1);
            const Rgb& c = grid_pixel ? look.grid_color : on ? look.ink : look.paper;
            out[0] = c.red;
            out[1] = c.green;
            out[2] = c.blue;
            out[3] = 255;
            out += 4;
        }
    }
}
