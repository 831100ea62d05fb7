// The emulated panel: its fixed size and the framebuffer the host draws into.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr int32_t kPanelWidth = 400;
inline constexpr int32_t kPanelHeight = 300;
inline constexpr std::size_t kPanelPixels = 120000;      // 400 x 300
inline constexpr std::size_t kPanelRasterBytes = 15000;  // one bit per pixel
inline constexpr std::size_t kPanelRgbaBytes = 480000;   // four bytes per pixel

// The framebuffer: a packed 400 x 300 raster, zero when the program starts.
extern uint8_t bit_buffer[kPanelRasterBytes];
