// The flush path's costs on the default panel's size (400 x 300, a UC8176
// mounted a quarter turned so the drawing is 300 x 400): finding the dirty
// region (one byte compare per raster byte), and flushing a 40 x 40 change
// against flushing the whole panel, into a transport that only counts.
// The claim measured: turning and converting cost only the dirty region.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

#include <quorrel/display/frame.h>
#include <quorrel/display/uc8176.h>

namespace quorrel::display {

namespace {

struct CountingTransport {
    std::size_t bytes = 0;
    void command(const uint8_t*, std::size_t n) { bytes += n; }
    void data(const uint8_t* b, std::size_t n) {
        bytes += n;
        benchmark::DoNotOptimize(b);
    }
    void delay_ms(uint32_t) {}
    bool busy() { return false; }
};

struct Panel {
    FrameBuffers<300, 400> buffers;
    Frame frame{buffers, Mounting::rotate_90};
    CountingTransport wire;
    Uc8176<CountingTransport> epd{wire, uc8176_400x300};
    Panel() {
        frame.renderer().draw_filled_circle(150, 200, 120, true);
        frame.flush(epd);
    }
};

void BM_DirtyRegionOfOneChangedPixel(benchmark::State& state) {
    static Panel p;
    bool on = false;
    for (auto _ : state) {
        p.frame.renderer().set_pixel(150, 200, on = !on);
        benchmark::DoNotOptimize(p.frame.dirty());
    }
}
BENCHMARK(BM_DirtyRegionOfOneChangedPixel);

void BM_FlushOf40x40Change(benchmark::State& state) {
    static Panel p;
    bool on = false;
    p.wire.bytes = 0;
    for (auto _ : state) {
        p.frame.renderer().draw_filled_rectangle(100, 100, 40, 40, on = !on);
        benchmark::DoNotOptimize(p.frame.flush(p.epd));
    }
    state.counters["bytes/flush"] =
        benchmark::Counter(static_cast<double>(p.wire.bytes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FlushOf40x40Change);

void BM_FlushOfWholePanel(benchmark::State& state) {
    static Panel p;
    p.wire.bytes = 0;
    for (auto _ : state) benchmark::DoNotOptimize(p.frame.flush_all(p.epd));
    state.counters["bytes/flush"] =
        benchmark::Counter(static_cast<double>(p.wire.bytes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FlushOfWholePanel);

}  // namespace

}  // namespace quorrel::display

BENCHMARK_MAIN();
