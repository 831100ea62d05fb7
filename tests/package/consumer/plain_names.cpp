// Code written before the namespace: the old include paths and plain names
// still compile and draw.
#include <fonts/fonts.h>
#include <renderer/low_level_renderer.h>

#include <cstdint>

int draw_with_plain_names() {
    uint8_t raster[(16 * 8 + 7) / 8] = {};
    LowLevelRenderer r(raster, 16, 8);
    r.set_font(font_5x5);
    r.draw_line(0, 7, 15, 7, true);
    return r.get_pixel(15, 7) ? 0 : 1;
}
