// Internal: the rows of a thick line, apart from any raster. The stroke of
// width w from a to b is every pixel whose centre lies within w / 2 of the
// segment (round caps), or within the segment's rectangle lengthened by w / 2
// at both ends (square caps). Both shapes are convex, so each row is one run;
// it is found exactly from the linear constraints of the body and the discs
// of the caps, in 128-bit integers.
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
    // |2 cross| <= w L and the lengthened ends, with L = sqrt(l2): both sides
    // are integers on the left, so the irrational bound rounds down exactly.
    const i128 m = static_cast<i128>(isqrt_wide(static_cast<u128>(ww) * static_cast<u128>(l2)));
    auto disc = [&](i128 v) -> Range {  // offsets u with 4 (u^2 + v^2) <= w^2
        const i128 rest = ww - 4 * v * v;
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
            else if (2 * (v < 0 ? -v : v) <= w)
                unite({-(w / 2), w / 2}, ax);
        } else {
            Range body = linear_range(2 * dy, -2 * v * dx, -m, m);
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
