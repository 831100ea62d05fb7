/*
 * Clears the whole banner first, then draws a rounded border, a lit disc with an unlit circle in
 * it, and text over a line.
 */
#include "examples/oled_buttons/oled_banner_screen.h"

#include <quorrel/fonts/fonts.h>

namespace quorrel::oled_banner {

void draw(LowLevelRenderer& r) {
    r.draw_filled_rectangle(0, 0, kWidth, kHeight, false);
    r.draw_rounded_rectangle(0, 0, kWidth, kHeight, 4, true);
    r.draw_filled_circle(8, 7, 4, true);
    r.draw_circle(8, 7, 2, false);
    r.set_font(font_5x5);
    r.draw_string(16, 5, "QUORREL 811", 1);
    r.draw_line(16, 12, 84, 12, true);
}

}  // namespace quorrel::oled_banner
