// Seeded workloads on a 400 x 300 raster, shared by every benchmark so the
// fast renderer and the reference draw exactly the same shapes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <quorrel/renderer/low_level_renderer.h>

namespace quorrel {

struct Segment {
    int32_t x0, y0, x1, y1;
};
struct Disc {
    int32_t cx, cy, r;
};
struct Tri {
    int32_t x0, y0, x1, y1, x2, y2;
};
struct Oval {
    int32_t cx, cy, rx, ry;
};
struct Box {
    int32_t x, y, w, h, r;
};
struct ArcCase {
    int32_t cx, cy, r, a, b;
};

// A short label: where its pen starts, and which characters of the text.
struct Label {
    int32_t x, y;
    std::size_t first, length;
};

struct Workloads {
    std::vector<Segment> lines;                       // 1000 across the screen
    std::vector<Disc> discs;                          // 100 of radius 40
    std::vector<Tri> triangles;                       // 100
    std::vector<Oval> ovals;                          // 100
    std::vector<std::vector<Vertex>> polygons;        // 50 of 8 vertices
    std::vector<Box> boxes;                           // 100 rounded rectangles
    std::vector<ArcCase> arcs;                        // 100
    std::vector<uint8_t> line_art;                    // 400 x 300 bitmap, sparse strokes
    std::vector<uint8_t> dithered;                    // 400 x 300 bitmap, 50 % checker dither
    std::string text;                                 // 1000 printable characters
    std::vector<Label> labels;                        // 400 of 3 to 8 characters, wholly visible
    std::vector<Oval> ovals_inside;                   // 100 of radii 2 to 140, wholly on the raster
    std::vector<Oval> ovals_crossing;                 // 100 of radii 2 to 140, each over an edge
    std::vector<std::vector<Vertex>> small_polygons;  // 200 of 3 to 12 vertices, up to 40 across
    std::vector<std::vector<Vertex>> large_polygons;  // 20 of 3 to 24 vertices, up to the raster, some over edges

    Workloads();
};

const Workloads& workloads();

}  // namespace quorrel
