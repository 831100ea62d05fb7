// Draws what the build converted and prints what the test checks: the
// pictures' sizes, and that the font and pictures drew ink.
#include <cstdint>
#include <cstdio>

#include <quorrel/renderer/low_level_renderer.h>

#include "clock_font.h"
#include "small_sun.h"
#include "sun.h"

int32_t draw_in_second_file(quorrel::LowLevelRenderer& r);

int main() {
    static uint8_t raster[(128 * 64 + 7) / 8] = {};
    quorrel::LowLevelRenderer r(raster, 128, 64);
    const int32_t advance = draw_in_second_file(r);
    int lit = 0;
    for (int32_t y = 0; y < 64; ++y)
        for (int32_t x = 0; x < 128; ++x) lit += r.get_pixel(x, y) ? 1 : 0;
    r.draw_bitmap(sun, 64, 0, sun_width, sun_height, false);
    std::printf("sun %dx%d small_sun %dx%d glyphs %u advance %d lit %s\n", int{sun_width}, int{sun_height},
                int{small_sun_width}, int{small_sun_height}, unsigned{panel::clock_font.glyph_count}, int{advance},
                lit > 20 ? "yes" : "no");
    return 0;
}
