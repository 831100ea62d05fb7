// Angular arcs: the circle walk filtered by each point's direction.
#include <cmath>

#include <quorrel/renderer/low_level_renderer.h>
#include "renderer/detail/midpoint_walk.h"
#include "renderer/detail/canvas.h"
#include "renderer/detail/spans.h"

namespace quorrel {

namespace {
constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;

// Remainder with the sign of the dividend, then lifted into 0..359.
int32_t reduce_degrees(int32_t angle) {
    int32_t a = angle % 360;
    if (a < 0) a += 360;
    return a;
}

// The midpoint walk of draw_circle; each of the eight candidates is written
// when atan2(dy, dx), lifted into [0, 2pi), lies within [lo, hi] inclusive.
// Offsets convert to double exactly, and a zero offset is +0, so the point
// straight left is at pi and the point straight right at 0.
//
// Candidate k of a step lies in octant [45k, 45(k + 1)] degrees. Off the axes
// and the diagonal (0 < y < x) its true direction is strictly inside the
// octant, at least atan(1 / 2^32) (about 2^-32 rad) from either end for any
// 32-bit radius, while atan2, the lift and the bounds err by about 1e-15. So
// for those points an octant wholly within [a, b] is drawn and one meeting it
// at most at an end is skipped with the same result as atan2; only octants
// with a bound strictly inside, and the axis and diagonal points, ask atan2.
void arc_piece(const detail::Canvas& c, int32_t cx, int32_t cy, int32_t r, int32_t a, int32_t b, bool color) {
    const double lo = static_cast<double>(a) * kPi / 180.0;
    const double hi = static_cast<double>(b) * kPi / 180.0;
    unsigned drawn = 0;   // octants wholly within [a, b]
    unsigned tested = 0;  // octants with a bound strictly inside
    for (int32_t k = 0; k < 8; ++k) {
        const int32_t first = 45 * k, end = 45 * (k + 1);
        if (a <= first && end <= b)
            drawn |= 1u << k;
        else if (!(end <= a || first >= b))
            tested |= 1u << k;
    }
    // The walk stays within r of the centre; when that square is writable
    // no point needs the bounds-and-clip test.
    // Otherwise each point takes the two range checks of the writable area.
    const bool visible = r >= 0 && c.box_visible(int64_t{cx} - r, int64_t{cy} - r, int64_t{cx} + r, int64_t{cy} + r);
    const detail::WritableArea v = c.area();
    if (v.empty()) return;
    const detail::AreaWriter area = c.writer(v);
    auto write = [&](int64_t dx, int64_t dy) {
        if (visible)
            area.bit((cy + dy) * area.width + cx + dx, color);
        else
            area.put(cx + dx, cy + dy, color);
    };
    auto candidate = [&](int64_t dx, int64_t dy) {
        double theta = std::atan2(static_cast<double>(dy), static_cast<double>(dx));
        if (theta < 0) theta += kTwoPi;
        if (lo <= theta && theta <= hi) write(dx, dy);
    };
    detail::midpoint_walk(r, [&](int64_t x, int64_t y) QUORREL_ALWAYS_INLINE {
        const int64_t pts[8][2] = {{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}};
        const bool interior = y != 0 && x != y;
        for (unsigned k = 0; k < 8; ++k) {
            if (!interior || (tested >> k) & 1)
                candidate(pts[k][0], pts[k][1]);
            else if ((drawn >> k) & 1)
                write(pts[k][0], pts[k][1]);
        }
    });
}

// Start and end reduce into 0..359; a start past the end wraps through 0 as
// the pieces [s, 360] and [0, e], 360 kept as it stands.
}  // namespace

void LowLevelRenderer::draw_arc(int32_t cx, int32_t cy, int32_t r, int32_t start_angle, int32_t end_angle, bool color) {
    const int32_t s = reduce_degrees(start_angle);
    const int32_t e = reduce_degrees(end_angle);
    const detail::Canvas c(*this);
    if (s <= e) {
        arc_piece(c, cx, cy, r, s, e, color);
    } else {
        arc_piece(c, cx, cy, r, s, 360, color);
        arc_piece(c, cx, cy, r, 0, e, color);
    }
}

}  // namespace quorrel
