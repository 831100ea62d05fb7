// Lines, rectangle outlines and fills, triangle and polygon outlines.
#include "tests/support/reference/reference_renderer.h"

namespace quorrel {

// Bresenham's error-term walk for all octants: one point per unit of the major
// axis, both ends included; where the ideal line passes exactly between two
// pixels the one nearer (x1, y1) is taken. Every working value is 64-bit, so
// any pair of 32-bit end points is walked exactly.
void ReferenceRenderer::line(int64_t x0, int64_t y0, int64_t x1, int64_t y1, bool color) {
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

void ReferenceRenderer::draw_line(int32_t x0, int32_t y0, int32_t x1, int32_t y1, bool color) {
    line(x0, y0, x1, y1, color);
}

// Top, bottom, left, right; sizes are not tested, so w = 0 spans x - 1 .. x.
void ReferenceRenderer::draw_rectangle(int32_t x, int32_t y, int32_t w, int32_t h, bool color) {
    const int64_t xe = int64_t{x} + w - 1;
    const int64_t ye = int64_t{y} + h - 1;
    line(x, y, xe, y, color);
    line(x, ye, xe, ye, color);
    line(x, y, x, ye, color);
    line(xe, y, xe, ye, color);
}

// One line per row from the top down; h <= 0 draws nothing, w is not tested.
void ReferenceRenderer::draw_filled_rectangle(int32_t x, int32_t y, int32_t w, int32_t h, bool color) {
    const int64_t xe = int64_t{x} + w - 1;
    for (int64_t i = 0; i < h; ++i) line(x, y + i, xe, y + i, color);
}

// Edges p0-p1, p1-p2, p2-p0 in that order; each vertex is written twice.
void ReferenceRenderer::draw_triangle(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                      bool color) {
    line(x0, y0, x1, y1, color);
    line(x1, y1, x2, y2, color);
    line(x2, y2, x0, y0, color);
}

// Edges in list order, the closing edge last; repeated vertices are kept.
void ReferenceRenderer::draw_polygon(VertexList points, bool color) {
    const std::size_t n = points.size();
    if (n < 3) return;
    for (std::size_t i = 0; i < n; ++i) {
        const Vertex& a = points[i];
        const Vertex& b = points[(i + 1) % n];
        line(a.first, a.second, b.first, b.second, color);
    }
}

}  // namespace quorrel
