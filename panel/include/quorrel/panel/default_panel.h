// The panel the host emulates unless told otherwise: 400 x 300, one bit per
// pixel, written as the fixed counts the host works with.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quorrel {

inline constexpr int32_t kPanelWidth = 400;
inline constexpr int32_t kPanelHeight = 300;
inline constexpr std::size_t kPanelPixels = 120000;      // 400 x 300
inline constexpr std::size_t kPanelRasterBytes = 15000;  // one bit per pixel
inline constexpr std::size_t kPanelRgbaBytes = 480000;   // four bytes per pixel

}  // namespace quorrel
