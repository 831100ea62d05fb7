// The screen of the oled_buttons example: four settings on a 128 x 64 OLED,
// moved through and changed with five buttons. This file and its .cpp are
// the code that runs on the board (oled_buttons_firmware.cpp) and on the
// desktop (oled_buttons_desktop.cpp) alike: portable, no heap, no library
// calls beyond the renderer.
#pragma once

#include <cstdint>

#include <quorrel/renderer/low_level_renderer.h>

namespace quorrel::oled_buttons {

inline constexpr int32_t kWidth = 128;
inline constexpr int32_t kHeight = 64;
inline constexpr int32_t kItems = 4;
inline constexpr int32_t kMaxLevel = 10;

enum class Press : uint8_t { up, down, left, right, select };

struct State {
    int32_t selected = 0;
    int32_t levels[kItems] = {3, 7, 5, 10};
    bool inverted = false;  // select flips the whole screen
    int32_t presses = 0;
};

// Up and down move the bar (stopping at the ends), left and right change the
// selected level within 0..kMaxLevel, select inverts the screen.
State apply(State s, Press p);

// The whole screen for `s`, every pixel written.
void draw(LowLevelRenderer& r, const State& s);

}  // namespace quorrel::oled_buttons
