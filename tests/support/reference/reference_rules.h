// The pixel rules of the added shapes, written as direct tests of one pixel
// offset, for the straightforward reference. Products that could pass 128
// bits are decided before they are formed.
#pragma once

#include <cmath>
#include <cstdint>

#include "renderer/detail/wide_math.h"

namespace quorrel {

namespace quorrel_reference_detail {

// The compiler's 128-bit integers where it has them, else the renderer's
// portable ones (held to the compiler's by the wide-math tests).
using i128 = detail::i128;
using u128 = detail::u128;

inline i128 abs_wide(i128 v) { return v < 0 ? -v : v; }

// 4 a^2 <= k for 0 <= k < 2^127; a of 2^63 or more already fails.
inline bool four_squared_at_most(i128 a, u128 k) {
    const i128 m = abs_wide(a);
    if (m >= (i128{1} << 63)) return false;
    return 4 * static_cast<u128>(m) * static_cast<u128>(m) <= k;
}

// 4 a^2 < k, likewise.
inline bool four_squared_below(i128 a, u128 k) {
    const i128 m = abs_wide(a);
    if (m >= (i128{1} << 63)) return false;
    return 4 * static_cast<u128>(m) * static_cast<u128>(m) < k;
}

// lo2 <= 2 rho < hi2 for the offset (dx, dy), rho its distance: 4 rho^2
// against the squared doubled bounds. lo2 <= 0 has no inner bound.
inline bool in_half_open_band(i128 dx, i128 dy, int64_t lo2, int64_t hi2) {
    if (hi2 <= 0 || abs_wide(dx) > hi2 || abs_wide(dy) > hi2) return false;
    const i128 d4 = 4 * (dx * dx + dy * dy);
    return d4 < i128{hi2} * hi2 && (lo2 <= 0 || d4 >= i128{lo2} * lo2);
}

// draw_arc's direction test, with its reduction of the angles; the centre
// belongs to every sector.
inline bool in_directions(int64_t dx, int64_t dy, int32_t start, int32_t end) {
    if (dx == 0 && dy == 0) return true;
    auto reduce = [](int32_t a) {
        int32_t r = a % 360;
        if (r < 0) r += 360;
        return r;
    };
    const double pi = 3.141592653589793;
    double theta = std::atan2(static_cast<double>(dy), static_cast<double>(dx));
    if (theta < 0) theta += 6.283185307179586;
    auto within = [&](int32_t a, int32_t b) {
        return static_cast<double>(a) * pi / 180.0 <= theta && theta <= static_cast<double>(b) * pi / 180.0;
    };
    const int32_t s = reduce(start), e = reduce(end);
    return s <= e ? within(s, e) : within(s, 360) || within(0, e);
}

// The thick line's rule for the pixel p, with c = (b - a) x (p - a) and
// t = (p - a) . (b - a), so s = c / L across and q = t / L along: every bound
// is squared against w^2 L^2 after its sign is settled.
inline bool near_segment(i128 px, i128 py, i128 ax, i128 ay, i128 bx, i128 by, int64_t w, bool round) {
    if (w <= 0) return false;
    const i128 dx = bx - ax, dy = by - ay, ux = px - ax, uy = py - ay;
    const i128 l2 = dx * dx + dy * dy;
    const u128 ww = static_cast<u128>(i128{w} * w);
    // 4 |v|^2 < w^2: nearer than w / 2 to the point at offset v.
    auto near_point = [&](i128 vx, i128 vy) {
        return four_squared_at_most(vx, ww) && four_squared_at_most(vy, ww) && 4 * (vx * vx + vy * vy) < i128{w} * w;
    };
    if (l2 == 0) {
        if (round) return near_point(ux, uy);
        return -w <= 2 * ux && 2 * ux < w && -w <= 2 * uy && 2 * uy < w;
    }
    const i128 c = dx * uy - dy * ux, t = ux * dx + uy * dy;
    const u128 wl = ww * static_cast<u128>(l2);  // w^2 L^2, below 2^127
    // -w L <= 2c < w L
    const bool across = c >= 0 ? four_squared_below(c, wl) : four_squared_at_most(c, wl);
    if (round) {
        if (across && t >= 0 && t <= l2) return true;
        return near_point(ux, uy) || near_point(px - bx, py - by);
    }
    // -w L <= 2t <= 2 L^2 + w L
    return across && (t >= 0 || four_squared_at_most(t, wl)) && (t <= l2 || four_squared_at_most(t - l2, wl));
}

// Inside the ellipse with half-axes a / s, b / s (a, b >= 0), or on it
// unless `strict`; an axis of 0 flattens it to a segment, which has no
// point strictly inside.
inline bool in_ellipse(i128 x, i128 y, int64_t a, int64_t b, int64_t s, bool strict) {
    if (a < 0 || b < 0) return false;
    const i128 sx = s * x, sy = s * y;
    if (abs_wide(sx) > a || abs_wide(sy) > b) return false;
    const i128 left = sx * sx * b * b + sy * sy * a * a, right = i128{a} * a * b * b;
    return strict ? left < right : left <= right;
}

// Inside the box left..right x top..bottom with disc corners of radius r.
inline bool in_rounded_box(int64_t px, int64_t py, int64_t left, int64_t top, int64_t right, int64_t bottom,
                           int64_t r) {
    if (px < left || px > right || py < top || py > bottom) return false;
    const int64_t cx = px < left + r ? left + r : px > right - r ? right - r : px;
    const int64_t cy = py < top + r ? top + r : py > bottom - r ? bottom - r : py;
    const i128 dx = px - cx, dy = py - cy;
    return dx * dx + dy * dy <= i128{r} * r;
}

}  // namespace quorrel_reference_detail

}  // namespace quorrel
