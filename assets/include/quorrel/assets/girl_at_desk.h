// The built-in 400 x 300 picture, a packed raster: 0 bits are ink, 1 bits paper.
#pragma once

#include <cstdint>

namespace quorrel {

inline constexpr int32_t kGirlAtDeskWidth = 400;
inline constexpr int32_t kGirlAtDeskHeight = 300;

extern const uint8_t girl_at_desk[15000];

}  // namespace quorrel
