// Ellipse outlines (two-region midpoint walk) and filled ellipses.
#include "renderer/low_level_renderer.h"
#include "renderer/spans.h"

namespace {
// Products of squares of 32-bit radii reach 2^125; 128-bit keeps every radius
// exact. Within the documented ranges (|r| <= 46340 for the outline,
// (rx + 1) * ry <= 32767 for the fill) this gives the 64- and 32-bit values.
__extension__ typedef __int128 wide;

// The outline walk needs 128 bits only for large radii. With R = max(|rx|,
// |ry|), region one's decision value is, in closed form,
//     sigma = 2 b2 (x + 1)^2 + 2 a2 (y^2 - y) + a2 - 2 a2 ry^2.
// Once x + 1 > |rx| it is positive while y >= 1, so every further step lowers
// y, and the region ends within |ry| steps: |x|, |y| <= 2R + 1 throughout
// (region two likewise). Then |sigma| <= 8 R^2 (R + 1)^2 + 4 R^2 (2R + 1)
// (R + 1) + 3 R^4, and every product in a step is smaller still: all under
// 2^61 for R <= 2^14.
constexpr int64_t kNarrowRadius = int64_t{1} << 14;

// Both regions in the integer type T, each point of a step given to
// four(x, y) to mirror. The test sigma >= 0 is taken from the sign of
// n = -sigma - 1 as a mask, not a branch: where y steps follows the radii,
// not a pattern a predictor learns.
template <typename T, typename Four>
[[gnu::always_inline]] inline void ellipse_walk(int64_t rx, int64_t ry, Four&& four) {
    constexpr int kSign = 8 * sizeof(T) - 1;
    const T a2 = T{rx} * rx;
    const T b2 = T{ry} * ry;
    const T fa2 = 4 * a2;
    const T fb2 = 4 * b2;

    int64_t x = 0;
    int64_t y = ry;
    T n = -(2 * b2 + a2 * (1 - 2 * T{ry})) - 1;
    while (b2 * x <= a2 * y) {
        four(x, y);
        const T step = n >> kSign;  // sigma >= 0: sigma += fa2 (1 - y), --y
        n -= step & (fa2 * (1 - T{y}));
        y += static_cast<int64_t>(step);
        n -= b2 * (4 * T{x} + 6);
        ++x;
    }

    x = rx;
    y = 0;
    n = -(2 * a2 + b2 * (1 - 2 * T{rx})) - 1;
    while (a2 * y <= b2 * x) {
        four(x, y);
        const T step = n >> kSign;  // sigma >= 0: sigma += fb2 (1 - x), --x
        n -= step & (fb2 * (1 - T{x}));
        x += static_cast<int64_t>(step);
        n -= a2 * (4 * T{y} + 6);
        ++y;
    }
}

// The four mirrored points of (x, y) about (cx, cy) in colour Color, each
// tested against the writable area as two unsigned range checks (exactly the
// points plot() accepts). The two columns and the two rows are tested first,
// so a step whose four points are all writable takes one branch.
template <bool Color, typename T>
void ellipse_points(const quorrel_detail::Area& area, int64_t cx, int64_t cy, int64_t rx, int64_t ry) {
    const int64_t w = area.width;
    ellipse_walk<T>(rx, ry, [&](int64_t x, int64_t y) __attribute__((always_inline)) {
        const bool columns = (static_cast<uint64_t>(cx + x - area.x0) < area.nx) &
                             (static_cast<uint64_t>(cx - x - area.x0) < area.nx);
        const bool rows = (static_cast<uint64_t>(cy + y - area.y0) < area.ny) &
                          (static_cast<uint64_t>(cy - y - area.y0) < area.ny);
        if (columns & rows) {
            const int64_t below = (cy + y) * w + cx, above = (cy - y) * w + cx;
            area.bit_as<Color>(below + x);
            area.bit_as<Color>(below - x);
            area.bit_as<Color>(above + x);
            area.bit_as<Color>(above - x);
        } else {
            area.put_as<Color>(cx + x, cy + y);
            area.put_as<Color>(cx - x, cy + y);
            area.put_as<Color>(cx + x, cy - y);
            area.put_as<Color>(cx - x, cy - y);
        }
    });
}
}  // namespace

// Region one walks from (0, ry) while the outline is no steeper than 45
// degrees, region two from (rx, 0) while it is at least that steep; each point
// is mirrored into four quadrants. Negative radii keep their sign in the start
// points and the factors 1 - 2r, so they are drawn as the steps give.
void LowLevelRenderer::draw_ellipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, bool color) {
    if (rx == 0 && ry == 0) {
        plot(cx, cy, color);
        return;
    }
    const Window v = window();
    if (v.x0 >= v.x1 || v.y0 >= v.y1) return;
    const quorrel_detail::Area area{buffer, width, byte_size(), v.x0, v.y0, v.x1, v.y1};
    const int64_t ax = rx < 0 ? -int64_t{rx} : rx, ay = ry < 0 ? -int64_t{ry} : ry;
    if (ax <= kNarrowRadius && ay <= kNarrowRadius) {
        if (color)
            ellipse_points<true, int64_t>(area, cx, cy, rx, ry);
        else
            ellipse_points<false, int64_t>(area, cx, cy, rx, ry);
    } else {
        if (color)
            ellipse_points<true, wide>(area, cx, cy, rx, ry);
        else
            ellipse_points<false, wide>(area, cx, cy, rx, ry);
    }
}

// The centre row, then the rows cy - y and cy + y for y = 1 .. ry. Each row's
// half-width is searched downward from the last one less its last change plus
// one, stopping at the first x1 with x1^2 ry^2 + y^2 rx^2 <= rx^2 ry^2, or at 0
// untested; so the search never scans from rx on every row.
void LowLevelRenderer::draw_filled_ellipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, bool color) {
    const wide hh = wide{ry} * ry;
    const wide ww = wide{rx} * rx;
    const wide hhww = hh * ww;
    int64_t x0 = rx;
    int64_t dx = 0;
    line(int64_t{cx} - rx, cy, int64_t{cx} + rx, cy, color);
    // Rows are written as clipped runs (as line() writes one row). The search must
    // still visit every row in order, since each row starts from the last;
    // but once both rows of the pair lie beyond the writable rows, every
    // later pair does too, and the walk can stop.
    const Window v = window();
    uint8_t* const bits = buffer;
    const int64_t w = width, bytes = byte_size();
    for (int64_t y = 1; y <= ry; ++y) {
        if (cy - y < v.y0 && cy + y >= v.y1) break;
        int64_t x1 = x0 - (dx - 1);
        while (x1 > 0) {
            if (wide{x1} * x1 * hh + wide{y} * y * ww <= hhww) break;
            --x1;
        }
        dx = x0 - x1;
        x0 = x1;
        if (cy - y >= v.y0 && cy - y < v.y1)
            quorrel_detail::fill_row(bits, bytes, (cy - y) * w, v.x0, v.x1, cx - x0, cx + x0, color);
        if (cy + y >= v.y0 && cy + y < v.y1)
            quorrel_detail::fill_row(bits, bytes, (cy + y) * w, v.x0, v.x1, cx - x0, cx + x0, color);
    }
}
