// Size probe: the flash a firmware pays for the drawing calls a small
// display needs, on a 128 x 64 raster with the built-in default font.
// Measured against probe_empty (the same startup and raster, no drawing)
// by scripts/size-probe.sh; built three ways by QUORREL_PROBE_SET.
#include <cstdint>

#include <quorrel/renderer/low_level_renderer.h>

namespace {
uint8_t raster[128 * 64 / 8];
constexpr uint8_t kIcon[] = {0x18, 0x3C, 0x7E, 0xFF, 0x18, 0x18, 0x18, 0x18};
}  // namespace

extern "C" void quorrel_firmware_main() {
    quorrel::LowLevelRenderer r(raster, 128, 64);
    r.draw_line(0, 0, 127, 63, true);
    r.draw_filled_rectangle(2, 2, 20, 10, true);
    r.draw_string(30, 2, "12:34", 1);
#if QUORREL_PROBE_SET >= 2
    r.draw_rectangle(0, 0, 128, 64, true);
    r.draw_rounded_rectangle(4, 20, 40, 20, 5, true);
    r.draw_circle(64, 32, 12, true);
    r.draw_filled_circle(100, 20, 8, true);
    r.draw_corner_arc(20, 50, 10, 2, true);
    r.draw_ellipse(64, 50, 20, 8, true);
    r.draw_filled_ellipse(100, 50, 10, 5, true);
    r.draw_filled_triangle(50, 10, 60, 20, 45, 25, true);
    r.draw_bitmap(kIcon, 110, 2, 8, 8, false);
#endif
#if QUORREL_PROBE_SET >= 3
    r.draw_arc(64, 32, 20, 30, 150, true);
#endif
}
