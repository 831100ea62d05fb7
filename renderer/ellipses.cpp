// Ellipse outlines (two-region midpoint walk) and filled ellipses.
#include <quorrel/renderer/low_level_renderer.h>
#include "renderer/detail/canvas.h"
#include "renderer/detail/spans.h"
#include "renderer/detail/wide_math.h"

namespace quorrel {

namespace {
// Products of squares of 32-bit radii reach 2^125; 128-bit keeps every radius
// exact. Within the documented ranges (|r| <= 46340 for the outline,
// (rx + 1) * ry <= 32767 for the fill) this gives the 64- and 32-bit values.
using wide = detail::i128;

// The outline walk needs 128 bits only for large radii. With R = max(|rx|,
// |ry|), region one's decision value is, in closed form,
//     sigma = 2 b2 (x + 1)^2 + 2 a2 (y^2 - y) + a2 - 2 a2 ry^2.
// Once x + 1 > |rx| it is positive while y >= 1, so every further step lowers
// y, and the region ends within |ry| steps: |x|, |y| <= 2R + 1 throughout
// (region two likewise). Then |sigma| <= 8 R^2 (R + 1)^2 + 4 R^2 (2R + 1)
// (R + 1) + 3 R^4, and every product in a step is smaller still: all under
// 2^61 for R <= 2^14.
constexpr int64_t kNarrowRadius = int64_t{1} << 14;

// One region of the walk in the integer type T, each point of a step given
// to emit(u, v): from (0, rb) while b2 u <= a2 v, with a2 = ra^2 and
// b2 = rb^2. Region one is (rx, ry) with (u, v) = (x, y); region two is the
// same walk with the axes exchanged. The test sigma >= 0 is taken from the
// sign of n = -sigma - 1 as a mask, not a branch: where v steps follows the
// radii, not a pattern a predictor learns.
template <typename T, typename Emit>
QUORREL_ALWAYS_INLINE inline void ellipse_region(int64_t ra, int64_t rb, Emit&& emit) {
    constexpr int kSign = 8 * sizeof(T) - 1;
    const T a2 = T{ra} * ra;
    const T b2 = T{rb} * rb;
    const T fa2 = 4 * a2;
    int64_t u = 0;
    int64_t v = rb;
    T n = -(2 * b2 + a2 * (1 - 2 * T{rb})) - 1;
    while (b2 * u <= a2 * v) {
        emit(u, v);
        const T step = n >> kSign;  // sigma >= 0: sigma += fa2 (1 - v), --v
        n -= step & (fa2 * (1 - T{v}));
        v += static_cast<int64_t>(step);
        n -= b2 * (4 * T{u} + 6);
        ++u;
    }
}

// Both regions, each point given to four(x, y) to mirror.
template <typename T, typename Four>
QUORREL_ALWAYS_INLINE inline void ellipse_walk(int64_t rx, int64_t ry, Four&& four) {
    ellipse_region<T>(rx, ry, [&](int64_t u, int64_t v) QUORREL_ALWAYS_INLINE { four(u, v); });
    ellipse_region<T>(ry, rx, [&](int64_t u, int64_t v) QUORREL_ALWAYS_INLINE { four(v, u); });
}

// Every point the walk gives has |x| <= |rx| and |y| <= |ry|. In region
// one y only falls from ry, and a point with x >= 1 has b2 x <= a2 y, so
// y >= 0. Were x = R + 1 (R = |rx|) reached, the step from x = R would have
// lowered y (sigma(R, y) > 2 b2 R^2 - 2 a2 b2 = 0), and so would every step
// back to the last one that did not, at (p - 1, q) with
//     sigma < 0, i.e. b2 p^2 + a2 (q^2 - q) < a2 b2;
// the region's test at (R + 1, q - d), d = R + 1 - p, gives
//     q >= d + b2 (R + 1) / a2.
// For d = 1 the first says q^2 < q, impossible; for d >= 2 the second makes
// q^2 - q exceed 2 (d - 1) b2 / R, more than the first allows. If every step
// from (0, ry) lowered y, sigma(0, ry) >= 0 and the test at (R + 1, ry - R - 1)
// cannot both hold. Region two is the same with x and y exchanged. (A
// negative radius ends its region after at most one point.)
//
// So when the box |x| <= |rx|, |y| <= |ry| about the centre is writable the
// four mirrored points need no test; otherwise each is tested against the
// writable area as two unsigned range checks: exactly the points plot()
// accepts. (Testing quarters of the box apart costs more than it saves.)
template <bool Color, typename T>
void ellipse_points(const detail::AreaWriter& area, int64_t cx, int64_t cy, int64_t rx, int64_t ry, bool whole) {
    if (detail::kFastPaths && whole) {
        const int64_t w = area.width;
        ellipse_walk<T>(rx, ry, [&](int64_t x, int64_t y) QUORREL_ALWAYS_INLINE {
            const int64_t below = (cy + y) * w + cx, above = (cy - y) * w + cx;
            area.bit_as<Color>(below + x);
            area.bit_as<Color>(below - x);
            area.bit_as<Color>(above + x);
            area.bit_as<Color>(above - x);
        });
        return;
    }
    ellipse_walk<T>(rx, ry, [&](int64_t x, int64_t y) QUORREL_ALWAYS_INLINE {
        area.put_as<Color>(cx + x, cy + y);
        area.put_as<Color>(cx - x, cy + y);
        area.put_as<Color>(cx + x, cy - y);
        area.put_as<Color>(cx - x, cy - y);
    });
}

// The four mirrored points of a step, each tested: the plain path's one copy.
void four_points(const detail::AreaWriter& area, int64_t cx, int64_t cy, int64_t x, int64_t y, bool color) {
    area.put(cx + x, cy + y, color);
    area.put(cx - x, cy + y, color);
    area.put(cx + x, cy - y, color);
    area.put(cx - x, cy - y, color);
}
}  // namespace

// Region one walks from (0, ry) while the outline is no steeper than 45
// degrees, region two from (rx, 0) while it is at least that steep; each point
// is mirrored into four quadrants. Negative radii keep their sign in the start
// points and the factors 1 - 2r, so they are drawn as the steps give.
void LowLevelRenderer::draw_ellipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, bool color) {
    const detail::Canvas c(*this);
    if (rx == 0 && ry == 0) {
        c.plot(cx, cy, color);
        return;
    }
    const detail::WritableArea v = c.area();
    if (v.empty()) return;
    const detail::AreaWriter area = c.writer(v);
    if constexpr (!detail::kFastPaths) {
        // One region's code for both, in 128 bits for every radius, the
        // colour as a value.
        bool exchanged = false;
        auto emit = [&](int64_t along, int64_t across) {
            if (exchanged)
                four_points(area, cx, cy, across, along, color);
            else
                four_points(area, cx, cy, along, across, color);
        };
        ellipse_region<wide>(rx, ry, emit);
        exchanged = true;
        ellipse_region<wide>(ry, rx, emit);
        return;
    }
    const int64_t ax = rx < 0 ? -int64_t{rx} : rx, ay = ry < 0 ? -int64_t{ry} : ry;
    const bool whole = detail::kFastPaths && c.box_visible(cx - ax, cy - ay, cx + ax, cy + ay);
    if (detail::kFastPaths && ax <= kNarrowRadius && ay <= kNarrowRadius) {
        if (color)
            ellipse_points<true, int64_t>(area, cx, cy, rx, ry, whole);
        else
            ellipse_points<false, int64_t>(area, cx, cy, rx, ry, whole);
    } else {
        if (color)
            ellipse_points<true, wide>(area, cx, cy, rx, ry, whole);
        else
            ellipse_points<false, wide>(area, cx, cy, rx, ry, whole);
    }
}

