// The cost of an e-paper refresh in the window, apart from the wait: the
// model takes the raster, then writes the picture and the window's zoomed
// copy at each of the flash's four phase changes (a partial refresh has one).
#include <benchmark/benchmark.h>

#include <vector>

#include <quorrel/host/epaper_panel_model.h>
#include "host/detail/window_picture.h"
#include <quorrel/renderer/low_level_renderer.h>

namespace quorrel {

namespace {

constexpr int32_t kW = 400, kH = 300;

std::vector<uint8_t> clock_screen(int32_t seconds) {
    std::vector<uint8_t> raster(15000, 0);
    LowLevelRenderer r(raster.data(), kW, kH);
    r.draw_rectangle(4, 4, kW - 8, kH - 8, true);
    char text[8] = {'1', '0', ':', '0', static_cast<char>('0' + seconds % 10), 0};
    r.draw_string_scaled(30, 100, text, 8, 2);
    return raster;
}

void window_refresh(benchmark::State& state, RefreshKind kind) {
    EpaperPanelModel model;
    const PanelGeometry geometry{kW, kH, 0};
    PanelImage panel_picture, window_picture;
    std::vector<uint8_t> screens[2] = {clock_screen(1), clock_screen(2)};
    int32_t n = 0;
    const std::vector<int64_t> times =
        kind == RefreshKind::full ? std::vector<int64_t>{0, 750, 1500, 2250} : std::vector<int64_t>{0};
    for (auto _ : state) {
        model.next_refresh(kind, std::nullopt);
        model.start_refresh(screens[n++ % 2].data(), kW, kH, kEpaperLook);
        for (int64_t t : times)
            if (model.picture_at(t, panel_picture))
                compose_window_picture(panel_picture, geometry, 1, kEpaperLook, window_picture);
        benchmark::DoNotOptimize(window_picture.rgba.data());
        benchmark::ClobberMemory();
    }
}

void window_full_refresh(benchmark::State& state) { window_refresh(state, RefreshKind::full); }
void window_partial_refresh(benchmark::State& state) { window_refresh(state, RefreshKind::partial); }
BENCHMARK(window_full_refresh)->Name("epaper/window_full_refresh");
BENCHMARK(window_partial_refresh)->Name("epaper/window_partial_refresh");

}  // namespace

}  // namespace quorrel
