// Circle outlines, discs, corner arcs and rounded rectangles.
#include <algorithm>

#include "tests/support/reference/reference_renderer.h"
#include "tests/support/reference/reference_midpoint_walk.h"

namespace quorrel {

using quorrel_reference_detail::midpoint_walk;

// Eight mirrored points per step; axis and diagonal points are written twice.
void ReferenceRenderer::draw_circle(int32_t cx, int32_t cy, int32_t r, bool color) {
    midpoint_walk(r, [&](int64_t x, int64_t y) {
        plot(cx + x, cy + y, color);
        plot(cx + y, cy + x, color);
        plot(cx - y, cy + x, color);
        plot(cx - x, cy + y, color);
        plot(cx - x, cy - y, color);
        plot(cx - y, cy - x, color);
        plot(cx + y, cy - x, color);
        plot(cx + x, cy - y, color);
    });
}

// Every point of the bounding square with dx^2 + dy^2 <= r^2, rows top down.
// The squares are 64-bit, so the test is exact for every radius.
void ReferenceRenderer::draw_filled_circle(int32_t cx, int32_t cy, int32_t r, bool color) {
    const int64_t rr = int64_t{r} * r;
    for (int64_t dy = -int64_t{r}; dy <= r; ++dy)
        for (int64_t dx = -int64_t{r}; dx <= r; ++dx)
            if (dx * dx + dy * dy <= rr) plot(cx + dx, cy + dy, color);
}

// Two of draw_circle's eight points per step: 0 bottom-right, 1 top-right,
// 2 top-left, 3 bottom-left. Any other quadrant walks and writes nothing.
void ReferenceRenderer::corner_arc(int64_t cx, int64_t cy, int32_t r, int32_t quadrant, bool color) {
    midpoint_walk(r, [&](int64_t x, int64_t y) {
        switch (quadrant) {
            case 0:
                plot(cx + x, cy + y, color);
                plot(cx + y, cy + x, color);
                break;
            case 1:
                plot(cx + x, cy - y, color);
                plot(cx + y, cy - x, color);
                break;
            case 2:
                plot(cx - x, cy - y, color);
                plot(cx - y, cy - x, color);
                break;
            case 3:
                plot(cx - x, cy + y, color);
                plot(cx - y, cy + x, color);
                break;
            default:
                break;
        }
    });
}

void ReferenceRenderer::draw_corner_arc(int32_t cx, int32_t cy, int32_t r, int32_t quadrant, bool color) {
    corner_arc(cx, cy, r, quadrant, color);
}

// Radius clamped to min(w, h) / 2 (truncated), then to at least 0. A side is
// drawn only while 2r is below its length; the arcs end on the sides' ends.
void ReferenceRenderer::draw_rounded_rectangle(int32_t x, int32_t y, int32_t w, int32_t h, int32_t r, bool color) {
    const int32_t m = std::min(w, h);
    if (r > m / 2) r = m / 2;
    if (r < 0) r = 0;
    const int64_t left = x;
    const int64_t top = y;
    const int64_t right = int64_t{x} + w - 1;
    const int64_t bottom = int64_t{y} + h - 1;
    if (2 * int64_t{r} < w) {
        line(left + r, top, right - r, top, color);
        line(left + r, bottom, right - r, bottom, color);
    }
    if (2 * int64_t{r} < h) {
        line(left, top + r, left, bottom - r, color);
        line(right, top + r, right, bottom - r, color);
    }
    if (r >= 1) {
        corner_arc(left + r, top + r, r, 2, color);
        corner_arc(right - r, top + r, r, 1, color);
        corner_arc(left + r, bottom - r, r, 3, color);
        corner_arc(right - r, bottom - r, r, 0, color);
    }
}

}  // namespace quorrel
