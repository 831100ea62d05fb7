// Pen helpers for drawing line art with LowLevelRenderer: smooth paths,
// filled outlines and thick strokes, all ending in the renderer's own calls.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include <quorrel/renderer/low_level_renderer.h>
#include <quorrel/renderer/shade.h>

namespace quorrel {

struct Point {
    double x;
    double y;
};
using Path = std::vector<Point>;

// Appends b to a, for outlines built from several curves.
Path operator+(Path a, const Path& b);

// A Catmull-Rom curve through every control point, sampled densely enough
// that neighbouring samples are at most about a pixel apart.
Path smooth(std::initializer_list<Point> controls, bool closed);

// The runs of pixels whose centres lie inside the closed outline (even-odd
// rule), columns x0..x1 of row y, so concave outlines fill correctly.
void for_each_span(const Path& outline, const std::function<void(int32_t y, int32_t x0, int32_t x1)>& span);

// Every pixel inside the closed outline, one horizontal line per span.
void fill(LowLevelRenderer& r, const Path& outline, bool color);

// The same pixels in one of the renderer's shades, anchored to the raster.
void fill(LowLevelRenderer& r, const Path& outline, const Shade& shade);

// The path drawn `width` pixels wide: one line per offset of a small disc,
// each joining the same pair of samples.
void stroke(LowLevelRenderer& r, const Path& path, int32_t width, bool color, bool closed = false);

// The outline of an ellipse, sampled about a pixel apart. Filled, it is
// rounder at its extremes than a disc made of whole-pixel radii.
Path ellipse(double cx, double cy, double rx, double ry);

// The closed outline moved `distance` pixels inwards along its normals, for
// outlines of one even weight all round. Meant for densely sampled outlines
// (smooth, ellipse): at a sparse polygon's corners the normals cut across.
Path inset(const Path& outline, double distance);

}  // namespace quorrel
