// Filled triangles (flat-bottom, flat-top, split) and the polygon fan.
#include <algorithm>
#include <array>
#include <utility>

#include "renderer/detail/wide_math.h"
#include "tests/support/reference/reference_renderer.h"

namespace quorrel {

namespace {

using int128 = detail::i128;

// The inverse slope of an edge: both differences converted to single
// precision, then divided in single precision. A zero row difference (a
// one-row triangle, whose slopes are never used, or a flat fill called
// against its expectations) gives 0 rather than an infinite cursor.
float edge_step(int64_t dx, int64_t dy) {
    if (dy == 0) return 0.0f;
    return static_cast<float>(dx) / static_cast<float>(dy);
}

// Truncation toward zero. Cursors of valid triangles stay near their edges'
// 32-bit end points; the clamp only keeps a fill whose expectations were
// broken from overflowing. Every span is horizontal, so clamping a column
// far beyond the raster changes no pixel.
int64_t to_column(float cursor) {
    constexpr float limit = 1099511627776.0f;  // 2^40
    if (!(cursor > -limit)) return -static_cast<int64_t>(limit);
    if (cursor > limit) return static_cast<int64_t>(limit);
    return static_cast<int64_t>(cursor);
}

}  // namespace

// Apex p0 over the flat edge p1-p2: rows y0..y1 top down, each span from edge
// p0-p1 toward edge p0-p2. The first row is (x0, y0) from the start values.
void ReferenceRenderer::fill_bottom_flat(int64_t x0, int64_t y0, int64_t x1, int64_t y1, int64_t x2, int64_t y2,
                                         bool color) {
    const float step_a = edge_step(x1 - x0, y1 - y0);
    const float step_b = edge_step(x2 - x0, y2 - y0);
    float cursor_a = static_cast<float>(x0);
    float cursor_b = cursor_a;
    for (int64_t y = y0; y <= y1; ++y) {
        line(to_column(cursor_a), y, to_column(cursor_b), y, color);
        cursor_a += step_a;
        cursor_b += step_b;
    }
}

// Flat top p0-p1 over the apex p2: rows y2 up to y0 + 1 bottom up (row y0 is
// never drawn), each span from edge p2-p0 toward edge p2-p1.
void ReferenceRenderer::fill_top_flat(int64_t x0, int64_t y0, int64_t x1, int64_t y1, int64_t x2, int64_t y2,
                                      bool color) {
    const float step_a = edge_step(x2 - x0, y2 - y0);
    const float step_b = edge_step(x2 - x1, y2 - y1);
    float cursor_a = static_cast<float>(x2);
    float cursor_b = cursor_a;
    for (int64_t y = y2; y > y0; --y) {
        line(to_column(cursor_a), y, to_column(cursor_b), y, color);
        cursor_a -= step_a;
        cursor_b -= step_b;
    }
}

void ReferenceRenderer::fill_bottom_flat_triangle(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t x2,
                                                  int32_t y2, bool color) {
    fill_bottom_flat(x0, y0, x1, y1, x2, y2, color);
}

void ReferenceRenderer::fill_top_flat_triangle(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                               bool color) {
    fill_top_flat(x0, y0, x1, y1, x2, y2, color);
}

// The vertices in row order, those on one row in the order given (a stable
// sort: among tied vertices only an all-on-one-row triangle cares, and it
// draws the first one given), then one flat fill or a split at row y1 whose
// x is truncated toward zero. The split row belongs to the upper half.
void ReferenceRenderer::draw_filled_triangle(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                             bool color) {
    std::array<Vertex, 3> v = {Vertex{x0, y0}, Vertex{x1, y1}, Vertex{x2, y2}};
    std::stable_sort(v.begin(), v.end(), [](const Vertex& a, const Vertex& b) { return a.second < b.second; });
    x0 = v[0].first, y0 = v[0].second;
    x1 = v[1].first, y1 = v[1].second;
    x2 = v[2].first, y2 = v[2].second;
    if (y1 == y2) {
        fill_bottom_flat(x0, y0, x1, y1, x2, y2, color);
    } else if (y0 == y1) {
        fill_top_flat(x0, y0, x1, y1, x2, y2, color);
    } else {
        const int128 product = int128{int64_t{y1} - y0} * (int64_t{x2} - x0);
        const int64_t x3 = x0 + static_cast<int64_t>(product / (int64_t{y2} - y0));
        fill_bottom_flat(x0, y0, x1, y1, x3, y1, color);
        fill_top_flat(x1, y1, x3, y1, x2, y2, color);
    }
}

// A fan around points[0]: triangles (p0, pi, pi+1) for i = 1 .. n - 2.
void ReferenceRenderer::draw_filled_polygon(VertexList points, bool color) {
    if (points.size() < 3) return;
    const Vertex& p0 = points[0];
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const Vertex& a = points[i];
        const Vertex& b = points[i + 1];
        draw_filled_triangle(p0.first, p0.second, a.first, a.second, b.first, b.second, color);
    }
}

}  // namespace quorrel
