// Internal: the rows of the new round shapes (rings, sectors, thick circles,
// arcs and ellipses, rounded boxes), apart from any raster. Each generator
// visits only rows inside the bounds it is given and hands every run to
// row(y, xa, xb) with xa <= xb; overlapping runs on one row may both be
// handed over, and their union is the shape.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "renderer/detail/row_targets.h"
#include "renderer/detail/wide_math.h"

namespace quorrel {

namespace detail {

// Pixels whose offset (dx, dy) from (cx, cy) has 4 (dx^2 + dy^2) <= outer and
// not 4 (dx^2 + dy^2) < inner: distance bands in doubled units, so that
// half-pixel radii and widths stay exact (inner <= 0: no hole). On row dy the
// run reaches the largest h with 4 (h^2 + dy^2) <= outer; the hole, the
// largest with 4 (h^2 + dy^2) <= inner - 1.
// The band's rows in mirrored pairs cy - k, cy + k (the same half-widths),
// each pair's runs handed over together; rows off b are skipped.
template <class Row>
void band_rows(int64_t cx, int64_t cy, i128 outer, i128 inner, const WritableArea& b, Row&& row) {
    if (outer < 0 || b.empty()) return;
    const auto reach = static_cast<int64_t>(isqrt_wide(static_cast<u128>(outer / 4)));
    auto emit = [&](int64_t y, int64_t ho, int64_t hi) {
        if (hi < 0) {
            row(y, cx - ho, cx + ho);
        } else if (hi < ho) {
            row(y, cx - ho, cx - hi - 1);
            row(y, cx + hi + 1, cx + ho);
        }
    };
    if (outer < (i128{1} << 62)) {
        // Every square fits 64 bits. On row dy = +-k the run reaches the
        // largest h with h^2 <= O - k^2 (O = outer / 4, as 4 k^2 is a
        // multiple of 4) and the hole the largest with h^2 <= I - k^2
        // (I = (inner - 1) / 4, none when that is negative): both shrink as
        // k grows, so each steps down from the row before, no root per row.
        const int64_t O = static_cast<int64_t>(outer) >> 2;
        const int64_t I = inner >= 1 ? static_cast<int64_t>(inner - 1) >> 2 : -1;
        // Rows cy + k are writable for k in [b.y0 - cy, b.y1 - 1 - cy], rows
        // cy - k for k in [cy - b.y1 + 1, cy - b.y0]: the k >= 0 part of
        // their union is one range.
        // A range wholly below k = 0 is empty, and must not pull k0 down to 0
        // (a centre far above the raster would walk every row to it).
        int64_t k0 = INT64_MAX, k1 = -1;
        for (const auto& [lo, hi] : {std::pair{b.y0 - cy, b.y1 - 1 - cy}, std::pair{cy - b.y1 + 1, cy - b.y0}})
            if (hi >= 0 && hi >= lo) k0 = std::min(k0, std::max<int64_t>(lo, 0)), k1 = std::max(k1, hi);
        k1 = std::min(k1, reach);
        if (k0 > k1) return;
        int64_t ho = isqrt64(O - k0 * k0);
        int64_t hi = I - k0 * k0 >= 0 ? isqrt64(I - k0 * k0) : -1;
        for (int64_t k = k0; k <= k1; ++k) {
            const int64_t kk = k * k, ro = O - kk, ri = I - kk;
            // One step down is the rule near the centre; where a half-width
            // falls faster (near the band's ends) a root is cheaper than steps.
            if (ho * ho > ro) ho = (ho - 1) * (ho - 1) > ro ? isqrt64(ro) : ho - 1;
            if (hi >= 0 && hi * hi > ri) hi = ri < 0 ? -1 : (hi - 1) * (hi - 1) > ri ? isqrt64(ri) : hi - 1;
            const int64_t up = cy - k, down = cy + k;
            if (up >= b.y0 && up < b.y1) emit(up, ho, hi);
            if (k > 0 && down >= b.y0 && down < b.y1) emit(down, ho, hi);
        }
        return;
    }
    const int64_t first = std::max(cy - reach, b.y0), last = std::min(cy + reach, b.y1 - 1);
    for (int64_t y = first; y <= last; ++y) {
        const i128 q = 4 * i128{y - cy} * (y - cy);
        const int64_t ho = isqrt_or_none(floor_div(outer - q, 4));
        if (ho < 0) continue;
        emit(y, ho, inner - 1 >= q ? isqrt_or_none(floor_div(inner - 1 - q, 4)) : -1);
    }
}

// band_rows into the solid run writer. A band wholly inside the writable
// area (its bounding square) needs no clipping: each row's two runs go
// straight to the word writer, the colour fixed.
template <bool Color>
void visible_band_rows(int64_t cx, int64_t cy, int64_t O, int64_t I, int64_t reach, const SolidRows& t) {
    int64_t ho = isqrt64(O), hi = I >= 0 ? isqrt64(I) : -1;
    auto runs = [&](int64_t c) QUORREL_ALWAYS_INLINE {
        if (hi < 0) {
            short_run<Color>(t.buffer, t.bytes, c - ho, c + ho);
        } else if (hi < ho) {
            short_run<Color>(t.buffer, t.bytes, c - ho, c - hi - 1);
            short_run<Color>(t.buffer, t.bytes, c + hi + 1, c + ho);
        }
    };
    const int64_t centre = cy * t.width + cx;
    runs(centre);
    for (int64_t k = 1; k <= reach; ++k) {
        const int64_t kk = k * k, ro = O - kk, ri = I - kk;
        while (ho * ho > ro) --ho;
        while (hi >= 0 && hi * hi > ri) --hi;
        runs(centre - k * t.width);
        runs(centre + k * t.width);
    }
}
inline void solid_band_rows(int64_t cx, int64_t cy, i128 outer, i128 inner, const SolidRows& t) {
    const WritableArea& b = t.v;
    if (outer >= 0 && outer < (i128{1} << 62) && !b.empty()) {
        const int64_t O = static_cast<int64_t>(outer) >> 2;
        const int64_t I = inner >= 1 ? static_cast<int64_t>(inner - 1) >> 2 : -1;
        const int64_t reach = isqrt64(O);
        if (cx - reach >= b.x0 && cx + reach < b.x1 && cy - reach >= b.y0 && cy + reach < b.y1) {
            if (t.color)
                visible_band_rows<true>(cx, cy, O, I, reach, t);
            else
                visible_band_rows<false>(cx, cy, O, I, reach, t);
            return;
        }
    }
    band_rows(cx, cy, outer, inner, b, t);
}

// A distance band as band_rows takes it: lo2 <= 2 rho < hi2 (lo2 <= 0: no
// hole, hi2 <= 0: no pixel).
struct Band {
    i128 outer, inner;
};
inline Band half_open_band(int64_t lo2, int64_t hi2) {
    return {hi2 > 0 ? i128{hi2} * hi2 - 1 : -1, lo2 > 0 ? i128{lo2} * lo2 : 0};
}

// The largest h >= 0 with (s h)^2 b^2 + (s dy)^2 a^2 <= a^2 b^2 (strict: <),
// -1 when there is none; a, b >= 0 up to 2^31, s = 1 or 2. A half-axis of 0
// flattens the ellipse to its axis, which holds no point strictly inside.
inline int64_t ellipse_half_width(int64_t a, int64_t b, int64_t dy, int64_t s, bool strict) {
    const i128 sy = i128{s} * dy, bb = i128{b} * b;
    if (strict ? sy * sy >= bb : sy * sy > bb) return -1;
    if (b == 0) return a / s;
    const i128 num = i128{a} * a * (bb - sy * sy);
    if (strict && num <= 0) return -1;
    return static_cast<int64_t>(isqrt_wide(static_cast<u128>((strict ? num - 1 : num) / (i128{s} * s * bb))));
}

// Pixels inside the ellipse with half-axes a / s, b / s about (cx, cy), or on
// it unless `strict`; minus, when ia and ib are both positive, the pixels
// strictly inside the ellipse ia / s, ib / s.
template <class Row>
void ellipse_rows(int64_t cx, int64_t cy, int64_t a, int64_t b, int64_t ia, int64_t ib, int64_t s, bool strict,
                  const WritableArea& bounds, Row&& row) {
    if (a < 0 || b < 0 || bounds.empty()) return;
    const bool hollow = ia > 0 && ib > 0;
    const int64_t reach = b / s;
    const int64_t first = std::max(cy - reach, bounds.y0), last = std::min(cy + reach, bounds.y1 - 1);
    for (int64_t y = first; y <= last; ++y) {
        const int64_t ho = ellipse_half_width(a, b, y - cy, s, strict);
        if (ho < 0) continue;
        const int64_t hi = hollow ? ellipse_half_width(ia, ib, y - cy, s, true) : -1;
        if (hi < 0) {
            row(y, cx - ho, cx + ho);
        } else if (hi < ho) {
            row(y, cx - ho, cx - hi - 1);
            row(y, cx + hi + 1, cx + ho);
        }
    }
}

// ---- Directions ------------------------------------------------------------

// The arcs' direction of offset (dx, dy): atan2 lifted into [0, 2pi), in
// double, so a sector's edge agrees with draw_arc's point test.
inline double direction_of(int64_t dx, int64_t dy) {
    double theta = std::atan2(static_cast<double>(dy), static_cast<double>(dx));
    if (theta < 0) theta += 6.283185307179586;
    return theta;
}

// The angle range of draw_arc: start and end reduce into 0..359, a start past
// the end wraps through 0 as the pieces [s, 360] and [0, e]; bounds in radians
// as the arcs compute them.
struct AngleRange {
    double lo[2], hi[2];
    int pieces;
};
inline AngleRange angle_range(int32_t start, int32_t end) {
    auto reduce = [](int32_t a) {
        int32_t r = a % 360;
        return r < 0 ? r + 360 : r;
    };
    auto rad = [](int32_t d) { return static_cast<double>(d) * 3.141592653589793 / 180.0; };
    const int32_t s = reduce(start), e = reduce(end);
    if (s <= e) return {{rad(s), 0}, {rad(e), 0}, 1};
    return {{rad(s), rad(0)}, {rad(360), rad(e)}, 2};
}

// The first u in [lo, hi + 1] where `holds` turns false, for a `holds` that
// is true on a prefix of lo .. hi.
template <class Pred>
int64_t prefix_end(int64_t lo, int64_t hi, Pred&& holds) {
    int64_t a = lo, b = hi + 1;  // holds(a - 1) true or a == lo; holds(b) false or b == hi + 1
    while (a < b) {
        const int64_t m = a + (b - a) / 2;
        if (holds(m))
            a = m + 1;
        else
            b = m;
    }
    return a;
}

// Hands on the part of the run xa..xb of row y (offsets from the centre) whose
// directions lie in one piece [lo, hi]. Off the centre row the direction moves
// monotonically along a row (down from pi to 0 below the centre, up from pi to
// 2pi above it), so each bound cuts the run once and is found by bisection.
// The centre itself has no direction and belongs to every sector.
template <class Row>
void sector_run(int64_t cx, int64_t cy, int64_t y, int64_t xa, int64_t xb, double lo, double hi, Row&& row) {
    const int64_t dy = y - cy, ua = xa - cx, ub = xb - cx;
    auto in = [&](int64_t u) {
        const double t = direction_of(u, dy);
        return lo <= t && t <= hi;
    };
    if (dy == 0) {
        // Left of the centre the direction is pi, right of it 0.
        if (ua < 0 && in(-1)) row(y, xa, std::min<int64_t>(xb, cx - 1));
        if (ub > 0 && in(1)) row(y, std::max<int64_t>(xa, cx + 1), xb);
        if (ua <= 0 && ub >= 0) row(y, cx, cx);
        return;
    }
    int64_t first, last;
    if (dy > 0) {
        // Decreasing: the part with t >= lo is a prefix, t <= hi a suffix.
        last = prefix_end(ua, ub, [&](int64_t u) { return direction_of(u, dy) >= lo; }) - 1;
        first = prefix_end(ua, ub, [&](int64_t u) { return direction_of(u, dy) > hi; });
    } else {
        first = prefix_end(ua, ub, [&](int64_t u) { return direction_of(u, dy) < lo; });
        last = prefix_end(ua, ub, [&](int64_t u) { return direction_of(u, dy) <= hi; }) - 1;
    }
    if (first <= last) row(y, cx + first, cx + last);
}

// A row target that keeps only the directions of an angle range.
template <class Row>
struct SectorFilter {
    int64_t cx, cy;
    AngleRange range;
    Row& inner;
    void operator()(int64_t y, int64_t xa, int64_t xb) const {
        for (int p = 0; p < range.pieces; ++p) sector_run(cx, cy, y, xa, xb, range.lo[p], range.hi[p], inner);
    }
};

// ---- Rounded boxes ---------------------------------------------------------

// The rows of draw_rounded_rectangle's outline, each from its leftmost to its
// rightmost pixel: the radius r (already clamped) and whether the sides were
// drawn decide, as there. Corner rows come from the midpoint walk of the
// corner arcs: a step's point (x, y) gives row y of the arc half-width x, and
// (y, x) row x half-width y (the walk's points computed where they are needed,
// the rows outside `b` never visited). Every run is centred on the box, so on a row the
// widest run is the union; a run is handed over once per row and arc pair
// (the widest of the walk's points on it).
template <class Row>
void rounded_hull_rows(int64_t left, int64_t top, int64_t right, int64_t bottom, int64_t r, bool sides_w, bool sides_h,
                       const WritableArea& b, Row&& row) {
    if (b.empty()) return;
    auto emit = [&](int64_t y, int64_t xa, int64_t xb) {
        if (y >= b.y0 && y < b.y1) row(y, std::min(xa, xb), std::max(xa, xb));
    };
    if (sides_h)
        for (int64_t y = std::max(top + r, b.y0), e = std::min(bottom - r, b.y1 - 1); y <= e; ++y)
            row(y, std::min(left, right), std::max(left, right));
    if (r == 0) {
        if (sides_w) {
            emit(top, left, right);
            emit(bottom, left, right);
        }
        return;
    }
    auto pair = [&](int64_t dy, int64_t dx) {
        emit(top + r - dy, left + r - dx, right - r + dx);
        emit(bottom - r + dy, left + r - dx, right - r + dx);
    };
    // The walk's points in closed form, so that only the visible rows cost
    // anything (a radius near 2^31 on a small raster walked 1.5e9 steps): at
    // its step y the walk is at x(y) = isqrt(r^2 + 1 - (y + 1)^2), the
    // largest x its invariant x^2 + (y + 1)^2 - r^2 - 1 <= 0 allows (x never
    // falls by more than one a step while it goes on); it ends after the last
    // y with x(y) >= y; x takes every value from r down to x(last).
    const i128 rr = i128{r} * r + 1;
    const auto x_at = [&](int64_t y) { return isqrt_or_none(rr - i128{y + 1} * (y + 1)); };
    int64_t lo = 0, hi = r;  // the last step: x_at(y) - y falls as y grows
    while (lo < hi) {
        const int64_t mid = lo + (hi - lo + 1) / 2;
        if (x_at(mid) >= mid)
            lo = mid;
        else
            hi = mid - 1;
    }
    const int64_t last = lo, x_last = x_at(last);
    // A row offset dy: a step's row (half-width x(dy)) when dy <= last, and a
    // column's (half-width the last step at that x) when x_last <= dy <= r.
    const auto rows_at = [&](int64_t dy) {
        if (dy <= last) pair(dy, x_at(dy));
        if (dy >= x_last) pair(dy, std::min(last, isqrt_or_none(rr - i128{dy} * dy) - 1));
    };
    // The offsets whose upper or lower row is visible, each taken once.
    const int64_t up_lo = std::max<int64_t>(0, top + r - (b.y1 - 1)), up_hi = std::min(r, top + r - b.y0);
    const int64_t down_lo = std::max<int64_t>(0, b.y0 - bottom + r), down_hi = std::min(r, b.y1 - 1 - bottom + r);
    for (int64_t dy = up_lo; dy <= up_hi; ++dy) rows_at(dy);
    for (int64_t dy = down_lo; dy <= down_hi; ++dy)
        if (dy < up_lo || dy > up_hi) rows_at(dy);
}

// Row y of the rounded box left..right x top..bottom whose corners are discs
// of radius r (r <= half of either side): on a corner row dy from the corner
// centre, the run reaches the largest h with h^2 + dy^2 <= r^2. Empty
// (lo > hi) off the box.
inline Range rounded_box_row(int64_t left, int64_t top, int64_t right, int64_t bottom, int64_t r, int64_t y) {
    if (y < top || y > bottom) return {1, 0};
    int64_t dy = 0;
    if (y < top + r)
        dy = top + r - y;
    else if (y > bottom - r)
        dy = y - (bottom - r);
    if (dy == 0) return {left, right};
    const int64_t h = isqrt_or_none(i128{r} * r - i128{dy} * dy);
    return {left + r - h, right - r + h};
}

}  // namespace detail

}  // namespace quorrel
