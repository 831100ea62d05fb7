// Polylines and thick strokes: each rule tested at every pixel.
#include <algorithm>

#include "tests/support/reference/reference_renderer.h"
#include "tests/support/reference/reference_rules.h"

namespace quorrel {

using namespace quorrel_reference_detail;

void ReferenceRenderer::draw_polyline(VertexList points, bool color) {
    // Written as i + 1 < size because size() - 1 would wrap around on an empty list. Lists of no
    // points or one point draw nothing.
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        line(points[i].first, points[i].second, points[i + 1].first, points[i + 1].second, color);
}

void ReferenceRenderer::draw_thick_line(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t stroke_width,
                                        StrokeCap cap, bool color) {
    const bool round = cap != StrokeCap::square;
    // The band across a square-capped line takes in one edge and not the other, so a horizontal
    // line of width 2 covers two rows: drawn left to right, those at offsets -1 and 0; with its
    // ends swapped, 0 and 1. A width of 0 or less is refused inside near_segment.
    paint([&](int64_t x, int64_t y) { return near_segment(x, y, x0, y0, x1, y1, stroke_width, round); }, color);
}

void ReferenceRenderer::draw_thick_polyline(VertexList points, int32_t stroke_width, bool color) {
    paint(
        [&](int64_t x, int64_t y) {
            // A single point has no segment for the loop below, so it is tested as one of zero
            // length, which near_segment treats as a disc: width 3 needs 4 rho^2 < 9 and gives a 3
            // x 3 block.
            if (points.size() == 1)
                return near_segment(x, y, points[0].first, points[0].second, points[0].first, points[0].second,
                                    stroke_width, true);
            // One near segment is enough, so the stroke is the union of its segments. Their round
            // ends fill the gaps at the corners.
            for (std::size_t i = 0; i + 1 < points.size(); ++i)
                if (near_segment(x, y, points[i].first, points[i].second, points[i + 1].first, points[i + 1].second,
                                 stroke_width, true))
                    return true;
            return false;
        },
        color);
}

void ReferenceRenderer::draw_thick_rectangle(int32_t x, int32_t y, int32_t w, int32_t h, int32_t stroke_width,
                                             bool color) {
    if (w <= 0 || h <= 0 || stroke_width <= 0) return;
    const int64_t xe = int64_t{x} + w - 1, ye = int64_t{y} + h - 1;
    paint(
        [&](int64_t px, int64_t py) {
            const bool in_box = px >= x && px <= xe && py >= y && py <= ye;
            const int64_t t = stroke_width;
            // The stroke grows inwards from the box's edge. For w = 10, t = 3 leaves columns x + 3
            // to x + 6 open, while t = 5 asks for x + 5 to x + 4, which no pixel meets, so the box
            // is filled.
            const bool in_inset = px >= x + t && px <= xe - t && py >= y + t && py <= ye - t;
            return in_box && !in_inset;
        },
        color);
}

void ReferenceRenderer::draw_thick_rounded_rectangle(int32_t x, int32_t y, int32_t w, int32_t h, int32_t r,
                                                     int32_t stroke_width, bool color) {
    if (w <= 0 || h <= 0 || stroke_width <= 0) return;
    const int64_t t = stroke_width, left = x, top = y, right = int64_t{x} + w - 1, bottom = int64_t{y} + h - 1;
    const int64_t ro = std::clamp<int64_t>(r, 0, std::min(w, h) / 2);
    const int64_t iw = w - 2 * t, ih = h - 2 * t;
    const bool hollow = iw > 0 && ih > 0;
    // Taking the stroke width off the outer radius keeps both corner arcs on one centre: w = 20, h
    // = 12, r = 8, t = 2 gives ro = 6 and ri = 4. The check on hollow must come first, because a
    // negative inner size could put the clamp's upper limit below its lower one, which std::clamp
    // does not allow.
    const int64_t ri = hollow ? std::clamp<int64_t>(ro - t, 0, std::min(iw, ih) / 2) : 0;
    paint(
        [&](int64_t px, int64_t py) {
            return in_rounded_box(px, py, left, top, right, bottom, ro) &&
                   !(hollow && in_rounded_box(px, py, left + t, top + t, right - t, bottom - t, ri));
        },
        color);
}

void ReferenceRenderer::draw_thick_circle(int32_t cx, int32_t cy, int32_t r, int32_t stroke_width, bool color) {
    // A negative radius has to be stopped here: r = -1 with width 10 would give an upper bound of
    // 8 and paint a disc.
    if (r < 0 || stroke_width <= 0) return;
    paint(
        [&](int64_t x, int64_t y) {
            // The band runs from r - w / 2, included, to r + w / 2, excluded, so r = 5 with width
            // 2 covers columns 4 and 5 along an axis. Once the width reaches 2r the lower bound is
            // 0 or less and the hole closes.
            return in_half_open_band(x - cx, y - cy, 2 * int64_t{r} - stroke_width, 2 * int64_t{r} + stroke_width);
        },
        color);
}

void ReferenceRenderer::draw_thick_ellipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, int32_t stroke_width,
                                           bool color) {
    if (rx < 0 || ry < 0 || stroke_width <= 0) return;
    // in_ellipse multiplies four lengths together. With these caps 2a + t is at most 3 * 2^29, and
    // the sum of two such products stays below 2^127; uncapped int32 sizes could pass it.
    const int64_t limit = int64_t{1} << 29;
    const int64_t a = std::min<int64_t>(rx, limit), b = std::min<int64_t>(ry, limit),
                  t = std::min<int64_t>(stroke_width, limit);
    paint(
        [&](int64_t x, int64_t y) {
            // The scale of 2 keeps the half-axes a + t / 2 and a - t / 2 whole. Both tests are
            // strict, so the outer edge is left out and the inner edge is painted: a = 5, t = 2
            // covers columns 4 and 5 along the x axis. When 2a - t or 2b - t is 0 or less nothing
            // is inside the inner ellipse, and the shape is solid.
            return in_ellipse(x - cx, y - cy, 2 * a + t, 2 * b + t, 2, true) &&
                   !in_ellipse(x - cx, y - cy, 2 * a - t, 2 * b - t, 2, true);
        },
        color);
}

void ReferenceRenderer::draw_thick_arc(int32_t cx, int32_t cy, int32_t r, int32_t start_angle, int32_t end_angle,
                                       int32_t stroke_width, bool color) {
    if (r < 0 || stroke_width <= 0) return;
    paint(
        [&](int64_t x, int64_t y) {
            // The band of draw_thick_circle cut by the sector, so the ends follow the radii and
            // have no caps.
            return in_half_open_band(x - cx, y - cy, 2 * int64_t{r} - stroke_width, 2 * int64_t{r} + stroke_width) &&
                   in_directions(x - cx, y - cy, start_angle, end_angle);
        },
        color);
}

}  // namespace quorrel
