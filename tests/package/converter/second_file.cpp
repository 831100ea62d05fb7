// A second file including the generated headers: one program, one copy.
#include <quorrel/renderer/low_level_renderer.h>

#include "clock_font.h"
#include "small_sun.h"

int32_t draw_in_second_file(quorrel::LowLevelRenderer& r) {
    r.draw_bitmap(small_sun, 0, 0, small_sun_width, small_sun_height, false);
    return r.draw_text(0, 40, "10:00", panel::clock_font);
}
