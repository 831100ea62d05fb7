// Filled rounded rectangles: the rows of draw_rounded_rectangle's outline
// filled from end to end, solid or shaded.
#include <algorithm>

#include <quorrel/renderer/low_level_renderer.h>
#include "renderer/detail/canvas.h"
#include "renderer/detail/round_geometry.h"

namespace quorrel {

namespace {

// The outline's radius clamp and side tests, then its rows filled.
template <class Target>
void filled_rounded(int32_t x, int32_t y, int32_t w, int32_t h, int32_t r, const detail::WritableArea& b,
                    Target&& target) {
    const int32_t m = std::min(w, h);
    if (r > m / 2) r = m / 2;
    if (r < 0) r = 0;
    detail::rounded_hull_rows(x, y, int64_t{x} + w - 1, int64_t{y} + h - 1, r, 2 * int64_t{r} < w, 2 * int64_t{r} < h,
                              b, target);
}

}  // namespace

void LowLevelRenderer::draw_filled_rounded_rectangle(int32_t x, int32_t y, int32_t w, int32_t h, int32_t r,
                                                     bool color) {
    const detail::Canvas c(*this);
    filled_rounded(x, y, w, h, r, c.area(), c.solid_rows(color));
}

void LowLevelRenderer::draw_filled_rounded_rectangle(int32_t x, int32_t y, int32_t w, int32_t h, int32_t r,
                                                     const Shade& shade) {
    const detail::Canvas c(*this);
    filled_rounded(x, y, w, h, r, c.area(), c.shade_rows(shade));
}

}  // namespace quorrel
