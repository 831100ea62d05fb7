// Ellipse outlines (two-region midpoint walk) and filled ellipses.
#include "renderer/low_level_renderer.h"
#include "renderer/spans.h"

namespace {
// Products of squares of 32-bit radii reach 2^125; 128-bit keeps every radius
// exact. Within the documented ranges (|r| <= 46340 for the outline,
// (rx + 1) * ry <= 32767 for the fill) this gives the 64- and 32-bit values.
__extension__ typedef __int128 wide;
}  // namespace

// Region one walks from (0, ry) while the outline is no steeper than 45
// degrees, region two from (rx, 0) while it is at least that steep; each point
// is mirrored into four quadrants. Negative radii keep their sign in the start
// points and the factors 1 - 2r, so they are drawn as the steps give.
void LowLevelRenderer::draw_ellipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, bool color) {
    if (rx == 0 && ry == 0) {
        plot(cx, cy, color);
        return;
    }
    const wide a2 = wide{rx} * rx;
    const wide b2 = wide{ry} * ry;
    const wide fa2 = 4 * a2;
    const wide fb2 = 4 * b2;
    // The writable area is tested once per point as two unsigned range
    // checks: exactly the points plot() would accept.
    const Window v = window();
    if (v.x0 >= v.x1 || v.y0 >= v.y1) return;
    const quorrel_detail::Area area{buffer, width, v.x0, v.y0, v.x1, v.y1};
    auto four = [&](int64_t x, int64_t y) {
        area.put(cx + x, cy + y, color);
        area.put(cx - x, cy + y, color);
        area.put(cx + x, cy - y, color);
        area.put(cx - x, cy - y, color);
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
void LowLevelRenderer::draw_filled_ellipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, bool color) {
    const wide hh = wide{ry} * ry;
    const wide ww = wide{rx} * rx;
    const wide hhww = hh * ww;
    int64_t x0 = rx;
    int64_t dx = 0;
    line(int64_t{cx} - rx, cy, int64_t{cx} + rx, cy, color);
    // Rows are written as clipped runs (as line() writes one row). The search must
    // still visit every row in order, since each row starts from the last;
    // but once both rows of the pair lie beyond the writable rows, every
    // later pair does too, and the walk can stop.
    const Window v = window();
    uint8_t* const bits = buffer;
    const int64_t w = width, bytes = byte_size();
    for (int64_t y = 1; y <= ry; ++y) {
        if (cy - y < v.y0 && cy + y >= v.y1) break;
        int64_t x1 = x0 - (dx - 1);
        while (x1 > 0) {
            if (wide{x1} * x1 * hh + wide{y} * y * ww <= hhww) break;
            --x1;
        }
        dx = x0 - x1;
        x0 = x1;
        if (cy - y >= v.y0 && cy - y < v.y1)
            quorrel_detail::fill_row(bits, bytes, (cy - y) * w, v.x0, v.x1, cx - x0, cx + x0, color);
        if (cy + y >= v.y0 && cy + y < v.y1)
            quorrel_detail::fill_row(bits, bytes, (cy + y) * w, v.x0, v.x1, cx - x0, cx + x0, color);
    }
}