// The centre row, then the rows cy - y and cy + y for y = 1 .. ry. Each row's
// half-width is searched downward from the last one less its last change plus
// one, stopping at the first x1 with x1^2 ry^2 + y^2 rx^2 <= rx^2 ry^2, or at 0
// untested; so the search never scans from rx on every row.
void LowLevelRenderer::draw_filled_ellipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, bool color) {
    const detail::Canvas c(*this);
    const wide hh = wide{ry} * ry;
    const wide ww = wide{rx} * rx;
    const wide hhww = hh * ww;
    int64_t x0 = rx;
    int64_t dx = 0;
    c.line(int64_t{cx} - rx, cy, int64_t{cx} + rx, cy, color);
    // Rows go to the solid row target, clipped runs. The search must
    // still visit every row in order, since each row starts from the last;
    // but once both rows of the pair lie beyond the writable rows, every
    // later pair does too, and the walk can stop.
    const detail::WritableArea v = c.area();
    const detail::SolidRows row = c.solid_rows(color);
    for (int64_t y = 1; y <= ry; ++y) {
        if (cy - y < v.y0 && cy + y >= v.y1) break;
        int64_t x1 = x0 - (dx - 1);
        while (x1 > 0) {
            if (wide{x1} * x1 * hh + wide{y} * y * ww <= hhww) break;
            --x1;
        }
        dx = x0 - x1;
        x0 = x1;
        if (cy - y >= v.y0 && cy - y < v.y1) row(cy - y, cx - x0, cx + x0);
        if (cy + y >= v.y0 && cy + y < v.y1) row(cy + y, cx - x0, cx + x0);
    }
}

}  // namespace quorrel
