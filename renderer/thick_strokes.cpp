// Thick strokes: lines, polylines, box outlines, circles, ellipses and arcs
// of any width, each the pixel set of its rule in the header, row by row.
#include <algorithm>

#include <quorrel/renderer/low_level_renderer.h>
#include "renderer/detail/canvas.h"
#include "renderer/detail/round_geometry.h"
#include "renderer/detail/stroke_geometry.h"

namespace quorrel {

namespace {

using detail::Range;

// Hands over a run only when it is not empty: the targets read a reversed
// run as its mirror, which a difference of two runs must never produce.
template <class Target>
void run_if(Target& target, int64_t y, detail::i128 a, detail::i128 b) {
    // Both ends are inclusive, so a equal to b is a run of one pixel. The comparison is made at
    // 128 bits, before narrowing.
    if (a <= b) target(y, static_cast<int64_t>(a), static_cast<int64_t>(b));
}

}  // namespace

void LowLevelRenderer::draw_thick_line(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t stroke_width,
                                       StrokeCap cap, bool color) {
    const detail::Canvas c(*this);
    // Every cap other than square passes the same flag here, the one draw_thick_polyline always
    // uses.
    detail::thick_line_rows(x0, y0, x1, y1, stroke_width, cap != StrokeCap::square, c.area(), c.solid_rows(color));
}

void LowLevelRenderer::draw_thick_polyline(VertexList points, int32_t stroke_width, bool color) {
    const detail::Canvas c(*this);
    const auto b = c.area();
    const auto target = c.solid_rows(color);
    // The loop below starts at the second point, so a lone point is drawn as a line from itself to
    // itself. An empty list draws nothing.
    if (points.size() == 1)
        detail::thick_line_rows(points[0].first, points[0].second, points[0].first, points[0].second, stroke_width,
                                true, b, target);
    for (std::size_t i = 1; i < points.size(); ++i)
        detail::thick_line_rows(points[i - 1].first, points[i - 1].second, points[i].first, points[i].second,
                                stroke_width, true, b, target);
}

// Bands of `width` rows at the top and bottom, columns of `width` at the
// sides between them; wider bands meet and fill the box.
void LowLevelRenderer::draw_thick_rectangle(int32_t x, int32_t y, int32_t w, int32_t h, int32_t stroke_width,
                                            bool color) {
    const detail::Canvas c(*this);
    if (w <= 0 || h <= 0 || stroke_width <= 0) return;
    const auto b = c.area();
    auto target = c.solid_rows(color);
    // Inclusive far edges, widened before adding so that a box near the int32 limit cannot
    // overflow: x = 10 and w = 5 give xe = 14.
    const int64_t xe = int64_t{x} + w - 1, ye = int64_t{y} + h - 1, t = stroke_width;
    for (int64_t row = std::max<int64_t>(y, b.y0), last = std::min(ye, b.y1 - 1); row <= last; ++row) {
        // With y = 0, h = 10 and t = 2, rows 0, 1, 8 and 9 are full. The last test makes rows full
        // once the side columns would touch or overlap, as with t = 3 and w = 5.
        if (row < y + t || row > ye - t || 2 * t >= w) {
            target(row, x, xe);
        } else {
            target(row, x, x + t - 1);
            target(row, xe - t + 1, xe);
        }
    }
}

// Each row: the outer rounded box's run less the inner one's.
void LowLevelRenderer::draw_thick_rounded_rectangle(int32_t x, int32_t y, int32_t w, int32_t h, int32_t r,
                                                    int32_t stroke_width, bool color) {
    const detail::Canvas c(*this);
    if (w <= 0 || h <= 0 || stroke_width <= 0) return;
    const auto b = c.area();
    auto target = c.solid_rows(color);
    const int64_t t = stroke_width;
    const int64_t left = x, top = y, right = int64_t{x} + w - 1, bottom = int64_t{y} + h - 1;
    // A negative r becomes 0. The early return keeps w and h positive, so the upper bound is never
    // below the lower one, which std::clamp requires.
    const int64_t ro = std::clamp<int64_t>(r, 0, std::min(w, h) / 2);
    const int64_t iw = int64_t{w} - 2 * t, ih = int64_t{h} - 2 * t;
    const bool hollow = iw > 0 && ih > 0;
    // Taking t off the radius keeps both corners on the same centres: ro = 8 and t = 3 give ri =
    // 5. The hollow test must come first, since a negative iw or ih could put the clamp's upper
    // bound below 0.
    const int64_t ri = hollow ? std::clamp<int64_t>(ro - t, 0, std::min(iw, ih) / 2) : 0;
    for (int64_t row = std::max(top, b.y0), last = std::min(bottom, b.y1 - 1); row <= last; ++row) {
        const Range o = detail::rounded_box_row(left, top, right, bottom, ro, row);
        const Range i =
            hollow ? detail::rounded_box_row(left + t, top + t, right - t, bottom - t, ri, row) : Range{1, 0};
        if (i.empty()) {
            run_if(target, row, o.lo, o.hi);
        } else {
            // An outer run 10..30 with an inner run 13..27 leaves 10..12 and 28..30.
            run_if(target, row, o.lo, i.lo - 1);
            run_if(target, row, i.hi + 1, o.hi);
        }
    }
}

void LowLevelRenderer::draw_thick_circle(int32_t cx, int32_t cy, int32_t r, int32_t stroke_width, bool color) {
    const detail::Canvas c(*this);
    if (r < 0 || stroke_width <= 0) return;
    // Twice the radius plus and minus the full width keeps half pixels in whole numbers: r = 10
    // and width 3 give 17 and 23, meaning 8.5 and 11.5. The first bound goes negative when the
    // stroke is wider than 2r.
    const auto band = detail::half_open_band(2 * int64_t{r} - stroke_width, 2 * int64_t{r} + stroke_width);
    detail::solid_band_rows(cx, cy, band.outer, band.inner, c.solid_rows(color));
}

void LowLevelRenderer::draw_thick_ellipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, int32_t stroke_width,
                                          bool color) {
    const detail::Canvas c(*this);
    if (rx < 0 || ry < 0 || stroke_width <= 0) return;
    constexpr int64_t kLimit = int64_t{1} << 29;
    // Larger radii and widths are drawn as if they were 2^29, which holds the doubled outer axes
    // to 3 * 2^29.
    const int64_t a = std::min<int64_t>(rx, kLimit), b = std::min<int64_t>(ry, kLimit);
    const int64_t t = std::min<int64_t>(stroke_width, kLimit);
    detail::ellipse_rows(cx, cy, 2 * a + t, 2 * b + t, 2 * a - t, 2 * b - t, 2, true, c.area(), c.solid_rows(color));
}

void LowLevelRenderer::draw_thick_arc(int32_t cx, int32_t cy, int32_t r, int32_t start_angle, int32_t end_angle,
                                      int32_t stroke_width, bool color) {
    const detail::Canvas c(*this);
    if (r < 0 || stroke_width <= 0) return;
    auto target = c.solid_rows(color);
    // Runs of the ring go through this filter, which holds the angle range, rather than straight
    // to the target. The band has the same bounds as in draw_thick_circle.
    detail::SectorFilter<decltype(target)> filter{cx, cy, detail::angle_range(start_angle, end_angle), target};
    const auto band = detail::half_open_band(2 * int64_t{r} - stroke_width, 2 * int64_t{r} + stroke_width);
    detail::band_rows(cx, cy, band.outer, band.inner, c.area(), filter);
}

}  // namespace quorrel
