// The e-paper model's costs on a 400 x 300 panel: the shown state the window
// computes on every frame (settled with ghosts, and during the flash), the
// same turned into window colours, and the refreshes themselves. Registered
// statically, so they run with the rest of the suite.
#include <benchmark/benchmark.h>

#include <vector>

#include <quorrel/panel/epaper_model.h>
#include <quorrel/panel/grey_image.h>
#include <quorrel/renderer/low_level_renderer.h>

namespace quorrel {

namespace {

constexpr int32_t kW = 400, kH = 300;

// Two screens that differ over about half of the panel.
std::vector<uint8_t> screen(int32_t seed) {
    std::vector<uint8_t> raster(15000, 0);
    LowLevelRenderer r(raster.data(), kW, kH);
    for (int32_t i = 0; i < 40; ++i)
        r.draw_filled_circle((i * 37 + seed * 11) % kW, (i * 53 + seed * 7) % kH, 25, true);
    r.draw_string_scaled(20, 20, seed % 2 ? "12:34" : "12:35", 6, 2);
    return raster;
}

// A panel after eight partial refreshes, so every pixel has its residue.
EpaperPanel ghosted_panel() {
    EpaperPanel panel(kW, kH);
    const auto a = screen(1), b = screen(2);
    panel.full_refresh(a.data());
    for (int32_t i = 0; i < 8; ++i) panel.partial_refresh((i % 2 ? a : b).data());
    return panel;
}

void shown_levels_settled(benchmark::State& state) {
    const EpaperPanel panel = ghosted_panel();
    std::vector<uint8_t> levels(kW * kH);
    for (auto _ : state) {
        panel.shown_levels(10000, levels.data());
        benchmark::DoNotOptimize(levels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(shown_levels_settled)->Name("epaper/shown_levels_settled");

void shown_levels_flash(benchmark::State& state) {
    EpaperPanel panel = ghosted_panel();
    panel.full_refresh(screen(3).data());
    std::vector<uint8_t> levels(kW * kH);
    for (auto _ : state) {
        panel.shown_levels(100, levels.data());  // the inverse of the old picture: the dearest phase
        benchmark::DoNotOptimize(levels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(shown_levels_flash)->Name("epaper/shown_levels_flash");

// What the window does per frame: the shown state, then its colours.
void shown_frame_rgba(benchmark::State& state) {
    const EpaperPanel panel = ghosted_panel();
    std::vector<uint8_t> levels(kW * kH);
    std::vector<uint8_t> rgba(rgba_size(kW, kH, kEpaperLook));
    for (auto _ : state) {
        panel.shown_levels(10000, levels.data());
        grey_to_rgba_into(levels.data(), kW, kH, kEpaperLook, rgba.data());
        benchmark::DoNotOptimize(rgba.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(shown_frame_rgba)->Name("epaper/shown_frame_rgba");

void partial_refresh_whole(benchmark::State& state) {
    EpaperPanel panel = ghosted_panel();
    const auto a = screen(1), b = screen(2);
    bool flip = false;
    for (auto _ : state) {
        panel.partial_refresh((flip ? a : b).data());
        flip = !flip;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(partial_refresh_whole)->Name("epaper/partial_refresh_whole");

void full_refresh(benchmark::State& state) {
    EpaperPanel panel = ghosted_panel();
    const auto a = screen(1), b = screen(2);
    bool flip = false;
    for (auto _ : state) {
        panel.full_refresh((flip ? a : b).data());
        flip = !flip;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(full_refresh)->Name("epaper/full_refresh");

}  // namespace

}  // namespace quorrel
