// Angular arcs: the circle walk filtered by each point's direction.
#include <cmath>

#include "tests/support/reference/reference_renderer.h"
#include "tests/support/reference/reference_midpoint_walk.h"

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
}  // namespace

// The midpoint walk of draw_circle; each of the eight candidates is written
// when atan2(dy, dx), lifted into [0, 2pi), lies within [lo, hi] inclusive.
// Offsets convert to double exactly, and a zero offset is +0, so the point
// straight left is at pi and the point straight right at 0.
void ReferenceRenderer::arc_piece(int32_t cx, int32_t cy, int32_t r, int32_t a, int32_t b, bool color) {
    const double lo = static_cast<double>(a) * kPi / 180.0;
    const double hi = static_cast<double>(b) * kPi / 180.0;
    auto candidate = [&](int64_t dx, int64_t dy) {
        double theta = std::atan2(static_cast<double>(dy), static_cast<double>(dx));
        if (theta < 0) theta += kTwoPi;
        if (lo <= theta && theta <= hi) plot(cx + dx, cy + dy, color);
    };
    quorrel_reference_detail::midpoint_walk(r, [&](int64_t x, int64_t y) {
        candidate(x, y);
        candidate(y, x);
        candidate(-y, x);
        candidate(-x, y);
        candidate(-x, -y);
        candidate(-y, -x);
        candidate(y, -x);
        candidate(x, -y);
    });
}

// Start and end reduce into 0..359; a start past the end wraps through 0 as
// the pieces [s, 360] and [0, e], 360 kept as it stands.
void ReferenceRenderer::draw_arc(int32_t cx, int32_t cy, int32_t r, int32_t start_angle, int32_t end_angle,
                                 bool color) {
    const int32_t s = reduce_degrees(start_angle);
    const int32_t e = reduce_degrees(end_angle);
    if (s <= e) {
        arc_piece(cx, cy, r, s, e, color);
    } else {
        arc_piece(cx, cy, r, s, 360, color);
        arc_piece(cx, cy, r, 0, e, color);
    }
}

}  // namespace quorrel
