// Properties that every shape primitive must keep, checked over one drawing.
//
// A Shape draws one fixed shape translated by (dx, dy) in the given colour.
// Each check draws it a few ways and compares the rasters byte for byte.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include <quorrel/renderer/low_level_renderer.h>

namespace quorrel {

using Shape = std::function<void(LowLevelRenderer& r, int32_t dx, int32_t dy, bool color)>;

// Drawing under the clip rectangle equals drawing without one, masked by it.
::testing::AssertionResult ClipEqualsMask(int32_t w, int32_t h, ClipRect clip, const Shape& shape);

// On a w x h raster the shape sets exactly the (ox, oy) window of the same
// shape drawn on a larger raster, translated by (ox, oy): nothing is clipped
// in advance, however far the shape reaches past the small raster's edges.
::testing::AssertionResult MatchesWindowOfLargerRaster(int32_t w, int32_t h, int32_t ox, int32_t oy,
                                                       const Shape& shape);

// Colour false on an all-ones raster clears exactly the pixels that colour
// true sets on an all-zeros one.
::testing::AssertionResult ColorFalseIsComplement(int32_t w, int32_t h, const Shape& shape);

}  // namespace quorrel
