/*
 * Holds the settings screen's behaviour and its picture as two separate steps. A press goes
 * through apply, which returns a new state, and draw then paints that state from scratch. Neither
 * keeps anything between calls, so the same presses give the same picture wherever this runs.
 */
#include "examples/oled_buttons/oled_buttons_screen.h"

#include <quorrel/fonts/fonts.h>

namespace quorrel::oled_buttons {

namespace {

constexpr const char* kNames[kItems] = {"CONTRAST", "VOLUME", "SPEED", "LIGHT"};

// Decimal digits of 0 <= v < 10000 into out (5 bytes), NUL-terminated.
const char* decimal(int32_t v, char* out) {
    char digits[5];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + v % 10);
        // The do loop yields "0" for zero, and the limit of 4 digits leaves room for the NUL.
        // Digits come out lowest first: 407 is stored as 7, 0, 4 and reversed below.
        v /= 10;
    } while (v > 0 && n < 4);
    for (int i = 0; i < n; ++i) out[i] = digits[n - 1 - i];
    out[n] = '\0';
    return out;
}

int32_t clamp_level(int32_t v) { return v < 0 ? 0 : v > kMaxLevel ? kMaxLevel : v; }

}  // namespace

State apply(State s, Press p) {
    // Counts presses that change nothing too, such as up on the first item.
    ++s.presses;
    switch (p) {
        case Press::up:
            if (s.selected > 0) --s.selected;
            break;
        case Press::down:
            if (s.selected < kItems - 1) ++s.selected;
            break;
        case Press::left:
            s.levels[s.selected] = clamp_level(s.levels[s.selected] - 1);
            break;
        case Press::right:
            s.levels[s.selected] = clamp_level(s.levels[s.selected] + 1);
            break;
        case Press::select:
            s.inverted = !s.inverted;
            break;
    }
    return s;
}

void draw(LowLevelRenderer& r, const State& s) {
    r.draw_filled_rectangle(0, 0, kWidth, kHeight, false);
    r.set_font(font_5x5);
    r.set_text_color(true);
    r.draw_string(2, 1, "SETTINGS", 1);
    char count[5];
    r.draw_string(84, 1, decimal(s.presses % 10000, count), 1);
    r.draw_line(0, 9, kWidth - 1, 9, true);
    for (int32_t i = 0; i < kItems; ++i) {
        const int32_t y = 13 + i * 12;
        if (i == s.selected) r.draw_filled_triangle(1, y, 1, y + 6, 5, y + 3, true);
        r.draw_string(8, y + 1, kNames[i], 1);
        // The level as a bar of kMaxLevel cells, the filled part rounded.
        r.draw_rounded_rectangle(68, y, 58, 9, 3, true);
        // Level 10 gives a width of 54, x 70 to 123, inside the outline's 68 to 125. Level 0 is
        // skipped because the formula would still give 4 pixels.
        if (s.levels[i] > 0) r.draw_filled_rounded_rectangle(70, y + 2, 5 * s.levels[i] + 4, 5, 2, true);
    }
    r.draw_circle(120, 4, 3, s.inverted);
    // Has to be last, since it flips everything drawn so far.
    if (s.inverted) r.invert_buffer();
}

}  // namespace quorrel::oled_buttons
