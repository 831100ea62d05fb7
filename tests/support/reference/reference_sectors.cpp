// Filled rounded rectangles, sectors and rings, solid and shaded: each rule
// tested at every pixel.
#include <algorithm>
#include <map>
#include <utility>

#include "tests/support/reference/reference_midpoint_walk.h"
#include "tests/support/reference/reference_renderer.h"
#include "tests/support/reference/reference_rules.h"

namespace quorrel {

using namespace quorrel_reference_detail;

namespace {

// Every point of draw_rounded_rectangle's outline, kept as each row's
// leftmost and rightmost column.
std::map<int64_t, std::pair<int64_t, int64_t>> outline_rows(int32_t x, int32_t y, int32_t w, int32_t h, int32_t r) {
    // The radius is cut to half the shorter side first and raised to 0 second. For w = 10, h = 7,
    // r = 9 it becomes 3; a negative side makes m / 2 zero or negative, and the second step then
    // brings it back to 0.
    const int32_t m = std::min(w, h);
    if (r > m / 2) r = m / 2;
    if (r < 0) r = 0;
    const int64_t left = x, top = y, right = int64_t{x} + w - 1, bottom = int64_t{y} + h - 1;
    std::map<int64_t, std::pair<int64_t, int64_t>> rows;
    auto add = [&](int64_t px, int64_t py) {
        // The first point in a row sets both ends of its span, and later points only widen it, so
        // the order in which the pieces are added does not matter.
        auto [it, fresh] = rows.try_emplace(py, px, px);
        if (!fresh) it->second = {std::min(it->second.first, px), std::max(it->second.second, px)};
    };
    // Only the two ends of each straight edge are added, since a row keeps just its extremes. With
    // w = 2r there is no straight part: w = 6, r = 3 would put its start at left + 3 and its end
    // at left + 2.
    if (2 * int64_t{r} < w) {
        add(left + r, top), add(right - r, top);
        add(left + r, bottom), add(right - r, bottom);
    }
    if (2 * int64_t{r} < h)
        for (int64_t py = top + r; py <= bottom - r; ++py) add(left, py), add(right, py);
    // Each offset from the walk is used as given and with its coordinates swapped, and each of
    // those is mirrored about the four corner centres, making eight points.
    if (r >= 1)
        midpoint_walk(r, [&](int64_t px, int64_t py) {
            for (auto [dx, dy] : {std::pair{px, py}, std::pair{py, px}}) {
                add(left + r - dx, top + r - dy), add(right - r + dx, top + r - dy);
                add(left + r - dx, bottom - r + dy), add(right - r + dx, bottom - r + dy);
            }
        });
    return rows;
}

// The ring r_inner - 1/2 <= rho < r_outer + 1/2 in doubled units.
struct Band {
    int64_t lo2, hi2;
};
// The radii may come in either order. Doubling keeps the half-pixel bounds whole: radii 5 and 3
// give {5, 11}, so 25 <= 4 rho^2 < 121, which takes offset (3, 0) at 36 and refuses (2, 0) at 16.
// A smaller radius of 0 gives lo2 = -1, which means no hole, and a larger radius below 0 gives hi2
// < 0, which paints nothing.
Band ring_band(int32_t r_inner, int32_t r_outer) {
    const int64_t a = std::min(r_inner, r_outer), b = std::max(r_inner, r_outer);
    return {2 * a - 1, 2 * b + 1};
}

}  // namespace

void ReferenceRenderer::draw_filled_rounded_rectangle(int32_t x, int32_t y, int32_t w, int32_t h, int32_t r,
                                                      bool color) {
    // The rows are worked out once, before painting, and the test for each pixel only looks them
    // up.
    const auto rows = outline_rows(x, y, w, h, r);
    paint(
        [&](int64_t px, int64_t py) {
            const auto it = rows.find(py);
            // A row without an outline point stays empty; in the others both end columns are
            // painted, so the fill covers the outline itself.
            return it != rows.end() && px >= it->second.first && px <= it->second.second;
        },
        color);
}

void ReferenceRenderer::draw_filled_rounded_rectangle(int32_t x, int32_t y, int32_t w, int32_t h, int32_t r,
                                                      const Shade& shade) {
    // The same rows as in the solid overload, so both paint the same pixels and differ only in
    // what is written.
    const auto rows = outline_rows(x, y, w, h, r);
    paint(
        [&](int64_t px, int64_t py) {
            const auto it = rows.find(py);
            return it != rows.end() && px >= it->second.first && px <= it->second.second;
        },
        shade);
}

void ReferenceRenderer::draw_filled_arc(int32_t cx, int32_t cy, int32_t r, int32_t start_angle, int32_t end_angle,
                                        bool color) {
    paint(
        [&](int64_t x, int64_t y) {
            // The lower bound of -1 switches the inner bound off, and the upper one means rho < r
            // + 1/2. For r = 2 the limit is 4 rho^2 < 25: offset (2, 1) gives 20 and is in, (2, 2)
            // gives 32 and is out. A negative r makes the upper bound negative and paints nothing.
            // A start angle above the end runs through 0, so 350 to 10 covers 350..360 and 0..10.
            return in_half_open_band(x - cx, y - cy, -1, 2 * int64_t{r} + 1) &&
                   in_directions(x - cx, y - cy, start_angle, end_angle);
        },
        color);
}

void ReferenceRenderer::draw_filled_arc(int32_t cx, int32_t cy, int32_t r, int32_t start_angle, int32_t end_angle,
                                        const Shade& shade) {
    paint(
        [&](int64_t x, int64_t y) {
            return in_half_open_band(x - cx, y - cy, -1, 2 * int64_t{r} + 1) &&
                   in_directions(x - cx, y - cy, start_angle, end_angle);
        },
        shade);
}

void ReferenceRenderer::draw_filled_ring(int32_t cx, int32_t cy, int32_t r_inner, int32_t r_outer, bool color) {
    const Band b = ring_band(r_inner, r_outer);
    paint([&](int64_t x, int64_t y) { return in_half_open_band(x - cx, y - cy, b.lo2, b.hi2); }, color);
}

void ReferenceRenderer::draw_filled_ring(int32_t cx, int32_t cy, int32_t r_inner, int32_t r_outer, const Shade& shade) {
    const Band b = ring_band(r_inner, r_outer);
    paint([&](int64_t x, int64_t y) { return in_half_open_band(x - cx, y - cy, b.lo2, b.hi2); }, shade);
}

// Only the two circle outlines are drawn, with nothing between them. Both use one colour, so the
// radii need no sorting here.
void ReferenceRenderer::draw_ring(int32_t cx, int32_t cy, int32_t r_inner, int32_t r_outer, bool color) {
    draw_circle(cx, cy, r_inner, color);
    draw_circle(cx, cy, r_outer, color);
}

void ReferenceRenderer::draw_ring_segment(int32_t cx, int32_t cy, int32_t r_inner, int32_t r_outer, int32_t start_angle,
                                          int32_t end_angle, bool color) {
    const Band b = ring_band(r_inner, r_outer);
    paint(
        [&](int64_t x, int64_t y) {
            // A pixel must pass both tests. The centre passes every direction test, so the band
            // alone decides it: it is painted just when the smaller radius is 0 or less and the
            // larger is at least 0.
            return in_half_open_band(x - cx, y - cy, b.lo2, b.hi2) &&
                   in_directions(x - cx, y - cy, start_angle, end_angle);
        },
        color);
}

void ReferenceRenderer::draw_ring_segment(int32_t cx, int32_t cy, int32_t r_inner, int32_t r_outer, int32_t start_angle,
                                          int32_t end_angle, const Shade& shade) {
    const Band b = ring_band(r_inner, r_outer);
    paint(
        [&](int64_t x, int64_t y) {
            return in_half_open_band(x - cx, y - cy, b.lo2, b.hi2) &&
                   in_directions(x - cx, y - cy, start_angle, end_angle);
        },
        shade);
}

void ReferenceRenderer::draw_filled_rectangle(int32_t x, int32_t y, int32_t w, int32_t h, const Shade& shade) {
    // Only the height is refused when it is 0 or less. A width of 0 or less puts xe to the left of
    // x, and the min and max below set the ends in order: x = 10, w = -3 gives xe = 6 and fills
    // columns 6 to 10.
    if (h <= 0) return;
    const int64_t xe = int64_t{x} + w - 1, ye = int64_t{y} + h - 1;
    paint(
        [&](int64_t px, int64_t py) {
            return px >= std::min<int64_t>(x, xe) && px <= std::max<int64_t>(x, xe) && py >= y && py <= ye;
        },
        shade);
}

void ReferenceRenderer::draw_filled_circle(int32_t cx, int32_t cy, int32_t r, const Shade& shade) {
    const i128 rr = i128{r} * r;
    // The sign of r needs its own test because squaring loses it. The limit here is rho <= r,
    // tighter than the r + 1/2 of draw_filled_arc: for r = 2, offset (2, 1) has 5 > 4 and stays
    // out.
    paint([&](int64_t x, int64_t y) { return r >= 0 && (x - cx) * i128{x - cx} + (y - cy) * i128{y - cy} <= rr; },
          shade);
}

void ReferenceRenderer::draw_filled_ellipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, const Shade& shade) {
    // Widened before the sign change, since the lowest int32 value has no positive counterpart in
    // 32 bits.
    const int64_t a = rx < 0 ? -int64_t{rx} : rx;
    paint(
        [&](int64_t x, int64_t y) {
            // in_ellipse refuses negative half-axes, so a negative ry is settled here as the
            // centre row alone, |rx| columns to either side. This is also what ry = 0 gives
            // through in_ellipse.
            if (ry < 0) return y == cy && x >= cx - a && x <= cx + a;
            return in_ellipse(x - cx, y - cy, a, ry, 1, false);
        },
        shade);
}

}  // namespace quorrel
