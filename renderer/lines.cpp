// Lines, rectangle outlines and fills, triangle and polygon outlines.
#include <algorithm>

#include <quorrel/renderer/low_level_renderer.h>
#include "renderer/detail/canvas.h"
#include "renderer/detail/spans.h"
#include "renderer/detail/wide_math.h"

namespace quorrel {

namespace {

// The walk in line() steps the major axis on every step (for |dx| >= |dy| the
// error term never falls below -|dy| / 2, so the x test always passes; the
// other way round likewise for y). With L the major and M the minor length,
// point j = 0 .. L of the walk then lies at minor offset
//     floor((2 j M + L) / (2 L)),
// since its (m + 1)-th minor step comes at the first j with
// (2 m + 1) L <= 2 j M; a tie steps, toward (x1, y1). The fast paths write
// exactly these points, as runs along the major axis, with no test: they are
// only called when the end points' bounding box is writable, and the walk
// stays inside it.
//
// Each quotient is taken as the high half of a product with a reciprocal of
// the divisor, not by stepping a remainder from point to point: the points
// then do not wait on one another (no chain of dependent steps), and no
// branch depends on where the minor steps fall.
constexpr int64_t kLongestFastLine = int64_t{1} << 20;

// floor(n / d) for d >= 2 and n * d < 2^64: with m = floor((2^64 - 1) / d) + 1,
// m d = 2^64 + e, 0 <= e <= d, so n m / 2^64 = n / d + n e / (d 2^64), and
// the excess n e / (d 2^64) < 1 / d cannot carry past the next integer.
// Lines shorter than kLongestFastLine keep n d below 4 L^3 + 2 L^2 < 2^63.
struct Divider {
    explicit Divider(int64_t d) : m(~uint64_t{0} / static_cast<uint64_t>(d) + 1) {}
    int64_t operator()(int64_t n) const {
        return static_cast<int64_t>(detail::multiply_high(static_cast<uint64_t>(n), m));
    }
    uint64_t m;
};

// |dx| >= |dy| > 0: minor row m holds points e(m - 1) + 1 .. e(m), e(m) the
// largest j with 2 j M < (2 m + 1) L, i.e. floor(((2 m + 1) L - 1) / (2 M));
// the last row ends at j = L.
template <bool Right, bool Color>
void runs_along_x(const detail::AreaWriter& area, int64_t x0, int64_t y0, int64_t len, int64_t minor, int64_t step) {
    const Divider by(2 * minor);
    uint8_t* const bits = area.buffer;
    const int64_t bytes = area.bytes;
    int64_t row = y0 * area.width + x0;
    int64_t n = len - 1;
    int64_t j = 0;
    auto run = [&](int64_t a, int64_t b) QUORREL_ALWAYS_INLINE {
        const int64_t first = Right ? row + a : row - b, last = Right ? row + b : row - a;
        QUORREL_ASSERT(area.holds(first) && area.holds(last) && first / area.width == last / area.width);
        detail::short_run<Color>(bits, bytes, first, last);
    };
    for (int64_t m = 0; m < minor; ++m, row += step, n += 2 * len) {
        const int64_t e = by(n);
        run(j, e);
        j = e + 1;
    }
    run(j, len);
}

template <bool Right>
void runs_along_x(const detail::AreaWriter& area, int64_t x0, int64_t y0, int64_t len, int64_t minor, int64_t step,
                  bool color) {
    if (color)
        runs_along_x<Right, true>(area, x0, y0, len, minor, step);
    else
        runs_along_x<Right, false>(area, x0, y0, len, minor, step);
}

// |dy| > |dx| > 0: one point per row.
template <bool Right, bool Color>
void points_along_y(const detail::AreaWriter& area, int64_t x0, int64_t y0, int64_t len, int64_t minor, int64_t step) {
    const Divider by(2 * len);
    int64_t row = y0 * area.width + x0;
    int64_t n = len;
    auto point = [&](int64_t r, int64_t k) QUORREL_ALWAYS_INLINE { area.bit_as<Color>(Right ? r + by(k) : r - by(k)); };
    // Two rows per turn of the loop: its bookkeeping is a fair share of a
    // point's few instructions.
    int64_t j = 0;
    for (; j < len; j += 2, row += 2 * step, n += 4 * minor) {
        point(row, n);
        point(row + step, n + 2 * minor);
    }
    if (j == len) point(row, n);
}

void points_along_y(const detail::AreaWriter& area, int64_t x0, int64_t y0, int64_t len, int64_t minor, int64_t step,
                    bool right, bool color) {
    if (right)
        color ? points_along_y<true, true>(area, x0, y0, len, minor, step)
              : points_along_y<true, false>(area, x0, y0, len, minor, step);
    else
        color ? points_along_y<false, true>(area, x0, y0, len, minor, step)
              : points_along_y<false, false>(area, x0, y0, len, minor, step);
}

}  // namespace

// Bresenham's error-term walk for all octants: one point per unit of the major
// axis, both ends included; where the ideal line passes exactly between two
// pixels the one nearer (x1, y1) is taken. Every working value is 64-bit, so
// any pair of 32-bit end points is walked exactly.
void detail::Canvas::line(int64_t x0, int64_t y0, int64_t x1, int64_t y1, bool color) const {
    // A row or a column: the walk visits every point between the ends, so it
    // is exactly the clipped run.
    if (y0 == y1) {
        span(y0, x0, x1, color);
        return;
    }
    if (!detail::kFastPaths && x0 == x1) {
        fill_box(x0, std::min(y0, y1), x0, std::max(y0, y1), color);
        return;
    }
    // Size first walks every line below (the area unasked: plot() tests).
    if (detail::kFastPaths) {
        const WritableArea v = area();
        if (v.empty()) return;
        const AreaWriter writer{buffer, width, bytes(), v};
        if (x0 == x1) {
            if (x0 < v.x0 || x0 >= v.x1) return;
            const int64_t ya = std::max(std::min(y0, y1), v.y0);
            const int64_t yb = std::min(std::max(y0, y1), v.y1 - 1);
            for (int64_t y = ya; y <= yb; ++y) writer.bit(y * width + x0, color);
            return;
        }
        // The walk stays in the end points' bounding box; when that box is
        // writable no point needs a test.
        const int64_t adx = x1 > x0 ? x1 - x0 : x0 - x1;
        const int64_t ady = y1 > y0 ? y1 - y0 : y0 - y1;
        if (std::max(adx, ady) < kLongestFastLine &&
            box_visible(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1))) {
            const int64_t step = y0 < y1 ? width : -int64_t{width};
            if (adx < ady)
                points_along_y(writer, x0, y0, ady, adx, step, x0 < x1, color);
            else if (x0 < x1)
                runs_along_x<true>(writer, x0, y0, adx, ady, step, color);
            else
                runs_along_x<false>(writer, x0, y0, adx, ady, step, color);
            return;
        }
    }
    // Otherwise the plain walk, each point through plot().
    const int64_t dx = x1 > x0 ? x1 - x0 : x0 - x1;
    const int64_t dy = -(y1 > y0 ? y1 - y0 : y0 - y1);
    const int64_t sx = x0 < x1 ? 1 : -1;
    const int64_t sy = y0 < y1 ? 1 : -1;
    int64_t err = dx + dy;
    for (;;) {
        plot(x0, y0, color);
        if (x0 == x1 && y0 == y1) return;
        const int64_t e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void LowLevelRenderer::draw_line(int32_t x0, int32_t y0, int32_t x1, int32_t y1, bool color) {
    detail::Canvas(*this).line(x0, y0, x1, y1, color);
}

// Top, bottom, left, right; sizes are not tested, so w = 0 spans x - 1 .. x.
void LowLevelRenderer::draw_rectangle(int32_t x, int32_t y, int32_t w, int32_t h, bool color) {
    const int64_t xe = int64_t{x} + w - 1;
    const int64_t ye = int64_t{y} + h - 1;
    const detail::Canvas c(*this);
    c.line(x, y, xe, y, color);
    c.line(x, ye, xe, ye, color);
    c.line(x, y, x, ye, color);
    c.line(xe, y, xe, ye, color);
}

// One line per row; h <= 0 draws nothing, w is not tested. Every row is the
// same run x .. xe, so the rows are one clipped box.
void LowLevelRenderer::draw_filled_rectangle(int32_t x, int32_t y, int32_t w, int32_t h, bool color) {
    if (h <= 0) return;
    const int64_t xe = int64_t{x} + w - 1;
    detail::Canvas(*this).fill_box(x, y, xe, int64_t{y} + h - 1, color);
}

// Edges p0-p1, p1-p2, p2-p0 in that order; each vertex is written twice.
void LowLevelRenderer::draw_triangle(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                     bool color) {
    const detail::Canvas c(*this);
    c.line(x0, y0, x1, y1, color);
    c.line(x1, y1, x2, y2, color);
    c.line(x2, y2, x0, y0, color);
}

// Edges in list order, the closing edge last; repeated vertices are kept.
void LowLevelRenderer::draw_polygon(VertexList points, bool color) {
    const std::size_t n = points.size();
    if (n < 3) return;
    const detail::Canvas c(*this);
    for (std::size_t i = 0; i < n; ++i) {
        const Vertex& a = points[i];
        const Vertex& b = points[(i + 1) % n];
        c.line(a.first, a.second, b.first, b.second, color);
    }
}

}  // namespace quorrel
