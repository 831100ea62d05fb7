// Internal: the rows of a thick line, apart from any raster. With L the
// segment a-b and s, q a pixel centre's signed distance across it and its
// position along it from a, the stroke of width w is -w/2 <= s < w/2 with
// 0 <= q <= L, plus the pixels nearer than w/2 to either end (round caps);
// or -w/2 <= s < w/2 with -w/2 <= q <= L + w/2 (square caps). The half-open
// band gives every width exactly w rows or columns on the axes. Both shapes
// are convex, so each row is one run, found exactly from the linear
// constraints and the caps' discs in 128-bit integers.
#pragma once

#include <algorithm>
#include <cstdint>

#include "renderer/row_targets.h"
#include "renderer/wide_math.h"

namespace quorrel_detail {

template <class Row>
void thick_line_rows(int64_t ax, int64_t ay, int64_t bx, int64_t by, int64_t w, bool round, const Bounds& bounds,
                     Row&& row) {
    if (w <= 0 || bounds.empty()) return;
    const i128 dx = bx - ax, dy = by - ay;
    const i128 l2 = dx * dx + dy * dy;
    const i128 ww = i128{w} * w;
    // s = c / L and q = t / L with c = (b - a) x (p - a), t = (p - a) . (b - a);
    // 2c and 2t are integers, so each bound w L rounds exactly: m = floor(w L),
    // and 2c < w L is 2c <= m - 1 when w L is a whole number, else 2c <= m.
    const auto wl2 = static_cast<u128>(ww) * static_cast<u128>(l2);
    const auto m = static_cast<i128>(isqrt_wide(wl2));
    const i128 below = static_cast<u128>(m) * static_cast<u128>(m) == wl2 ? m - 1 : m;
    auto disc = [&](i128 v) -> Range {  // offsets u with 4 (u^2 + v^2) < w^2
        const i128 rest = ww - 1 - 4 * v * v;
        if (rest < 0) return {1, 0};
        const auto h = static_cast<i128>(isqrt_wide(static_cast<u128>(rest / 4)));
        return {-h, h};
    };
    const int64_t first = std::max(std::min(ay, by) - w, bounds.y0);
    const int64_t last = std::min(std::max(ay, by) + w, bounds.y1 - 1);
    for (int64_t y = first; y <= last; ++y) {
        const i128 v = y - ay;
        Range run{1, 0};
        auto unite = [&](Range piece, i128 origin) {
            if (piece.empty()) return;
            piece = {piece.lo + origin, piece.hi + origin};
            run = run.empty() ? piece : Range{std::min(run.lo, piece.lo), std::max(run.hi, piece.hi)};
        };
        if (l2 == 0) {
            if (round)
                unite(disc(v), ax);
            else if (-w <= 2 * v && 2 * v <= w - 1)
                unite(linear_range(2, 0, -w, w - 1), ax);
        } else {
            Range body = linear_range(-2 * dy, 2 * dx * v, -m, below);
            if (round) {
                body = intersect(body, linear_range(dx, v * dy, 0, l2));
                unite(disc(v), ax);
                unite(disc(y - by), bx);
            } else {
                body = intersect(body, linear_range(2 * dx, 2 * v * dy, -m, 2 * l2 + m));
            }
            unite(body, ax);
        }
        if (!run.empty()) row(y, static_cast<int64_t>(run.lo), static_cast<int64_t>(run.hi));
    }
}

}  // namespace quorrel_detail
