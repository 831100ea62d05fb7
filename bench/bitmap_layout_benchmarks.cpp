// The aligned whole-raster bitmap against a memset of the raster, with the
// picture at chosen offsets from the raster within a page, both text colours
// and both polarities. The blit and the memset alternate in one loop and the
// counter x_memset is their ratio, so load on a shared machine cancels out.
// `busy` memsets a third buffer instead of the raster: three 15000-byte
// buffers no longer fit the first-level cache together, as in a program
// that does other work between frames.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>

#include <quorrel/renderer/low_level_renderer.h>

using namespace quorrel;

namespace {

constexpr std::size_t kBytes = 15000;
constexpr int kBatch = 8;

void bitmap_layout(benchmark::State& state) {
    const auto offset = static_cast<std::size_t>(state.range(0));
    const bool invert = state.range(1) != 0;
    const bool color = state.range(2) != 0;
    const bool busy = state.range(3) != 0;
    // The raster on a page boundary, a third buffer 16 KiB on, the picture
    // 32 KiB on plus the offset.
    auto arena = std::make_unique<uint8_t[]>(65536 + 4096);
    uint8_t* raster = arena.get() + (4096 - reinterpret_cast<std::uintptr_t>(arena.get()) % 4096) % 4096;
    uint8_t* other = raster + 16384;
    uint8_t* picture = raster + 32768 + offset;
    std::mt19937 rng(7);
    for (std::size_t i = 0; i < kBytes; ++i) picture[i] = static_cast<uint8_t>(rng());
    uint8_t* cleared = busy ? other : raster;
    LowLevelRenderer r(raster, 400, 300);
    r.set_text_color(color);
    using Clock = std::chrono::steady_clock;
    Clock::duration blits{}, memsets{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int k = 0; k < kBatch; ++k) {
            std::memset(cleared, 0xFF, kBytes);
            benchmark::DoNotOptimize(cleared);
            benchmark::ClobberMemory();
        }
        const auto t1 = Clock::now();
        for (int k = 0; k < kBatch; ++k) {
            r.draw_bitmap(picture, 0, 0, 400, 300, invert);
            benchmark::DoNotOptimize(raster);
            benchmark::ClobberMemory();
        }
        const auto t2 = Clock::now();
        memsets += t1 - t0;
        blits += t2 - t1;
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    // The time shown is that of kBatch blits; the counters give one blit.
    state.counters["blit_ns"] = benchmark::Counter(std::chrono::duration<double, std::nano>(blits).count() / kBatch,
                                                   benchmark::Counter::kAvgIterations);
    state.counters["x_memset"] = static_cast<double>(blits.count()) / static_cast<double>(memsets.count());
}

// Offsets: the same page offset, just past it, half a page, where two
// 15000-byte heap blocks in a row fall (15008 mod 4096), just before it.
BENCHMARK(bitmap_layout)
    ->ArgNames({"offset", "invert", "color", "busy"})
    ->ArgsProduct({{0, 16, 2048, 2720, 4080}, {0, 1}, {0, 1}, {0, 1}})
    ->UseManualTime()
    ->MinTime(0.02);

}  // namespace
