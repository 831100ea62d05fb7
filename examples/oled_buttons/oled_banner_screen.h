// The smaller firmware example's screen: a 96 x 16 banner for the
// LM3S811EVB's OLED (no buttons on that board), the same source on the
// board (oled_banner_firmware.cpp) and on the desktop (oled_buttons --screen banner).
#pragma once

#include <quorrel/renderer/low_level_renderer.h>

namespace quorrel::oled_banner {

inline constexpr int32_t kWidth = 96;
inline constexpr int32_t kHeight = 16;

void draw(LowLevelRenderer& r);

}  // namespace quorrel::oled_banner
