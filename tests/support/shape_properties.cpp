/*
 * Checks drawing rules by rendering one shape in two ways and comparing the rasters. Each check
 * builds the expected picture from an independent drawing, pixel by pixel or by inverting the
 * buffer, and hands both to RastersEqual, whose result it returns. Every raster is local to its
 * check, so no state passes between them.
 */
#include "tests/support/shape_properties.h"

#include "tests/support/raster_art.h"

namespace quorrel {

::testing::AssertionResult ClipEqualsMask(int32_t w, int32_t h, ClipRect clip, const Shape& shape) {
    TestRaster clipped(w, h);
    clipped.r.set_clip_rect(clip.x, clip.y, clip.w, clip.h);
    shape(clipped.r, 0, 0, true);
    TestRaster full(w, h);
    shape(full.r, 0, 0, true);
    TestRaster masked(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            // The far edges are summed in 64 bits, since clip.x + clip.w may not fit in 32.
            const bool inside = int64_t{x} >= clip.x && int64_t{x} < int64_t{clip.x} + clip.w && int64_t{y} >= clip.y &&
                                int64_t{y} < int64_t{clip.y} + clip.h;
            if (inside && full.get(x, y)) masked.r.set_pixel(x, y, true);
        }
    auto result = RastersEqual(masked, clipped);
    // The clip is added to a failure so that the message names the case.
    if (!result) result << " (clip " << clip.x << ", " << clip.y << ", " << clip.w << ", " << clip.h << ")";
    return result;
}

::testing::AssertionResult MatchesWindowOfLargerRaster(int32_t w, int32_t h, int32_t ox, int32_t oy,
                                                       const Shape& shape) {
    TestRaster small(w, h);
    shape(small.r, 0, 0, true);
    // The margin is added on both sides, so parts of the shape that the small raster cuts off have
    // room to be drawn here.
    TestRaster large(w + ox * 2, h + oy * 2);
    shape(large.r, ox, oy, true);
    TestRaster window(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            if (large.get(x + ox, y + oy)) window.r.set_pixel(x, y, true);
    return RastersEqual(window, small);
}

::testing::AssertionResult ColorFalseIsComplement(int32_t w, int32_t h, const Shape& shape) {
    TestRaster on(w, h, 0x00);
    shape(on.r, 0, 0, true);
    TestRaster off(w, h, 0xFF);
    shape(off.r, 0, 0, false);
    // Inverting turns the cleared pixels into set ones and the untouched ones into zeros, so the
    // result can be compared directly with the first raster.
    off.r.invert_buffer();
    return RastersEqual(on, off);
}

}  // namespace quorrel
