// The built-in 400 x 300 picture, a packed raster: its lines are unlit (0
// bits) on a lit ground (1 bits), so the plain look shows dark lines on
// white. Lit and unlit: docs/architecture.md#polarity.
#pragma once

#include <cstdint>

namespace quorrel {

inline constexpr int32_t kGirlAtDeskWidth = 400;
inline constexpr int32_t kGirlAtDeskHeight = 300;

extern const uint8_t girl_at_desk[15000];

}  // namespace quorrel
