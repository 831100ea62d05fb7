// Ellipse outlines (two-region midpoint walk) and filled ellipses.
#include "renderer/detail/wide_math.h"
#include "tests/support/reference/reference_renderer.h"

namespace quorrel {

namespace {
// Products of squares of 32-bit radii reach 2^125; 128-bit keeps every radius
// exact. Within the documented ranges (|r| <= 46340 for the outline,
// (rx + 1) * ry <= 32767 for the fill) this gives the 64- and 32-bit values.
using wide = detail::i128;
}  // namespace

// Region one walks from (0, ry) while the outline is no steeper than 45
// degrees, region two from (rx, 0) while it is at least that steep; each point
// is mirrored into four quadrants. Negative radii keep their sign in the start
// points and the factors 1 - 2r, so they are drawn as the steps give.
void ReferenceRenderer::draw_ellipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, bool color) {
    if (rx == 0 && ry == 0) {
        plot(cx, cy, color);
        return;
    }
    const wide a2 = wide{rx} * rx;
    const wide b2 = wide{ry} * ry;
    const wide fa2 = 4 * a2;
    const wide fb2 = 4 * b2;
    auto four = [&](int64_t x, int64_t y) {
        plot(cx + x, cy + y, color);
        plot(cx - x, cy + y, color);
        plot(cx + x, cy - y, color);
        plot(cx - x, cy - y, color);
    };

    int64_t x = 0;
    int64_t y = ry;
    wide sigma = 2 * b2 + a2 * (1 - 2 * wide{ry});
    while (b2 * x <= a2 * y) {
        four(x, y);
        if (sigma >= 0) {
            sigma += fa2 * (1 - wide{y});
            --y;
        }
        sigma += b2 * (4 * wide{x} + 6);
        ++x;
    }

    x = rx;
    y = 0;
    sigma = 2 * a2 + b2 * (1 - 2 * wide{rx});
    while (a2 * y <= b2 * x) {
        four(x, y);
        if (sigma >= 0) {
            sigma += fb2 * (1 - wide{x});
            --x;
        }
        sigma += a2 * (4 * wide{y} + 6);
        ++y;
    }
}

// The centre row, then the rows cy - y and cy + y for y = 1 .. ry. Each row's
// half-width is searched downward from the last one less its last change plus
// one, stopping at the first x1 with x1^2 ry^2 + y^2 rx^2 <= rx^2 ry^2, or at 0
// untested; so the search never scans from rx on every row.
void ReferenceRenderer::draw_filled_ellipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, bool color) {
    const wide hh = wide{ry} * ry;
    const wide ww = wide{rx} * rx;
    const wide hhww = hh * ww;
    int64_t x0 = rx;
    int64_t dx = 0;
    line(int64_t{cx} - rx, cy, int64_t{cx} + rx, cy, color);
    for (int64_t y = 1; y <= ry; ++y) {
        int64_t x1 = x0 - (dx - 1);
        while (x1 > 0) {
            if (wide{x1} * x1 * hh + wide{y} * y * ww <= hhww) break;
            --x1;
        }
        dx = x0 - x1;
        x0 = x1;
        line(cx - x0, cy - y, cx + x0, cy - y, color);
        line(cx - x0, cy + y, cx + x0, cy + y, color);
    }
}

}  // namespace quorrel
