// The benchmark suite: every workload through the fast renderer and through
// the straightforward reference, then a table of their ratios from this run.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "app/demo_frame.h"
#include <quorrel/headless/frames.h>
#include <quorrel/panel/panel_look.h>
#include "bench/ratio_table.h"
#include "bench/shape_benchmarks.h"
#include "tests/support/reference/reference_renderer.h"

using namespace quorrel;

namespace {

template <class R>
void run_shape(benchmark::State& state, void (*draw)(R&)) {
    std::vector<uint8_t> raster(15000, 0);
    R r(raster.data(), 400, 300);
    for (auto _ : state) {
        draw(r);
        benchmark::DoNotOptimize(raster.data());
        benchmark::ClobberMemory();
    }
}

struct Workload {
    const char* name;
    void (*fast)(LowLevelRenderer&);
    void (*reference)(ReferenceRenderer&);
};

#define WORKLOAD(fn) \
    Workload { #fn, &fn < LowLevelRenderer>, &fn < ReferenceRenderer> }

const Workload kWorkloads[] = {
    WORKLOAD(full_screen_fill),
    WORKLOAD(random_lines),
    WORKLOAD(filled_circles),
    WORKLOAD(circle_outlines),
    WORKLOAD(filled_triangles),
    WORKLOAD(filled_ellipses),
    WORKLOAD(ellipse_outlines),
    WORKLOAD(ellipse_outlines_inside),
    WORKLOAD(ellipse_outlines_crossing),
    WORKLOAD(filled_polygons),
    WORKLOAD(filled_small_polygons),
    WORKLOAD(filled_large_polygons),
    WORKLOAD(rounded_rectangles),
    WORKLOAD(arcs),
    WORKLOAD(bitmap_line_art_aligned),
    WORKLOAD(bitmap_line_art_unaligned),
    WORKLOAD(bitmap_dithered_aligned),
    WORKLOAD(bitmap_dithered_unaligned),
    WORKLOAD(text_scale_1),
    WORKLOAD(text_labels),
    WORKLOAD(text_scale_3),
    WORKLOAD(clipped_fills),
};

void memset_raster(benchmark::State& state) {
    std::vector<uint8_t> raster(15000, 0);
    for (auto _ : state) {
        std::memset(raster.data(), 0xFF, raster.size());
        benchmark::DoNotOptimize(raster.data());
        benchmark::ClobberMemory();
    }
}

// Shapes far larger than the screen that cover it: they must cost what the
// visible part costs, so they are measured against the fast full-screen fill.
void huge_disc(LowLevelRenderer& r) { r.draw_filled_circle(200, 150, 1000000, true); }
void huge_rectangle(LowLevelRenderer& r) {
    r.draw_filled_rectangle(-500000000, -500000000, 1000000000, 1000000000, true);
}

// The host's refresh of the demo frame with a typed line, in an inverted period.
const FrameFunction kDemoFrame = [](LowLevelRenderer& renderer, const FrameInfo& info) {
    compose_demo_frame(renderer, info.command_line);
};
constexpr FrameInfo kDemoInfo{"Hello, panel!", 8, true};

// One whole host refresh: zero, compose the demo frame, invert, convert.
void host_refresh(benchmark::State& state) {
    std::vector<uint8_t> raster(15000, 0);
    std::vector<uint8_t> rgba(480000, 0);
    LowLevelRenderer r(raster.data(), 400, 300);
    for (auto _ : state) {
        draw_frame(r, raster.data(), 400, 300, kDemoFrame, kDemoInfo);
        to_rgba_into(raster.data(), 400, 300, kPlainLook, rgba.data());
        benchmark::DoNotOptimize(rgba.data());
        benchmark::ClobberMemory();
    }
}

// The renderer's share of a refresh: zero, compose the demo frame, invert;
// the rest of host_refresh is the raster-to-RGBA conversion.
void host_draw(benchmark::State& state) {
    std::vector<uint8_t> raster(15000, 0);
    LowLevelRenderer r(raster.data(), 400, 300);
    for (auto _ : state) {
        draw_frame(r, raster.data(), 400, 300, kDemoFrame, kDemoInfo);
        benchmark::DoNotOptimize(raster.data());
        benchmark::ClobberMemory();
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<RatioRow> rows;
    for (const auto& w : kWorkloads) {
        const std::string fast = std::string("fast/") + w.name;
        const std::string reference = std::string("reference/") + w.name;
        benchmark::RegisterBenchmark(fast.c_str(), [f = w.fast](benchmark::State& s) { run_shape(s, f); });
        benchmark::RegisterBenchmark(reference.c_str(), [f = w.reference](benchmark::State& s) { run_shape(s, f); });
        rows.push_back({fast, reference});
    }
    benchmark::RegisterBenchmark("memset/raster", memset_raster);
    benchmark::RegisterBenchmark("fast/huge_disc", [](benchmark::State& s) { run_shape(s, &huge_disc); });
    benchmark::RegisterBenchmark("fast/huge_rectangle", [](benchmark::State& s) { run_shape(s, &huge_rectangle); });
    benchmark::RegisterBenchmark("fast/host_refresh", host_refresh);
    benchmark::RegisterBenchmark("fast/host_draw", host_draw);
    rows.push_back({"fast/full_screen_fill", "memset/raster"});
    rows.push_back({"fast/bitmap_line_art_aligned", "memset/raster"});
    rows.push_back({"fast/bitmap_dithered_aligned", "memset/raster"});
    rows.push_back({"fast/huge_disc", "fast/full_screen_fill"});
    rows.push_back({"fast/huge_rectangle", "fast/full_screen_fill"});

    benchmark::Initialize(&argc, argv);
    RatioTable table;
    benchmark::RunSpecifiedBenchmarks(&table);
    table.print_table(rows);
    benchmark::Shutdown();
    return 0;
}
