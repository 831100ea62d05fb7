/*
 * Builds the shapes, bitmaps and text that the benchmarks draw, once, on the first call of
 * workloads(). A single seeded generator supplies them in sequence, so a draw added or removed
 * anywhere changes everything built after it. New sets therefore belong at the end of the
 * constructor.
 */
#include "bench/workloads.h"

#include <cmath>

namespace quorrel {

Workloads::Workloads() {
    std::mt19937 rng(20261230);
    auto in = [&](int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(rng); };
    for (int i = 0; i < 1000; ++i) lines.push_back({in(0, 399), in(0, 299), in(0, 399), in(0, 299)});
    for (int i = 0; i < 100; ++i) discs.push_back({in(0, 399), in(0, 299), 40});
    for (int i = 0; i < 100; ++i)
        triangles.push_back({in(0, 399), in(0, 299), in(0, 399), in(0, 299), in(0, 399), in(0, 299)});
    for (int i = 0; i < 100; ++i) ovals.push_back({in(0, 399), in(0, 299), in(5, 80), in(5, 60)});
    for (int i = 0; i < 50; ++i) {
        // Centres at least 60 from the edges, with radii of at most 60, keep the corners within 0
        // to 400 and 0 to 300.
        const int32_t cx = in(60, 340), cy = in(60, 240);
        std::vector<Vertex> poly;
        for (int k = 0; k < 8; ++k) {  // a star-ish convex-by-angle octagon
            const double a = k * 3.14159265358979 / 4;
            const int32_t rad = in(20, 60);
            poly.emplace_back(cx + static_cast<int32_t>(rad * std::cos(a)),
                              cy + static_cast<int32_t>(rad * std::sin(a)));
        }
        polygons.push_back(poly);
    }
    for (int i = 0; i < 100; ++i) boxes.push_back({in(0, 300), in(0, 220), in(10, 100), in(10, 80), in(0, 20)});
    for (int i = 0; i < 100; ++i) arcs.push_back({in(0, 399), in(0, 299), in(5, 60), in(-360, 360), in(-360, 360)});

    // Line art: a picture of strokes drawn with the renderer itself.
    line_art.assign(15000, 0);
    // Draws straight into line_art, whose storage must not be reallocated while this renderer is
    // in use.
    LowLevelRenderer art(line_art.data(), 400, 300);
    for (int i = 0; i < 40; ++i) art.draw_circle(in(0, 399), in(0, 299), in(5, 60), true);
    for (int i = 0; i < 60; ++i) art.draw_line(in(0, 399), in(0, 299), in(0, 399), in(0, 299), true);
    dithered.assign(15000, 0);
    // i / 50 is the row, at 50 bytes each. Even rows hold 01010101 and odd rows 10101010, which
    // makes a one-pixel checkerboard.
    for (std::size_t i = 0; i < dithered.size(); ++i) dithered[i] = ((i / 50) % 2) ? 0xAA : 0x55;

    // Codes 33 to 126 leave out the space, so every character puts ink on the raster.
    for (int i = 0; i < 1000; ++i) text += static_cast<char>(in(33, 126));
    // Pens off the byte grid, so each row of a cell spans two bytes, as most
    // labels on a screen do.
    for (int i = 0; i < 400; ++i) {
        const auto length = static_cast<std::size_t>(in(3, 8));
        // Allows 7 pixels for each character: a label of 3 starts at 379 at the latest.
        int32_t x = in(0, 400 - 7 * static_cast<int32_t>(length));
        if (x % 8 == 0) ++x;
        // The latest first character, 992, plus the greatest length, 8, ends exactly at the text's
        // 1000 characters.
        labels.push_back({x, in(0, 292), static_cast<std::size_t>(in(0, 992)), length});
    }

    // Drawn last so the workloads above keep their shapes.
    while (ovals_inside.size() < 100) {
        const int32_t rx = in(2, 140), ry = in(2, 140), cx = in(0, 399), cy = in(0, 299);
        // Misfits are thrown away and drawn again. Large radii fit at few centres, so the set
        // leans toward small ovals.
        if (cx - rx >= 0 && cx + rx <= 399 && cy - ry >= 0 && cy + ry <= 299) ovals_inside.push_back({cx, cy, rx, ry});
    }
    while (ovals_crossing.size() < 100) {
        const int32_t rx = in(2, 140), ry = in(2, 140), cx = in(-20, 419), cy = in(-20, 319);
        const bool crosses = cx - rx < 0 || cx + rx > 399 || cy - ry < 0 || cy + ry > 299;
        // Ovals whose bounding box misses the raster are refused: cx = -20 with rx = 10 ends at
        // -10.
        if (crosses && cx + rx >= 0 && cx - rx <= 399 && cy + ry >= 0 && cy - ry <= 299)
            ovals_crossing.push_back({cx, cy, rx, ry});
    }
    // Polygons with vertices at random angles in order around a centre.
    auto polygon = [&](int32_t cx, int32_t cy, int n, int32_t rmax) {
        std::vector<Vertex> poly;
        double a = in(0, 359) * 3.14159265358979 / 180;
        for (int k = 0; k < n; ++k) {
            // Each step is a tenth to the whole of an equal share, 9 to 90 degrees for n = 4. All
            // n steps thus make at most one full turn and the angles stay in order.
            a += (in(10, 100) / 100.0) * 2 * 3.14159265358979 / n;
            const int32_t rad = in(rmax / 3, rmax);
            poly.emplace_back(cx + static_cast<int32_t>(rad * std::cos(a)),
                              cy + static_cast<int32_t>(rad * std::sin(a)));
        }
        return poly;
    };
    for (int i = 0; i < 200; ++i) small_polygons.push_back(polygon(in(20, 379), in(20, 279), in(3, 12), 20));
    for (int i = 0; i < 20; ++i) large_polygons.push_back(polygon(in(0, 399), in(0, 299), in(3, 24), in(60, 250)));
}

const Workloads& workloads() {
    static const Workloads w;
    return w;
}

}  // namespace quorrel
