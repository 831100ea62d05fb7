// Polylines, filled rounded rectangles, sectors, rings, thick strokes, shaded
// fills and raster operations must set exactly the pixels of the reference
// (tests/support/differential.h), which tests each call's written rule at
// every pixel: seeded
// random shapes, clipped and unclipped, partly and wholly off the raster,
// odd sizes and widths, both colours and every shade mode, on rasters of
// random content.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include <quorrel/renderer/low_level_renderer.h>
#include "tests/support/differential.h"
#include "tests/support/reference/reference_renderer.h"
#include "tests/support/split_mix.h"

namespace quorrel {

namespace {

constexpr RasterSize kSizes[] = {{61, 47}, {10, 3}, {37, 29}, {1, 1}, {64, 8}, {9, 40}, {72, 72}};
constexpr CaseRanges kRanges{kSizes, 40, -10, 80, -4, 50};
constexpr int kRounds = 1500;

using Mode = LowLevelRenderer::CopyMode;

#define DIFFERENTIAL_ROUNDS(name, rounds, ...) \
    QUORREL_DIFFERENTIAL(StrokesShadesMatchReference, kRanges, name, rounds, __VA_ARGS__)
#define DIFFERENTIAL(name, ...) DIFFERENTIAL_ROUNDS(name, kRounds, __VA_ARGS__)

DIFFERENTIAL(Polylines, r.draw_polyline(c.vertices(9), c.coin()))
DIFFERENTIAL(FilledRoundedRectangles,
             r.draw_filled_rounded_rectangle(c.x(), c.y(), c.extent(), c.extent(), c.in(-5, 45), c.coin()))
DIFFERENTIAL(FilledArcs, r.draw_filled_arc(c.x(), c.y(), c.radius(), c.angle(), c.angle(), c.coin()))
DIFFERENTIAL(FilledRings, r.draw_filled_ring(c.x(), c.y(), c.radius(), c.radius(), c.coin()))
DIFFERENTIAL(Rings, r.draw_ring(c.x(), c.y(), c.radius(), c.radius(), c.coin()))
DIFFERENTIAL(RingSegments, r.draw_ring_segment(c.x(), c.y(), c.radius(), c.radius(), c.angle(), c.angle(), c.coin()))
DIFFERENTIAL(ThickLines, r.draw_thick_line(c.x(), c.y(), c.x(), c.y(), c.width(), c.cap(), c.coin()))
DIFFERENTIAL(ShortThickLines, {
    const int32_t x0 = c.x(), y0 = c.y();
    r.draw_thick_line(x0, y0, x0 + c.in(-3, 3), y0 + c.in(-3, 3), c.width(), c.cap(), c.coin());
})
DIFFERENTIAL_ROUNDS(FarThickLines, 300,
                    r.draw_thick_line(c.in(-100000, 100000), c.in(-100000, 100000), c.in(-100000, 100000),
                                      c.in(-100000, 100000), c.in(1, 300), c.cap(), c.coin()))
// Long lines of small widths: most rows lie between the end zones, where a
// row is the band's run alone.
DIFFERENTIAL(LongNarrowThickLines, r.draw_thick_line(c.in(-100, 170), c.in(-100, 170), c.in(-100, 170), c.in(-100, 170),
                                                     c.in(1, 6), c.cap(), c.coin()))
DIFFERENTIAL(ThickPolylines, r.draw_thick_polyline(c.vertices(6), c.width(), c.coin()))
DIFFERENTIAL(ThickRectangles, r.draw_thick_rectangle(c.x(), c.y(), c.extent(), c.extent(), c.width(), c.coin()))
DIFFERENTIAL(ThickRoundedRectangles,
             r.draw_thick_rounded_rectangle(c.x(), c.y(), c.extent(), c.extent(), c.in(-5, 45), c.width(), c.coin()))
DIFFERENTIAL(ThickCircles, r.draw_thick_circle(c.x(), c.y(), c.radius(), c.width(), c.coin()))
DIFFERENTIAL(ThickEllipses, r.draw_thick_ellipse(c.x(), c.y(), c.radius(), c.radius(), c.width(), c.coin()))
DIFFERENTIAL(ThickArcs, r.draw_thick_arc(c.x(), c.y(), c.radius(), c.angle(), c.angle(), c.width(), c.coin()))
DIFFERENTIAL_ROUNDS(HugeThickCircles, 300,
                    r.draw_thick_circle(c.in(-600, 600), c.in(-600, 600), c.in(0, 900), c.in(1, 400), c.coin()))
DIFFERENTIAL_ROUNDS(HugeThickEllipses, 300,
                    r.draw_thick_ellipse(c.in(-600, 600), c.in(-600, 600), c.in(0, 900), c.in(0, 900), c.in(1, 400),
                                         c.coin()))

DIFFERENTIAL(ShadedRectangles, r.draw_filled_rectangle(c.x(), c.y(), c.extent(), c.extent(), c.shade()))
DIFFERENTIAL(ShadedCircles, r.draw_filled_circle(c.x(), c.y(), c.radius(), c.shade()))
DIFFERENTIAL(ShadedEllipses, r.draw_filled_ellipse(c.x(), c.y(), c.radius(), c.radius(), c.shade()))
DIFFERENTIAL(ShadedRoundedRectangles,
             r.draw_filled_rounded_rectangle(c.x(), c.y(), c.extent(), c.extent(), c.in(-5, 45), c.shade()))
DIFFERENTIAL(ShadedArcs, r.draw_filled_arc(c.x(), c.y(), c.radius(), c.angle(), c.angle(), c.shade()))
DIFFERENTIAL(ShadedRings, r.draw_filled_ring(c.x(), c.y(), c.radius(), c.radius(), c.shade()))
DIFFERENTIAL(ShadedRingSegments,
             r.draw_ring_segment(c.x(), c.y(), c.radius(), c.radius(), c.angle(), c.angle(), c.shade()))

DIFFERENTIAL(Copies, {
    const int32_t sw = c.in(-1, 80), sh = c.in(-1, 50);
    std::vector<uint8_t> source(sw > 0 && sh > 0 ? (static_cast<std::size_t>(sw) * static_cast<std::size_t>(sh) + 7) / 8
                                                 : 0);
    for (auto& b : source) b = static_cast<uint8_t>(c.in(0, 255));
    const bool whole = c.in(0, 3) == 0;  // the whole source to the origin
    r.copy_from(source.data(), sw, sh, whole ? 0 : c.in(-20, 80), whole ? 0 : c.in(-20, 50), whole ? sw : c.extent(),
                whole ? sh : c.extent(), whole ? 0 : c.x(), whole ? 0 : c.y(), static_cast<Mode>(c.in(0, 3)));
})
DIFFERENTIAL(Scrolls, {
    const int32_t x = c.in(-20, c.size.w), y = c.in(-20, c.size.h);
    r.scroll_rect(x, y, c.extent(), c.extent(), c.in(-30, 30), c.in(-30, 30), c.coin());
})

// Every turn of odd and whole-block sizes, onto a target of random content
// whose spare bits must survive.
TEST(StrokesShadesMatchReference, Turns) {
    SplitMix64 rng(seed_of("StrokesShadesMatchReference.Turns"));
    auto in = [&](int32_t lo, int32_t hi) { return static_cast<int32_t>(rng.in(lo, hi)); };
    // Now and then a size with whole 64-column groups, or taller than the
    // transposer's buffer of 512 target columns.
    constexpr RasterSize kLarge[] = {{400, 300}, {128, 600}, {136, 1030}, {64, 16}, {65, 529}, {8, 2000}};
    for (int round = 0; round < 1500; ++round) {
        int32_t w = in(0, 5) == 0 ? 8 * in(1, 9) : in(-1, 70), h = in(0, 5) == 0 ? 8 * in(1, 9) : in(-1, 70);
        if (round % 50 == 0) {
            const RasterSize large = kLarge[static_cast<std::size_t>(round / 50) % std::size(kLarge)];
            w = round % 100 == 0 ? large.w : large.h, h = round % 100 == 0 ? large.h : large.w;
        }
        const auto turn = static_cast<RasterTurn>(in(0, 8));
        const std::size_t bytes =
            w > 0 && h > 0 ? (static_cast<std::size_t>(w) * static_cast<std::size_t>(h) + 7) / 8 : 0;
        std::vector<uint8_t> source(bytes), fast(bytes), slow;
        for (auto& b : source) b = static_cast<uint8_t>(in(0, 255));
        for (auto& b : fast) b = static_cast<uint8_t>(in(0, 255));
        slow = fast;
        turn_raster(source.data(), w, h, fast.data(), turn);
        reference_turn_raster(source.data(), w, h, slow.data(), turn);
        ASSERT_EQ(fast, slow) << w << " x " << h << ", turn " << static_cast<int>(turn);
    }
}

}  // namespace

}  // namespace quorrel
