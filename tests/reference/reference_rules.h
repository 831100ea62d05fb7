// The pixel rules of the added shapes, written as direct tests of one pixel
// offset, for the straightforward reference. Products that could pass 128
// bits are decided before they are formed.
#pragma once

#include <cmath>
#include <cstdint>

namespace quorrel_reference_detail {

__extension__ typedef __int128 i128;
__extension__ typedef unsigned __int128 u128;

inline i128 abs_wide(i128 v) { return v < 0 ? -v : v; }

// 4 a^2 <= k for 0 <= k < 2^127; a of 2^63 or more already fails.
inline bool four_squared_at_most(i128 a, u128 k) {
    const i128 m = abs_wide(a);
    if (m >= (i128{1} << 63)) return false;
    return 4 * static_cast<u128>(m) * static_cast<u128>(m) <= k;
}

// lo2 < 2 rho <= hi2 for the offset (dx, dy); lo2 < 0 has no inner bound.
inline bool in_band(i128 dx, i128 dy, int64_t lo2, int64_t hi2) {
    if (hi2 < 0) return false;
    if (abs_wide(dx) > hi2 || abs_wide(dy) > hi2) return false;
    const i128 d4 = 4 * (dx * dx + dy * dy);
    return d4 <= i128{hi2} * hi2 && (lo2 < 0 || d4 > i128{lo2} * lo2);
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

// Within w / 2 of the segment a-b (round) or of its rectangle lengthened by
// w / 2 (square), for the pixel p: squared distances against w^2 / 4.
inline bool near_segment(i128 px, i128 py, i128 ax, i128 ay, i128 bx, i128 by, int64_t w, bool round) {
    if (w <= 0) return false;
    const i128 dx = bx - ax, dy = by - ay, ux = px - ax, uy = py - ay;
    const i128 l2 = dx * dx + dy * dy;
    const u128 ww = static_cast<u128>(i128{w} * w);
    if (l2 == 0) {
        if (round) return four_squared_at_most(ux, ww) && four_squared_at_most(uy, ww) && 4 * (ux * ux + uy * uy) <= i128{w} * w;
        return 2 * abs_wide(ux) <= w && 2 * abs_wide(uy) <= w;
    }
    const i128 dot = ux * dx + uy * dy, cross = ux * dy - uy * dx;
    const u128 wl = ww * static_cast<u128>(l2);  // w^2 L^2, below 2^127
    if (round) {
        if (dot <= 0) return four_squared_at_most(ux, ww) && four_squared_at_most(uy, ww) && 4 * (ux * ux + uy * uy) <= i128{w} * w;
        if (dot >= l2) {
            const i128 vx = px - bx, vy = py - by;
            return four_squared_at_most(vx, ww) && four_squared_at_most(vy, ww) && 4 * (vx * vx + vy * vy) <= i128{w} * w;
        }
        return four_squared_at_most(cross, wl);
    }
    return four_squared_at_most(cross, wl) && (dot >= 0 || four_squared_at_most(dot, wl)) &&
           (dot <= l2 || four_squared_at_most(dot - l2, wl));
}

// Inside or on the ellipse with half-axes a / s, b / s (a, b >= 0), an axis
// of 0 flattening it to a segment.
inline bool in_ellipse(i128 x, i128 y, int64_t a, int64_t b, int64_t s) {
    if (a < 0 || b < 0) return false;
    const i128 sx = s * x, sy = s * y;
    if (abs_wide(sx) > a || abs_wide(sy) > b) return false;
    return sx * sx * b * b + sy * sy * a * a <= i128{a} * a * b * b;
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
