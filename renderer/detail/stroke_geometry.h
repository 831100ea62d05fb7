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
#include <cmath>
#include <cstdint>

#include "renderer/detail/row_targets.h"
#include "renderer/detail/wide_math.h"

namespace quorrel {

namespace detail {

// floor((a + b v) / k) and its ceiling for v, v + 1, ..., k > 0, stepped
// exactly: the quotient and remainder move by those of b / k each row, so a
// row costs additions instead of divisions. T is int64_t when every value
// fits, else 128-bit.
template <class T>
struct QuotientStep {
    T q, r, dq, dr, k;
    QuotientStep(T a, T b, T k_, T v) : k(k_) {
        const T n = a + b * v;
        q = floor_of(n, k);
        r = n - q * k;
        dq = floor_of(b, k);
        dr = b - dq * k;
    }
    static T floor_of(T a, T b) {
        const T q0 = a / b;
        return (q0 * b != a && ((a < 0) != (b < 0))) ? q0 - 1 : q0;
    }
    T floor() const { return q; }
    T ceil() const { return r != 0 ? q + 1 : q; }
    // Branch-free: the carry is as hard to predict as the slope's digits.
    void next() {
        r += dr;
        const T carry = static_cast<T>(r >= k);
        q += dq + carry;
        r -= k & -carry;
    }
};

// The integers u with lo <= k u + c1 v <= hi, row after row of v; with k = 0
// a row holds every u or none.
template <class T>
class LinearBounds {
public:
    LinearBounds(T k, T c1, T lo, T hi, T v)
        : k_(k),
          c1_(c1),
          lo_(lo),
          hi_(hi),
          v_(v),
          // k > 0: u >= ceil((lo - c) / k), u <= floor((hi - c) / k);
          // k < 0: u >= ceil((c - hi) / -k), u <= floor((c - lo) / -k).
          low_(k > 0 ? QuotientStep<T>(lo, -c1, k, v) : QuotientStep<T>(-hi, c1, k < 0 ? -k : 1, v)),
          high_(k > 0 ? QuotientStep<T>(hi, -c1, k, v) : QuotientStep<T>(-lo, c1, k < 0 ? -k : 1, v)) {}
    // Into lo..hi; false when the row has none.
    bool cut(T& lo, T& hi) const {
        if (k_ == 0) {
            const T c = c1_ * v_;
            return lo_ <= c && c <= hi_;
        }
        lo = std::max(lo, low_.ceil());
        hi = std::min(hi, high_.floor());
        return true;
    }
    void next() {
        ++v_;
        if (k_ == 0) return;
        low_.next();
        high_.next();
    }

private:
    T k_, c1_, lo_, hi_, v_;
    QuotientStep<T> low_, high_;
};

template <class T, class Row>
void thick_line_rows_in(int64_t ax, int64_t ay, int64_t bx, int64_t by, int64_t w, bool round, int64_t first,
                        int64_t last, T m, T below, Row&& row) {
    const T dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
    const int64_t ww = w * w;  // below 2^62
    // Offsets u with 4 (u^2 + v^2) < w^2: the caps' discs, only near an end.
    auto disc = [&](int64_t v, int64_t& lo, int64_t& hi) {
        if (2 * v >= w || -2 * v >= w) return false;  // 4 v^2 >= w^2; below, 4 v^2 < 2^62
        const int64_t rest = ww - 1 - 4 * v * v;
        if (rest < 0) return false;
        hi = isqrt64(rest / 4);
        lo = -hi;
        return true;
    };
    const T v0 = first - ay;
    // The body: across, -m <= 2c <= below with 2c = -2 dy u + 2 dx v; along,
    // 0 <= t <= l2 (round) or -m <= 2t <= 2 l2 + m (square), t = dx u + dy v.
    LinearBounds<T> across(-2 * dy, 2 * dx, -m, below, v0);
    auto along_at = [&](T v) {
        return round ? LinearBounds<T>(dx, dy, 0, l2, v) : LinearBounds<T>(2 * dx, 2 * dy, -m, 2 * l2 + m, v);
    };
    LinearBounds<T> along = along_at(v0);
    // More than w rows from both end points' rows, and between them, every
    // point of the band lies along the segment and no cap reaches: those rows
    // are the band's run alone.
    const int64_t middle_first = std::min(ay, by) + w + 1, middle_last = std::max(ay, by) - w - 1;
    for (int64_t y = first; y <= last; ++y, across.next(), along.next()) {
        if (y >= middle_first && y <= middle_last) {
            for (; y <= middle_last && y <= last; ++y, across.next()) {
                T ulo = -(T{1} << 60), uhi = T{1} << 60;
                if (across.cut(ulo, uhi) && ulo <= uhi)
                    row(y, ax + static_cast<int64_t>(ulo), ax + static_cast<int64_t>(uhi));
            }
            if (y > last) break;
            along = along_at(y - ay);
        }
        bool any = false;
        int64_t lo = 0, hi = -1;
        auto unite = [&](int64_t a, int64_t b) {
            if (a > b) return;
            lo = any ? std::min(lo, a) : a;
            hi = any ? std::max(hi, b) : b;
            any = true;
        };
        int64_t a, b;
        if (l2 == 0) {
            const int64_t v = y - ay;
            if (round) {
                if (disc(v, a, b)) unite(ax + a, ax + b);
            } else if (-w <= 2 * v && 2 * v <= w - 1) {
                unite(ax - w / 2, ax + (w - 1) / 2);
            }
        } else {
            T ulo = -(T{1} << 60), uhi = T{1} << 60;
            if (across.cut(ulo, uhi) && along.cut(ulo, uhi) && ulo <= uhi)
                unite(ax + static_cast<int64_t>(ulo), ax + static_cast<int64_t>(uhi));
            if (round) {
                if (disc(y - ay, a, b)) unite(ax + a, ax + b);
                if (disc(y - by, a, b)) unite(bx + a, bx + b);
            }
        }
        if (any) row(y, lo, hi);
    }
}

template <class Row>
void thick_line_rows(int64_t ax, int64_t ay, int64_t bx, int64_t by, int64_t w, bool round, const WritableArea& bounds,
                     Row&& row) {
    if (w <= 0 || bounds.empty()) return;
    const int64_t first = std::max(std::min(ay, by) - w, bounds.y0);
    const int64_t last = std::min(std::max(ay, by) + w, bounds.y1 - 1);
    if (first > last) return;
    const i128 dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
    // 2c and 2t are integers, so each bound w L rounds exactly: m = floor(w L),
    // and 2c < w L is 2c <= m - 1 when w L is a whole number, else 2c <= m.
    const auto wl2 = static_cast<u128>(i128{w} * w) * static_cast<u128>(l2);
    const auto m = static_cast<i128>(isqrt_wide(wl2));
    const i128 below = static_cast<u128>(m) * static_cast<u128>(m) == wl2 ? m - 1 : m;
    // Every numerator a + b v below stays under 2^62 when the differences,
    // the rows' offsets and w L stay under 2^29: then 64 bits suffice.
    auto small = [](i128 v) { return v < (i128{1} << 29) && -v < (i128{1} << 29); };
    if (small(dx) && small(dy) && small(first - ay) && small(last - ay) && m < (i128{1} << 58))
        thick_line_rows_in<int64_t>(ax, ay, bx, by, w, round, first, last, static_cast<int64_t>(m),
                                    static_cast<int64_t>(below), row);
    else
        thick_line_rows_in<i128>(ax, ay, bx, by, w, round, first, last, m, below, row);
}

}  // namespace detail

}  // namespace quorrel
