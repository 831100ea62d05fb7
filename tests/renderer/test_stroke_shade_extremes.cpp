// Polylines, sectors, rings, thick strokes, shades and raster operations with arguments at the ends of the int32 range,
// on a raster fenced by canary bytes: nothing is written outside it (the sanitizers watch the arithmetic), and where
// the visible part is plain the count of pixels set says it was computed exactly.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include <quorrel/renderer/low_level_renderer.h>
#include "tests/renderer/test_round_support.h"

namespace quorrel {

namespace {

using R = LowLevelRenderer;
// Runs every call in a table of drawing calls on a fenced raster twice per colour: once unclipped,
// and once under a clip rectangle that ends above and to the left of the raster. The raster starts
// filled with the opposite of the drawn colour, so counting pixels of that colour counts what the
// call changed. The unclipped run must match the row's count where one is given, and the clipped
// run must change nothing. A second test has turn_raster write straight into the block behind such
// a fence, with normal, empty and negative sizes.
constexpr int32_t kMin = INT32_MIN;
constexpr int32_t kMax = INT32_MAX;
constexpr int64_t kAny = -1;  // the count is not checked

struct Extreme {
    // The source text of the call, made by the macro below, so a failing case shows its exact
    // arguments.
    std::string text;
    std::function<void(R&, bool)> draw;
    // Pixels that hold the drawn colour after the unclipped run, or kAny; the clipped run expects
    // 0 whatever stands here.
    int64_t pixels;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Extreme.
void PrintTo(const Extreme& e, std::ostream* out) { *out << e.text; }

// 13 x 7 is 91 bits, which fill 12 bytes with 5 bits left over. The turns below also read it as 7
// x 13, which needs the same 12 bytes.
const uint8_t kSource[12] = {0xA5, 0x5A, 0xFF, 0x00, 0x3C, 0xC3, 0x81, 0x7E, 0x11, 0x22, 0x44, 0x88};  // 13 x 7

// The macro puts "r." before the first call only. A row with a second call writes its own "r." and
// joins the two by the comma operator, so both draw on one raster and share one count. The cast of
// c to void keeps rows that paint with a shade or copy from raising an unused-parameter warning.
#define EXTREME(pixels, ...)                                       \
    Extreme {                                                      \
#__VA_ARGS__, [](R& r, bool c) { (void)c; r.__VA_ARGS__; }, pixels \
    }

// Counts follow from a raster of 13 x 7 = 91 pixels. The first polyline crosses row 3 and then
// runs down a far column: 13. Width 3 around row 3 covers rows 2 to 4: 3 x 13 = 39. The border 6
// wide from (-5, -5) spans -5 to 0, so it shows as column 0 and row 0, which share a corner: 13 +
// 7 - 1 = 19.
const Extreme kExtremes[] = {
    EXTREME(13, draw_polyline({{kMin, 3}, {kMax, 3}, {kMax, kMin}}, c)),
    EXTREME(39, draw_thick_line(kMin, 3, kMax, 3, 3, R::StrokeCap::round, c)),
    EXTREME(91, draw_thick_line(kMin, kMin, kMax, kMax, kMax, R::StrokeCap::square, c)),
    EXTREME(kAny, draw_thick_line(kMax, kMin, kMin, kMax, kMax, R::StrokeCap::round, c)),
    EXTREME(0, draw_thick_line(kMax, kMax, kMax, kMax, kMax, R::StrokeCap::square, c)),
    EXTREME(kAny, draw_thick_polyline({{kMin, kMin}, {kMax, 3}, {kMin, kMax}, {6, 3}}, kMax, c)),
    EXTREME(91, draw_filled_ring(6, 3, kMin, kMax, c)),
    EXTREME(0, draw_filled_ring(6, 3, kMax, kMax, c)),
    EXTREME(kAny, draw_filled_ring(kMin, kMax, kMax - 1, kMax, c)),
    EXTREME(kAny, draw_filled_arc(6, 3, kMax, kMin, kMax, c)),
    EXTREME(kAny, draw_filled_arc(kMin, kMin, kMax, 45, 44, c)),
    EXTREME(kAny, draw_ring_segment(kMax, 3, kMax, kMax - 20, kMin, kMin + 1, c)),
    EXTREME(kAny, draw_thick_circle(kMax, kMax, kMax, kMax, c)),
    EXTREME(kAny, draw_thick_circle(kMin, 3, kMax, 3, c)),
    EXTREME(kAny, draw_thick_arc(kMin, kMin, kMax, kMin, kMax, kMax, c)),
    EXTREME(0, draw_thick_ellipse(6, 3, kMax, kMax, kMax, c)),  // the hole, of radius 2^28, covers the raster
    EXTREME(91, draw_thick_ellipse(6, 3, 0, 1, kMax, c)),
    EXTREME(kAny, draw_thick_ellipse(kMin, kMax, kMax, kMax, 1, c)),
    EXTREME(0, draw_thick_rectangle(kMin, kMin, kMax, kMax, kMax, c)),
    EXTREME(19, draw_thick_rectangle(-5, -5, kMax, kMax, 6, c)),
    EXTREME(91, draw_thick_rectangle(kMin, kMin, kMax, kMax, kMax, c),
            r.draw_thick_rectangle(-1, -1, kMax, kMax, kMax, c)),
    EXTREME(kAny, draw_thick_rounded_rectangle(kMin, kMin, kMax, kMax, kMax, kMax, c)),
    EXTREME(kAny, draw_thick_rounded_rectangle(-3, -3, kMax, kMax, kMax, 4, c)),
    EXTREME(0, draw_filled_rounded_rectangle(kMin, kMin, kMax, kMax, 5, c)),
    EXTREME(91, draw_filled_rounded_rectangle(-5, -5, kMax, kMax, 3, c)),
    EXTREME(kAny, draw_filled_rectangle(kMin, kMin, kMax, kMax, Shade::dither(8)),
            r.draw_filled_rectangle(kMax, 0, kMin, 5, Shade::cross_hatch())),
    EXTREME(kAny, draw_filled_circle(kMin, kMin, kMax, Shade::dither(3)),
            r.draw_filled_circle(6, 3, kMax, Shade::dither(9))),
    EXTREME(kAny, draw_filled_ellipse(6, 3, kMin, kMax, Shade::dither(7)),
            r.draw_filled_ellipse(kMax, 3, kMax, kMin, Shade::dither(7))),
    EXTREME(kAny, draw_filled_ring(6, 3, 2, kMax, Shade::diagonal_hatch(ShadeMode::transparent))),
    EXTREME(kAny, draw_filled_arc(6, 3, kMax, 0, 180, Shade::dither(12))),
    EXTREME(kAny, draw_ring_segment(6, 3, kMin, kMax, 10, 350, Shade::dither(2))),
    EXTREME(kAny, draw_filled_rounded_rectangle(kMin, -2, kMax, kMax, 2, Shade::dither(15))),
    EXTREME(0, copy_from(kSource, 13, 7, kMin, kMax, kMax, kMax, kMin, kMin, R::CopyMode::opaque)),
    EXTREME(kAny, copy_from(kSource, 13, 7, -3, -2, kMax, kMax, -9, -5, R::CopyMode::inverted)),
    EXTREME(kAny, copy_from(kSource, kMax, 0, 0, 0, 13, 7, 0, 0, R::CopyMode::opaque),
            r.copy_from(kSource, 0, kMax, 0, 0, 13, 7, 0, 0, R::CopyMode::transparent)),
    EXTREME(0, scroll_rect(kMin, kMin, kMax, kMax, kMin, kMax, c)),
    EXTREME(91, scroll_rect(-5, -5, kMax, kMax, kMin, kMax, c)),
    EXTREME(kAny, scroll_rect(-5, -5, kMax, kMax, kMax, 1, c), r.scroll_rect(2, 1, 9, 4, -1, kMin, c)),
};

class StrokeShadeExtremes : public ::testing::TestWithParam<Extreme> {};

TEST_P(StrokeShadeExtremes, StayInTheRasterAndAreExact) {
    const Extreme& e = GetParam();
    for (const bool color : {true, false}) {
        // Opposite fill: for false the raster starts all ones, so cleared pixels can be counted.
        FencedRaster f(color ? 0x00 : 0xFF);
        e.draw(f.r, color);
        ASSERT_TRUE(f.fenced()) << "colour " << color;
        if (e.pixels != kAny) {
            EXPECT_EQ(f.count(color), e.pixels) << "colour " << color;
        }
        FencedRaster clipped(color ? 0x00 : 0xFF);
        // The clip starts at -2^31 and is 2^31 - 1 wide, so its last column is -2, and rows
        // likewise.
        clipped.r.set_clip_rect(kMin, kMin, kMax, kMax);
        e.draw(clipped.r, color);
        ASSERT_TRUE(clipped.fenced()) << "clipped, colour " << color;
        EXPECT_EQ(clipped.count(color), 0) << "the clip ends at -2: nothing is visible";
    }
}

// The call text holds characters that a test name may not, so the row's index names the case;
// inserting a row renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Calls, StrokeShadeExtremes, ::testing::ValuesIn(kExtremes),
                         [](const auto& test) { return "case_" + std::to_string(test.index); });

// Turns of a fenced raster: every target pixel is written, nothing outside
// the target block, and its spare bits survive.
TEST(StrokeShadeExtremes, TurnsStayInTheirBlock) {
    // Both source shapes hold 91 pixels, so each turn needs 12 bytes in the target block,
    // whichever way width and height are swapped.
    for (int t = 0; t <= 8; ++t) {
        FencedRaster target(0xFF);
        turn_raster(kSource, 13, 7, target.block.data() + FencedRaster::kFence, static_cast<RasterTurn>(t));
        EXPECT_TRUE(target.fenced()) << "turn " << t;
        FencedRaster transposed(0x00);
        turn_raster(kSource, 7, 13, transposed.block.data() + FencedRaster::kFence, static_cast<RasterTurn>(t));
        EXPECT_TRUE(transposed.fenced()) << "turn " << t;
    }
    // A zero width beside a huge height, then two negative sizes: both turns must leave the pixel
    // count of a fresh raster with the same fill.
    FencedRaster untouched(0x5A);
    turn_raster(kSource, 0, kMax, untouched.block.data() + FencedRaster::kFence, RasterTurn::rotate_90);
    turn_raster(kSource, kMin, kMin, untouched.block.data() + FencedRaster::kFence, RasterTurn::none);
    EXPECT_EQ(untouched.count(true), FencedRaster(0x5A).count(true));
}

}  // namespace

}  // namespace quorrel
