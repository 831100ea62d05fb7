// Filled rectangles, circles and ellipses in a shade: their rows through the
// pattern run writer. The round ones share the band and ellipse geometry of
// rings and thick strokes, whose rules give the same rows.
#include <algorithm>

#include <quorrel/renderer/low_level_renderer.h>
#include "renderer/detail/canvas.h"
#include "renderer/detail/round_geometry.h"

namespace quorrel {

// Rows y .. y + h - 1 of columns x .. x + w - 1 (either order), as the solid
// call: h <= 0 draws nothing.
void LowLevelRenderer::draw_filled_rectangle(int32_t x, int32_t y, int32_t w, int32_t h, const Shade& shade) {
    const detail::Canvas c(*this);
    if (h <= 0) return;
    const auto b = c.area();
    const auto target = c.shade_rows(shade);
    const int64_t xe = int64_t{x} + w - 1, ye = int64_t{y} + h - 1;
    for (int64_t row = std::max<int64_t>(y, b.y0), last = std::min(ye, b.y1 - 1); row <= last; ++row)
        target(row, x, xe);
}

// dx^2 + dy^2 <= r^2 is the band 4 rho^2 <= 4 r^2 with no hole.
void LowLevelRenderer::draw_filled_circle(int32_t cx, int32_t cy, int32_t r, const Shade& shade) {
    const detail::Canvas c(*this);
    if (r >= 0) detail::band_rows(cx, cy, 4 * detail::i128{r} * r, 0, c.area(), c.shade_rows(shade));
}

// Row y's half-width is the largest x with x^2 ry^2 + y^2 rx^2 <= rx^2 ry^2,
// the rule of the solid call's search, found directly.
void LowLevelRenderer::draw_filled_ellipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, const Shade& shade) {
    const detail::Canvas c(*this);
    const int64_t a = rx < 0 ? -int64_t{rx} : rx;
    const auto b = c.area();
    const auto target = c.shade_rows(shade);
    if (ry < 0) {
        if (cy >= b.y0 && cy < b.y1) target(cy, cx - a, cx + a);
        return;
    }
    detail::ellipse_rows(cx, cy, a, ry, 0, 0, 1, false, b, target);
}

}  // namespace quorrel
