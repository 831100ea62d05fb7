// A consumer of the library: draws a line and checks that its pixels are lit.
#include <cstdint>
#include <cstdio>

#include "fonts/fonts.h"
#include "renderer/low_level_renderer.h"
#ifdef CONSUMER_WITH_HOST
#include "app/emulator.h"
#include "app/headless.h"
#endif

int main(int argc, char** argv) {
    uint8_t raster[(40 * 10 + 7) / 8] = {};
    LowLevelRenderer r(raster, 40, 10);
    r.draw_line(0, 3, 39, 3, true);
    r.set_font(font_SUPERDIG);
    r.draw_string(0, 0, "ok", 1);
    const int32_t i = 3 * 40 + 17;
    const bool lit = (raster[i / 8] >> (7 - i % 8)) & 1;
#ifdef CONSUMER_WITH_HOST
    // Linked, not run: the window needs a display.
    if (argc > 1) return run_emulator({}, [](LowLevelRenderer& lr, const FrameInfo&) { lr.draw_line(0, 0, 9, 9, true); });
    if (!render_demo_frame(8).get(0, 0)) return std::puts("headless frame not inverted"), 1;
#endif
    (void)argc, (void)argv;
    if (!lit) return std::puts("pixel (17, 3) is not lit"), 1;
    std::puts("consumer ok");
    return 0;
}
