// Each workload as one function template, drawn by the fast renderer and by
// the straightforward reference through the same code.
#pragma once

#include "bench/workloads.h"

namespace quorrel {

// The draw calls add pixels to a raster that the caller does not clear between iterations.
template <class R>
void full_screen_fill(R& r) {
    r.draw_filled_rectangle(0, 0, 400, 300, true);
}
template <class R>
void random_lines(R& r) {
    // The loop binds to a shape set that is built once and then returned by reference, so repeated
    // calls copy no shapes.
    for (const auto& l : workloads().lines) r.draw_line(l.x0, l.y0, l.x1, l.y1, true);
}
template <class R>
void filled_circles(R& r) {
    for (const auto& d : workloads().discs) r.draw_filled_circle(d.cx, d.cy, d.r, true);
}
template <class R>
void circle_outlines(R& r) {
    for (const auto& d : workloads().discs) r.draw_circle(d.cx, d.cy, d.r, true);
}
template <class R>
void filled_triangles(R& r) {
    for (const auto& t : workloads().triangles) r.draw_filled_triangle(t.x0, t.y0, t.x1, t.y1, t.x2, t.y2, true);
}
template <class R>
void filled_ellipses(R& r) {
    for (const auto& o : workloads().ovals) r.draw_filled_ellipse(o.cx, o.cy, o.rx, o.ry, true);
}
template <class R>
void ellipse_outlines(R& r) {
    for (const auto& o : workloads().ovals) r.draw_ellipse(o.cx, o.cy, o.rx, o.ry, true);
}
// These ovals stay within the raster, so beside the crossing set below they show what cutting an
// outline at the edges costs.
template <class R>
void ellipse_outlines_inside(R& r) {
    for (const auto& o : workloads().ovals_inside) r.draw_ellipse(o.cx, o.cy, o.rx, o.ry, true);
}
template <class R>
void ellipse_outlines_crossing(R& r) {
    for (const auto& o : workloads().ovals_crossing) r.draw_ellipse(o.cx, o.cy, o.rx, o.ry, true);
}
template <class R>
void filled_polygons(R& r) {
    for (const auto& p : workloads().polygons) r.draw_filled_polygon(p, true);
}
// With shapes at most about 40 across, the work per polygon and per edge weighs more against the
// filling than it does for the large ones.
template <class R>
void filled_small_polygons(R& r) {
    for (const auto& p : workloads().small_polygons) r.draw_filled_polygon(p, true);
}
template <class R>
void filled_large_polygons(R& r) {
    for (const auto& p : workloads().large_polygons) r.draw_filled_polygon(p, true);
}
template <class R>
void rounded_rectangles(R& r) {
    for (const auto& b : workloads().boxes) r.draw_rounded_rectangle(b.x, b.y, b.w, b.h, b.r, true);
}
template <class R>
void arcs(R& r) {
    // The two angles are drawn independently from -360 to 360, so the first may be greater than
    // the second and either may be negative.
    for (const auto& a : workloads().arcs) r.draw_arc(a.cx, a.cy, a.r, a.a, a.b, true);
}
template <class R>
void bitmap_line_art_aligned(R& r) {
    r.draw_bitmap(workloads().line_art.data(), 0, 0, 400, 300, false);
}
template <class R>
void bitmap_line_art_unaligned(R& r) {
    // Starting at x = 3 makes each source byte straddle two raster bytes, and the last 3 columns
    // fall beyond the right edge.
    r.draw_bitmap(workloads().line_art.data(), 3, 0, 400, 300, false);
}
template <class R>
void bitmap_dithered_aligned(R& r) {
    r.draw_bitmap(workloads().dithered.data(), 0, 0, 400, 300, true);
}
template <class R>
void bitmap_dithered_unaligned(R& r) {
    r.draw_bitmap(workloads().dithered.data(), 3, 0, 400, 300, true);
}
template <class R>
void text_scale_1(R& r) {
    const std::string& t = workloads().text;
    // Twenty rows of 50 use up the 1000 characters exactly: row 19 takes 950 to 999 and is drawn
    // at y = 190. The view makes substr a slice rather than a new string.
    for (int row = 0; row < 20; ++row)
        r.draw_string(0, row * 10, std::string_view(t).substr(static_cast<std::size_t>(row) * 50, 50), 1);
}
template <class R>
void text_labels(R& r) {
    // Held as a view so that taking each label's characters allocates nothing inside the timed
    // loop.
    const std::string_view t = workloads().text;
    for (const auto& l : workloads().labels) r.draw_string(l.x, l.y, t.substr(l.first, l.length), 1);
}

template <class R>
void text_scale_3(R& r) {
    const std::string& t = workloads().text;
    char line[51];
    for (int row = 0; row < 20; ++row) {
        t.copy(line, 50, static_cast<std::size_t>(row) * 50);
        // std::string::copy writes no terminator, hence the 51st byte of the buffer.
        line[50] = '\0';
        // The pen starts left of the raster, at -200, -190, -180 or -170 in turn, so part of the
        // cost is skipping what cannot be seen.
        r.draw_string_scaled(-200 + (row % 4) * 10, row * 15, line, 3, 0);
    }
}
// The fills again under a clip rectangle.
template <class R>
void clipped_fills(R& r) {
    r.set_clip_rect(50, 40, 300, 200);
    filled_circles(r);
    filled_triangles(r);
    filled_ellipses(r);
    filled_polygons(r);
    // The clip belongs to the renderer and outlives this call, so it is lifted before the renderer
    // is used again.
    r.reset_clip_rect();
}

}  // namespace quorrel
