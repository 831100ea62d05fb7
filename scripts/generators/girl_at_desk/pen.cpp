/*
 * Turns control points into pixels in two stages. The curve builders return sampled paths, which
 * can be joined with operator+ or moved inwards, and the drawing calls then hand those paths to
 * the renderer as lines, pixels or rectangles. Closed outlines don't repeat their first point:
 * code that walks them joins the last sample to the first by taking the index modulo the size.
 * Coordinates stay fractional until drawing, and nothing is kept between calls.
 */
#include "scripts/generators/girl_at_desk/pen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorrel {

namespace {

// At t = 0 this gives exactly p1 and at t = 1 exactly p2; p0 and p3 only shape the tangents, so
// neighbouring segments meet without a gap.
Point catmull_rom(Point p0, Point p1, Point p2, Point p3, double t) {
    const double t2 = t * t, t3 = t2 * t;
    auto f = [&](double a, double b, double c, double d) {
        return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
    };
    return {f(p0.x, p1.x, p2.x, p3.x), f(p0.y, p1.y, p2.y, p3.y)};
}

int32_t round_to_pixel(double v) { return static_cast<int32_t>(std::lround(v)); }

}  // namespace

Path operator+(Path a, const Path& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Uniform Catmull-Rom: the curve passes through each control point; open
// paths repeat their end points so the curve reaches them.
Path smooth(std::initializer_list<Point> controls, bool closed) {
    const std::vector<Point> c(controls);
    const auto n = static_cast<int64_t>(c.size());
    // The segments ask for indices from -1 to n + 1. Adding n before the second modulo matters
    // because -1 % n is -1 in C++; with n = 5 it becomes 4.
    auto at = [&](int64_t i) {
        if (closed) return c[static_cast<std::size_t>(((i % n) + n) % n)];
        return c[static_cast<std::size_t>(std::clamp<int64_t>(i, 0, n - 1))];
    };
    Path out;
    const int64_t segments = closed ? n : n - 1;
    for (int64_t i = 0; i < segments; ++i) {
        const Point a = at(i), b = at(i + 1);
        // One step per pixel of straight distance, at least 2, so coincident controls never divide
        // by zero. The segment's end is left out since the next one starts there.
        const int steps = std::max(2, static_cast<int>(std::hypot(b.x - a.x, b.y - a.y)));
        for (int s = 0; s < steps; ++s) out.push_back(catmull_rom(at(i - 1), a, b, at(i + 2), double(s) / steps));
    }
    if (!closed && n > 0) out.push_back(c.back());
    return out;
}

// Scanline even-odd spans sampled at pixel centres.
void for_each_span(const Path& outline, const std::function<void(int32_t y, int32_t x0, int32_t x1)>& span) {
    if (outline.size() < 3) return;
    double top = outline[0].y, bottom = outline[0].y;
    for (const auto& p : outline) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    std::vector<double> crossings;
    for (auto y = static_cast<int32_t>(std::floor(top)); y <= static_cast<int32_t>(std::ceil(bottom)); ++y) {
        const double sy = y + 0.5;
        crossings.clear();
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Point a = outline[i], b = outline[(i + 1) % outline.size()];
            // Counting an end exactly on the sample line as above it makes a shared vertex count
            // once where the outline passes through. Horizontal edges are skipped too, so the
            // division below never sees zero.
            if ((a.y <= sy) == (b.y <= sy)) continue;
            crossings.push_back(a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // Crossings at 2.0 and 5.0 give columns 2 to 4, whose centres are 2.5 to 4.5. A sliver
            // from 2.6 to 3.4 holds no centre, giving x0 = 3 and x1 = 2, and is dropped.
            const auto x0 = static_cast<int32_t>(std::ceil(crossings[i] - 0.5));
            const auto x1 = static_cast<int32_t>(std::floor(crossings[i + 1] - 0.5));
            if (x0 <= x1) span(y, x0, x1);
        }
    }
}

void fill(LowLevelRenderer& r, const Path& outline, bool color) {
    for_each_span(outline, [&](int32_t y, int32_t x0, int32_t x1) { r.draw_line(x0, y, x1, y, color); });
}

void fill(LowLevelRenderer& r, const Path& outline, const Shade& shade) {
    for_each_span(outline,
                  [&](int32_t y, int32_t x0, int32_t x1) { r.draw_filled_rectangle(x0, y, x1 - x0 + 1, 1, shade); });
}

// Offsets cover a disc of diameter `width`, so the stroke keeps its width
// in every direction.
void stroke(LowLevelRenderer& r, const Path& path, int32_t width, bool color, bool closed) {
    if (path.empty()) return;
    const double radius = (width - 1) / 2.0;
    // Even widths can't centre on a pixel and lean right and down: width 4 runs from -1 to 2
    // around 0.5, and the test below drops its four corners.
    const int32_t lo = -width / 2 + (width % 2 == 0 ? 1 : 0), hi = width / 2;
    const double centre = (lo + hi) / 2.0;
    const std::size_t segments = closed ? path.size() : path.size() - 1;
    for (int32_t oy = lo; oy <= hi; ++oy)
        for (int32_t ox = lo; ox <= hi; ++ox) {
            if (std::hypot(ox - centre, oy - centre) > radius + 0.5) continue;
            // An open path of one sample has no segments, so its dot is drawn here.
            if (path.size() == 1) r.set_pixel(round_to_pixel(path[0].x) + ox, round_to_pixel(path[0].y) + oy, color);
            for (std::size_t i = 0; i < segments; ++i) {
                const Point a = path[i], b = path[(i + 1) % path.size()];
                r.draw_line(round_to_pixel(a.x) + ox, round_to_pixel(a.y) + oy, round_to_pixel(b.x) + ox,
                            round_to_pixel(b.y) + oy, color);
            }
        }
}

Path ellipse(double cx, double cy, double rx, double ry) {
    const int steps = std::max(8, static_cast<int>(6.3 * std::max(rx, ry)));
    Path out;
    for (int s = 0; s < steps; ++s) {
        const double a = 2 * std::numbers::pi * s / steps;
        out.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return out;
}

// The sum is twice the signed area, but only its sign is used.
Path inset(const Path& outline, double distance) {
    const std::size_t n = outline.size();
    double area = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Point a = outline[i], b = outline[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    // Inwards is to the left of the direction of travel when the outline
    // turns clockwise on screen (positive area with y down).
    const double side = area > 0 ? 1 : -1;
    Path out;
    for (std::size_t i = 0; i < n; ++i) {
        const Point prev = outline[(i + n - 1) % n], next = outline[(i + 1) % n];
        const double tx = next.x - prev.x, ty = next.y - prev.y, len = std::hypot(tx, ty);
        // Coinciding neighbours give no direction, so the result can have fewer points than the
        // outline.
        if (len == 0) continue;
        out.push_back({outline[i].x - side * distance * ty / len, outline[i].y + side * distance * tx / len});
    }
    return out;
}

}  // namespace quorrel
