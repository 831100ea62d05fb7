// Circle outlines, discs, corner arcs and rounded rectangles.
#include <algorithm>

#include <quorrel/renderer/low_level_renderer.h>
#include "renderer/detail/midpoint_walk.h"
#include "renderer/detail/canvas.h"
#include "renderer/detail/spans.h"
#include "renderer/detail/wide_math.h"

namespace quorrel {

using detail::midpoint_walk;

// Eight mirrored points per step; axis and diagonal points are written twice.
namespace {

// The eight mirrored points of each step of a circle about (cx, cy). Each
// quarter's points lie in the square of side r + 1 between the centre and
// its corner; a quarter whose square is writable (bit q of `whole`: 0
// bottom-right, 1 top-right, 2 top-left, 3 bottom-left) writes bit offsets
// from the centre's index with no test. The points of the other quarters are
// tested against the writable area, once, as two unsigned range checks:
// exactly the points plot() accepts.
template <bool Color>
void circle_points(const detail::AreaWriter& area, int64_t cx, int64_t cy, int32_t r, unsigned whole) {
    const int64_t w = area.width;
    const int64_t c = cy * w + cx;
    if (whole == 0xF) {
        midpoint_walk(r, [&](int64_t x, int64_t y) QUORREL_ALWAYS_INLINE {
            area.bit_as<Color>(c + y * w + x);
            area.bit_as<Color>(c + x * w + y);
            area.bit_as<Color>(c + x * w - y);
            area.bit_as<Color>(c + y * w - x);
            area.bit_as<Color>(c - y * w - x);
            area.bit_as<Color>(c - x * w - y);
            area.bit_as<Color>(c - x * w + y);
            area.bit_as<Color>(c - y * w + x);
        });
        return;
    }
    auto point = [&](unsigned quarter, int64_t dx, int64_t dy) QUORREL_ALWAYS_INLINE {
        if ((whole >> quarter) & 1)
            area.bit_as<Color>(c + dy * w + dx);
        else
            area.put_as<Color>(cx + dx, cy + dy);
    };
    midpoint_walk(r, [&](int64_t x, int64_t y) QUORREL_ALWAYS_INLINE {
        point(0, x, y);
        point(0, y, x);
        point(3, -y, x);
        point(3, -x, y);
        point(2, -x, -y);
        point(2, -y, -x);
        point(1, y, -x);
        point(1, x, -y);
    });
}

// A rounded rectangle whose box left..right x top..bottom is writable: every
// piece lies in the box (each corner arc in the r + 1 square at its corner),
// so nothing is tested. The sides are the runs and columns line() writes;
// the four corner arcs share one walk, each quarter about its own centre,
// so together they are corner_arc() for quadrants 2, 1, 3 and 0.
template <bool Color>
void rounded_outline(const detail::AreaWriter& area, int64_t left, int64_t top, int64_t right, int64_t bottom,
                     int64_t r, bool across, bool down) {
    const int64_t w = area.width;
    if (across) {
        area.run(top * w + left + r, top * w + right - r, Color);
        area.run(bottom * w + left + r, bottom * w + right - r, Color);
    }
    if (down) {
        for (int64_t row = (top + r) * w, end = (bottom - r) * w; row <= end; row += w) {
            area.bit_as<Color>(row + left);
            area.bit_as<Color>(row + right);
        }
    }
    if (r < 1) return;
    const int64_t tl = (top + r) * w + left + r, tr = (top + r) * w + right - r;
    const int64_t bl = (bottom - r) * w + left + r, br = (bottom - r) * w + right - r;
    midpoint_walk(static_cast<int32_t>(r), [&](int64_t x, int64_t y) QUORREL_ALWAYS_INLINE {
        area.bit_as<Color>(br + y * w + x);
        area.bit_as<Color>(br + x * w + y);
        area.bit_as<Color>(tr - y * w + x);
        area.bit_as<Color>(tr - x * w + y);
        area.bit_as<Color>(tl - y * w - x);
        area.bit_as<Color>(tl - x * w - y);
        area.bit_as<Color>(bl + y * w - x);
        area.bit_as<Color>(bl + x * w - y);
    });
}

// Rows cy + dy, dy = from .. to (all writable), of a disc with r^2 = rr. The
// half-width mostly moves by at most one from row to row: a step of one is
// tested directly, a larger move takes the exact root, so every row gets the
// largest h with h^2 <= rr - dy^2.
void disc_rows(const detail::Canvas& c, int64_t cx, int64_t cy, int64_t from, int64_t to, int64_t rr, bool color) {
    if (from > to) return;
    const detail::SolidRows row = c.solid_rows(color);
    if constexpr (!detail::kFastPaths) {
        // Each row's exact root, with no stepping: the same half-widths.
        for (int64_t dy = from; dy <= to; ++dy) {
            const int64_t h = detail::isqrt64(rr - dy * dy);
            row(cy + dy, cx - h, cx + h);
        }
        return;
    }
    int64_t h = detail::isqrt64(rr - from * from);
    for (int64_t dy = from; dy <= to; ++dy) {
        const int64_t rest = rr - dy * dy;
        if ((h + 1) * (h + 1) <= rest)
            h = (h + 2) * (h + 2) <= rest ? detail::isqrt64(rest) : h + 1;
        else if (h * h > rest)
            h = h > 0 && (h - 1) * (h - 1) > rest ? detail::isqrt64(rest) : h - 1;
        row(cy + dy, cx - h, cx + h);
    }
}

// The midpoint walk of draw_circle emitting the two points of one quarter per
// step (0 bottom-right, 1 top-right, 2 top-left, 3 bottom-left), so the four
// quarters together are exactly the circle. Any other quadrant writes nothing.
void corner_arc(const detail::Canvas& canvas, int64_t cx, int64_t cy, int32_t r, int32_t quadrant, bool color) {
    if (quadrant < 0 || quadrant > 3) return;
    // The quarter's points lie in the square of side 2r + 1 about the centre;
    // when it is writable they are bit offsets from the centre's index.
    if (detail::kFastPaths && r >= 0 && canvas.box_visible(cx - r, cy - r, cx + r, cy + r)) {
        const detail::AreaWriter area = canvas.writer(canvas.area());
        const int64_t c = cy * canvas.width + cx;
        const int64_t w = canvas.width;
        const int64_t sx = quadrant == 0 || quadrant == 1 ? 1 : -1;
        const int64_t sy = quadrant == 0 || quadrant == 3 ? w : -w;
        midpoint_walk(r, [&](int64_t x, int64_t y) QUORREL_ALWAYS_INLINE {
            area.bit(c + sx * x + sy * y, color);
            area.bit(c + sx * y + sy * x, color);
        });
        return;
    }
    const bool left = quadrant >= 2, up = quadrant == 1 || quadrant == 2;
    midpoint_walk(r, [&](int64_t x, int64_t y) QUORREL_ALWAYS_INLINE {
        canvas.plot(cx + (left ? -x : x), cy + (up ? -y : y), color);
        canvas.plot(cx + (left ? -y : y), cy + (up ? -x : x), color);
    });
}

}  // namespace

void LowLevelRenderer::draw_circle(int32_t cx, int32_t cy, int32_t r, bool color) {
    if (r < 0) return;
    const detail::Canvas c(*this);
    if constexpr (!detail::kFastPaths) {
        // The four quarters are the circle, with one walk's code.
        for (int32_t quadrant = 0; quadrant < 4; ++quadrant) corner_arc(c, cx, cy, r, quadrant, color);
        return;
    }
    const detail::WritableArea v = c.area();
    if (v.empty()) return;
    const detail::AreaWriter area = c.writer(v);
    const int64_t x0 = cx, y0 = cy, rr = r;
    const unsigned whole =
        (v.holds_box(x0, y0, x0 + rr, y0 + rr) ? 1u : 0u) | (v.holds_box(x0, y0 - rr, x0 + rr, y0) ? 2u : 0u) |
        (v.holds_box(x0 - rr, y0 - rr, x0, y0) ? 4u : 0u) | (v.holds_box(x0 - rr, y0, x0, y0 + rr) ? 8u : 0u);
    if (color)
        circle_points<true>(area, cx, cy, r, whole);
    else
        circle_points<false>(area, cx, cy, r, whole);
}

// Every point of the bounding square with dx^2 + dy^2 <= r^2. The squares are
// 64-bit, so the test is exact for every radius. On row dy the points are
// the run |dx| <= h with h the largest integer with h^2 <= r^2 - dy^2 (never
// above r), so each writable row is one run and the other rows are skipped.
void LowLevelRenderer::draw_filled_circle(int32_t cx, int32_t cy, int32_t r, bool color) {
    if (r < 0) return;
    const int64_t rr = int64_t{r} * r;
    const detail::Canvas c(*this);
    const detail::WritableArea v = c.area();
    if (v.x0 >= v.x1) return;
    const int64_t first = std::max(-int64_t{r}, v.y0 - cy);
    const int64_t last = std::min(int64_t{r}, v.y1 - 1 - cy);
    if constexpr (!detail::kFastPaths) {
        disc_rows(c, cx, cy, first, last, rr, color);
        return;
    }
    // Rows whose run reaches both writable edges (h >= need) are the rows
    // with dy^2 <= r^2 - need^2: one box, a single range when the writable
    // columns are whole raster rows. That makes a huge disc cost a fill.
    const int64_t need = std::max(int64_t{cx} - v.x0, v.x1 - 1 - cx);
    int64_t full_first = last + 1, full_last = last;
    if (need >= 0 && need <= r && first <= last) {
        const int64_t limit = rr - need * need;
        if (first * first <= limit && last * last <= limit) {
            // dy^2 is largest at an end of first..last: every row is full.
            full_first = first;
            full_last = last;
        } else {
            const int64_t full = detail::isqrt64(limit);
            full_first = std::max(first, -full);
            full_last = std::min(last, full);
            if (full_first > full_last) full_first = last + 1, full_last = last;
        }
    }
    disc_rows(c, cx, cy, first, full_first - 1, rr, color);
    if (full_first <= full_last) c.fill_box(v.x0, cy + full_first, v.x1 - 1, cy + full_last, color);
    disc_rows(c, cx, cy, full_last + 1, last, rr, color);
}

void LowLevelRenderer::draw_corner_arc(int32_t cx, int32_t cy, int32_t r, int32_t quadrant, bool color) {
    corner_arc(detail::Canvas(*this), cx, cy, r, quadrant, color);
}

// Four sides and four corner arcs; the radius is clamped to min(w, h) / 2
// (truncated), then to at least 0. A side is drawn only while 2r is below its
// length, and each arc ends on the end pixels of its two sides. Edges are
// 64-bit, so x + w - 1 never wraps back onto the raster.
void LowLevelRenderer::draw_rounded_rectangle(int32_t x, int32_t y, int32_t w, int32_t h, int32_t r, bool color) {
    const int32_t m = std::min(w, h);
    if (r > m / 2) r = m / 2;
    if (r < 0) r = 0;
    const int64_t left = x;
    const int64_t top = y;
    const int64_t right = int64_t{x} + w - 1;
    const int64_t bottom = int64_t{y} + h - 1;
    const detail::Canvas c(*this);
    if (detail::kFastPaths && w >= 1 && h >= 1 && c.box_visible(left, top, right, bottom)) {
        const detail::AreaWriter area = c.writer(c.area());
        const bool across = 2 * int64_t{r} < w, down = 2 * int64_t{r} < h;
        if (color)
            rounded_outline<true>(area, left, top, right, bottom, r, across, down);
        else
            rounded_outline<false>(area, left, top, right, bottom, r, across, down);
        return;
    }
    if (2 * int64_t{r} < w) {
        c.line(left + r, top, right - r, top, color);
        c.line(left + r, bottom, right - r, bottom, color);
    }
    if (2 * int64_t{r} < h) {
        c.line(left, top + r, left, bottom - r, color);
        c.line(right, top + r, right, bottom - r, color);
    }
    if (r >= 1) {
        corner_arc(c, left + r, top + r, r, 2, color);
        corner_arc(c, right - r, top + r, r, 1, color);
        corner_arc(c, left + r, bottom - r, r, 3, color);
        corner_arc(c, right - r, bottom - r, r, 0, color);
    }
}

}  // namespace quorrel
