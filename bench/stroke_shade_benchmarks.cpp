// Benchmarks of thick strokes, shades and raster operations, each against the
// nearest existing way to cover the same pixels, then a table of the ratios:
//   thick lines             against the same rectangles as filled quads
//   thick circles           against solid discs of the same area, and
//                           against the five one-pixel circles they replace
//   shaded fills            against the same shapes filled solid
//   a quarter turn          against a memcpy of the raster's bytes
//   a whole-raster copy     against a memcpy of the raster's bytes
// Run: build/release/bench/quorrel_stroke_shade_bench (see docs/performance.md).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "bench/ratio_table.h"
#include <quorrel/renderer/low_level_renderer.h>

using namespace quorrel;

namespace {

constexpr int32_t kW = 400, kH = 300;
// 15000 bytes: 400 is a multiple of 8, so each row is 50 whole bytes with no padding.
constexpr std::size_t kBytes = kW * kH / 8;

// The end points serve the thick line and the quad serves its baseline, so both sides of the ratio
// cover nearly the same pixels.
struct Stroke {
    int32_t x0, y0, x1, y1;
    std::vector<Vertex> quad;  // the same stroke as a rectangle of its width
};
// For radius 40 and width 5, same_area_r is sqrt(2 * 40 * 5) = 20, the radius of the solid disc
// that the ring is compared with.
struct Round {
    int32_t cx, cy, r, same_area_r;
};
struct Box {
    int32_t x, y, w, h;
};

// Shared by the strokes, their quads and the rings. The concentric circles rely on its being odd
// to draw exactly this many rings.
constexpr int32_t kWidth = 5;

struct StrokeWorkloads {
    std::vector<Stroke> strokes;  // 200 lines across the screen, width 5
    std::vector<Round> rings;     // 100 rings of radius 40, width 5
    std::vector<Box> boxes;       // 100 boxes up to 120 x 90
    // One generator feeds the three sets in order, so an extra draw in an earlier set changes
    // every shape after it.
    StrokeWorkloads() {
        std::mt19937 rng(2026);
        auto in = [&](int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(rng); };
        for (int i = 0; i < 200; ++i) {
            // Braced initialisers are evaluated from left to right, which fixes the coordinate
            // that each draw goes to.
            Stroke s{in(0, kW - 1), in(0, kH - 1), in(0, kW - 1), in(0, kH - 1), {}};
            // A length of at least 1 keeps a stroke whose ends coincide from dividing zero by
            // zero; its quad then collapses to a single point.
            const double dx = s.x1 - s.x0, dy = s.y1 - s.y0, len = std::max(1.0, std::hypot(dx, dy));
            // Half the width along the normal. A line from (50, 100) to (150, 100) gives ny = 2.5,
            // and its corners round to y = 103 and y = 98, 5 apart.
            const double nx = -dy / len * kWidth / 2, ny = dx / len * kWidth / 2;
            auto at = [](double v) { return static_cast<int32_t>(std::lround(v)); };
            s.quad = {{at(s.x0 + nx), at(s.y0 + ny)},
                      {at(s.x1 + nx), at(s.y1 + ny)},
                      {at(s.x1 - nx), at(s.y1 - ny)},
                      {at(s.x0 - nx), at(s.y0 - ny)}};
            strokes.push_back(std::move(s));
        }
        // A ring of radius r and width w covers 2 pi r w, a disc of radius
        // sqrt(2 r w) the same.
        for (int i = 0; i < 100; ++i)
            rings.push_back({in(40, kW - 40), in(40, kH - 40), 40,
                             static_cast<int32_t>(std::lround(std::sqrt(2.0 * 40 * kWidth)))});
        // Corners from -20 and sizes up to 120 x 90 let some boxes hang over an edge, so clipping
        // is part of what is timed.
        for (int i = 0; i < 100; ++i) boxes.push_back({in(-20, kW - 40), in(-20, kH - 30), in(10, 120), in(10, 90)});
    }
};
// The shapes are built on the first call and then shared, so both sides of a pair draw from the
// same lists.
const StrokeWorkloads& work() {
    static const StrokeWorkloads w;
    return w;
}

// Runs one drawing function as a benchmark. The raster is allocated and zeroed once, outside the
// timed loop, and is not cleared between iterations. It has to outlive the renderer, which draws
// through its pointer.
template <class Draw>
void on_raster(benchmark::State& state, Draw draw) {
    std::vector<uint8_t> raster(kBytes, 0);
    LowLevelRenderer r(raster.data(), kW, kH);
    for (auto _ : state) {
        draw(r);
        // Together with the clobber below, this makes the compiler treat the raster as read, so it
        // cannot drop the drawing as dead stores.
        benchmark::DoNotOptimize(raster.data());
        benchmark::ClobberMemory();
    }
}

// Both shades are made before main runs, so the timings cover filling with a shade and not
// building one.
const Shade kGrey = Shade::dither(7);
const Shade kHatch = Shade::diagonal_hatch(ShadeMode::transparent);

// Square caps are chosen here, while the quads of the baseline end at the end points themselves.
void thick_lines(LowLevelRenderer& r) {
    for (const auto& s : work().strokes)
        r.draw_thick_line(s.x0, s.y0, s.x1, s.y1, kWidth, LowLevelRenderer::StrokeCap::square, true);
}
void thick_lines_as_quads(LowLevelRenderer& r) {
    for (const auto& s : work().strokes) r.draw_filled_polygon(s.quad, true);
}
void thick_circles(LowLevelRenderer& r) {
    for (const auto& c : work().rings) r.draw_thick_circle(c.cx, c.cy, c.r, kWidth, true);
}
// What the thick circle replaces: five concentric one-pixel circles, which
// leave moire holes.
void concentric_circles(LowLevelRenderer& r) {
    // Integer division truncates toward zero, so k runs from -2 to 2 and the radii from 38 to 42.
    // A width of 4 would also give -2 to 2, one circle too many.
    for (const auto& c : work().rings)
        for (int32_t k = -kWidth / 2; k <= kWidth / 2; ++k) r.draw_circle(c.cx, c.cy, c.r + k, true);
}
// Equal area does not mean equal rows: the ring is about 85 rows high and this disc about 41, so
// the ratio also shows the cost of handling more and shorter spans.
void discs_of_ring_area(LowLevelRenderer& r) {
    for (const auto& c : work().rings) r.draw_filled_circle(c.cx, c.cy, c.same_area_r, true);
}
// Draws the same boxes as solid_rectangles, so the ratio shows only what the shade adds.
void shaded_rectangles(LowLevelRenderer& r) {
    for (const auto& b : work().boxes) r.draw_filled_rectangle(b.x, b.y, b.w, b.h, kGrey);
}
void hatched_rectangles(LowLevelRenderer& r) {
    for (const auto& b : work().boxes) r.draw_filled_rectangle(b.x, b.y, b.w, b.h, kHatch);
}
void solid_rectangles(LowLevelRenderer& r) {
    for (const auto& b : work().boxes) r.draw_filled_rectangle(b.x, b.y, b.w, b.h, true);
}
void shaded_circles(LowLevelRenderer& r) {
    for (const auto& c : work().rings) r.draw_filled_circle(c.cx, c.cy, c.r, kGrey);
}
void solid_circles(LowLevelRenderer& r) {
    for (const auto& c : work().rings) r.draw_filled_circle(c.cx, c.cy, c.r, true);
}
void shaded_rounded_rectangles(LowLevelRenderer& r) {
    // The radius stays 8 even for boxes only 10 wide or high, where two corners no longer fit side
    // by side.
    for (const auto& b : work().boxes) r.draw_filled_rounded_rectangle(b.x, b.y, b.w, b.h, 8, kGrey);
}
void solid_rounded_rectangles(LowLevelRenderer& r) {
    for (const auto& b : work().boxes) r.draw_filled_rounded_rectangle(b.x, b.y, b.w, b.h, 8, true);
}

// The raster operations on a full 400 x 300 raster of mixed content.
std::vector<uint8_t> picture() {
    std::vector<uint8_t> bits(kBytes);
    std::mt19937 rng(7);
    // Keeps the low 8 bits of each 32-bit draw. The generator is seeded anew in each call, so
    // every benchmark gets the same picture.
    for (auto& b : bits) b = static_cast<uint8_t>(rng());
    return bits;
}
// The baseline for the raster operations: 15000 bytes moved with no work on single bits. Both
// buffers are prepared before timing starts.
void memcpy_raster(benchmark::State& state) {
    const auto source = picture();
    std::vector<uint8_t> target(kBytes);
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), kBytes);
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
}
// The source is left alone and the same target is overwritten each time, so every iteration does
// equal work.
void turn(benchmark::State& state, RasterTurn how) {
    const auto source = picture();
    std::vector<uint8_t> target(kBytes);
    for (auto _ : state) {
        turn_raster(source.data(), kW, kH, target.data(), how);
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
}
void copy_raster(benchmark::State& state) {
    const auto source = picture();
    // Capturing the picture by reference is enough, because on_raster finishes all its iterations
    // before it returns.
    on_raster(state, [&](LowLevelRenderer& r) {
        r.copy_from(source.data(), kW, kH, 0, 0, kW, kH, 0, 0, LowLevelRenderer::CopyMode::opaque);
    });
}
void copy_raster_shifted(benchmark::State& state) {
    const auto source = picture();
    on_raster(state, [&](LowLevelRenderer& r) {
        // The 3 is the only difference from copy_raster. It takes the two rasters out of byte
        // alignment, so the bits have to be shifted across byte borders.
        r.copy_from(source.data(), kW, kH, 3, 0, kW, kH, 0, 0, LowLevelRenderer::CopyMode::opaque);
    });
}
void scroll_raster(benchmark::State& state) {
    // A move of 8 rows with no sideways step keeps the bits at their places within the bytes.
    // Source and destination are the same raster and overlap.
    on_raster(state, [](LowLevelRenderer& r) { r.scroll_rect(0, 0, kW, kH, 0, -8, false); });
}

// The names are both what the benchmarks are registered under and what the table looks the times
// up by.
struct Pair {
    const char* fast;
    void (*fast_draw)(LowLevelRenderer&);
    const char* base;
    void (*base_draw)(LowLevelRenderer&);
};
// A name may stand in several pairs, as call/thick_circles does, but must then come with the same
// function: only the first one is registered.
const Pair kPairs[] = {
    {"call/thick_lines", thick_lines, "base/thick_lines_as_quads", thick_lines_as_quads},
    {"call/thick_circles", thick_circles, "base/discs_of_ring_area", discs_of_ring_area},
    {"call/thick_circles", thick_circles, "base/concentric_circles", concentric_circles},
    {"call/shaded_rectangles", shaded_rectangles, "base/solid_rectangles", solid_rectangles},
    {"call/hatched_rectangles", hatched_rectangles, "base/solid_rectangles", solid_rectangles},
    {"call/shaded_circles", shaded_circles, "base/solid_circles", solid_circles},
    {"call/shaded_rounded_rectangles", shaded_rounded_rectangles, "base/solid_rounded_rectangles",
     solid_rounded_rectangles},
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<RatioRow> rows;
    std::vector<std::string> registered;
    // Registers a benchmark unless its name is already taken. Without this, call/thick_circles and
    // base/solid_rectangles would each run twice. The function pointer is captured by value
    // because the registered lambda outlives this call.
    auto once = [&](const char* name, void (*draw)(LowLevelRenderer&)) {
        if (std::find(registered.begin(), registered.end(), name) != registered.end()) return;
        benchmark::RegisterBenchmark(name, [draw](benchmark::State& s) { on_raster(s, draw); });
        registered.emplace_back(name);
    };
    for (const auto& p : kPairs) {
        once(p.fast, p.fast_draw);
        once(p.base, p.base_draw);
        // Added for every pair, even when both benchmarks were registered before, so thick circles
        // get a row against each of their two baselines.
        rows.push_back({p.fast, p.base});
    }
    benchmark::RegisterBenchmark("memcpy/raster", memcpy_raster);
    benchmark::RegisterBenchmark("call/rotate_90", [](benchmark::State& s) { turn(s, RasterTurn::rotate_90); });
    benchmark::RegisterBenchmark("call/rotate_270", [](benchmark::State& s) { turn(s, RasterTurn::rotate_270); });
    benchmark::RegisterBenchmark("call/rotate_180", [](benchmark::State& s) { turn(s, RasterTurn::rotate_180); });
    benchmark::RegisterBenchmark("call/mirror_y", [](benchmark::State& s) { turn(s, RasterTurn::mirror_y); });
    benchmark::RegisterBenchmark("call/copy_raster", copy_raster);
    benchmark::RegisterBenchmark("call/copy_raster_shifted", copy_raster_shifted);
    benchmark::RegisterBenchmark("call/scroll_raster", scroll_raster);
    for (const char* name : {"call/rotate_90", "call/rotate_270", "call/rotate_180", "call/mirror_y",
                             "call/copy_raster", "call/copy_raster_shifted", "call/scroll_raster"})
        rows.push_back({name, "memcpy/raster"});

    // Takes the library's own flags, such as a filter or a repetition count, out of the arguments,
    // so it has to come before the run.
    benchmark::Initialize(&argc, argv);
    RatioTable table;
    // Passing the table as the reporter is what fills it; printed any earlier, it would have no
    // times and skip every row.
    benchmark::RunSpecifiedBenchmarks(&table);
    table.print_table(rows);
    benchmark::Shutdown();
    return 0;
}
