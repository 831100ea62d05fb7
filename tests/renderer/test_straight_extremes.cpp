// Straight-edged shapes at the ends of the 32-bit range: no argument may cause
// undefined behaviour or a write outside the raster's bytes. Every case here
// is cheap; a sum that wrapped in 32 bits would turn several of them into
// walks of 2^32 points. Run under the sanitizers as well.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include <quorrel/renderer/low_level_renderer.h>
#include "tests/renderer/test_straight_support.h"

namespace quorrel {

namespace {

using straight::art_pixels;
using straight::GuardedRaster;

constexpr int32_t kMax = INT32_MAX;
constexpr int32_t kMin = INT32_MIN;

struct ExtremeCase {
    const char* name;
    std::function<void(LowLevelRenderer&, bool)> draw;
    std::vector<Pixel> pixels;  // what colour true sets on the 16 x 8 raster
};

std::vector<Pixel> sorted(std::vector<Pixel> p) {
    std::sort(p.begin(), p.end(), [](Pixel a, Pixel b) {
        return std::pair{a.second, a.first} < std::pair{b.second, b.first};
    });
    return p;
}

// Each case drawn in both colours, on a raster fenced by canary bytes: true
// on zeros sets exactly `pixels`, false on ones clears exactly them.
void check(const std::vector<ExtremeCase>& cases) {
    for (const auto& c : cases) {
        GuardedRaster on(16, 8, 0x00);
        c.draw(on.r, true);
        EXPECT_TRUE(on.guards_intact()) << c.name;
        EXPECT_EQ(on.pixels_equal_to(true), sorted(c.pixels)) << c.name;
        GuardedRaster off(16, 8, 0xFF);
        c.draw(off.r, false);
        EXPECT_TRUE(off.guards_intact()) << c.name << " (colour false)";
        EXPECT_EQ(off.pixels_equal_to(false), sorted(c.pixels)) << c.name << " (colour false)";
    }
}

TEST(StraightExtremes, LinesAndRectanglesNearTheLimits) {
    check({
        {"line at the far corner", [](auto& r, bool c) { r.draw_line(kMax - 3, kMax, kMax, kMax - 5, c); }, {}},
        {"line at the near corner", [](auto& r, bool c) { r.draw_line(kMin, kMin, kMin + 4, kMin + 2, c); }, {}},
        {"line far right", [](auto& r, bool c) { r.draw_line(kMax, 0, kMax - 6, 3, c); }, {}},
        {"line far left", [](auto& r, bool c) { r.draw_line(kMin, 3, kMin + 5, 3, c); }, {}},
        // x + w - 1 is 2^31 here: wrapped to INT32_MIN it would be a 2^32-point side.
        {"rectangle past x max", [](auto& r, bool c) { r.draw_rectangle(kMax, 3, 2, 2, c); }, {}},
        {"rectangle past y max", [](auto& r, bool c) { r.draw_rectangle(3, kMax, 4, 3, c); }, {}},
        {"rectangle before x min", [](auto& r, bool c) { r.draw_rectangle(kMin, 1, -1, 2, c); }, {}},
        {"rectangle before both", [](auto& r, bool c) { r.draw_rectangle(kMin, kMin, -1, -1, c); }, {}},
        {"1 x 1 at the far corner", [](auto& r, bool c) { r.draw_rectangle(kMax, kMax, 1, 1, c); }, {}},
        {"filled past x max", [](auto& r, bool c) { r.draw_filled_rectangle(kMax, 0, 3, 2, c); }, {}},
        {"filled before x min", [](auto& r, bool c) { r.draw_filled_rectangle(kMin, 0, -3, 2, c); }, {}},
        // y + i passes INT32_MAX after the first row.
        {"filled rows past y max", [](auto& r, bool c) { r.draw_filled_rectangle(0, kMax, 3, 5, c); }, {}},
        {"filled with h min", [](auto& r, bool c) { r.draw_filled_rectangle(2, 0, 3, kMin, c); }, {}},
        {"triangle outline far right",
         [](auto& r, bool c) { r.draw_triangle(kMax, kMax, kMax - 4, kMax - 2, kMax - 1, kMax - 5, c); },
         {}},
        {"polygon at the near corner",
         [](auto& r, bool c) {
             r.draw_polygon({{kMin, kMin}, {kMin + 3, kMin}, {kMin, kMin + 2}, {kMin + 1, kMin}}, c);
         },
         {}},
        {"visible rectangle beside them",
         [](auto& r, bool c) { r.draw_rectangle(14, 6, 4, 4, c); },
         {{14, 6}, {15, 6}, {14, 7}}},
    });
}

TEST(StraightExtremes, FilledTrianglesNearTheLimits) {
    check({
        // The row counter goes one past INT32_MAX.
        {"flat bottom on the last row",
         [](auto& r, bool c) { r.draw_filled_triangle(kMax, kMax, kMax - 5, kMax - 3, kMax - 2, kMax, c); },
         {}},
        {"split at the near corner",
         [](auto& r, bool c) { r.draw_filled_triangle(kMin, kMin, kMin + 4, kMin + 1, kMin + 1, kMin + 3, c); },
         {}},
        {"flat top far right on the raster's rows",
         [](auto& r, bool c) { r.draw_filled_triangle(kMax, 1, kMax - 4, 1, kMax - 1, 5, c); },
         {}},
        {"far left on the raster's rows",
         [](auto& r, bool c) { r.draw_filled_triangle(kMin, 1, kMin + 4, 3, kMin + 1, 5, c); },
         {}},
        // x2 - x0 and the split product leave 32 bits, and are taken exactly:
        // the split vertex is (-1, 1) and the middle row's cursors meet at 0.
        {"split product past 32 bits",
         [](auto& r, bool c) { r.draw_filled_triangle(kMin, 0, 0, 1, kMax, 2, c); },
         {{0, 1}}},
        {"filled polygon far right",
         [](auto& r, bool c) {
             r.draw_filled_polygon({{kMax, 2}, {kMax - 3, 0}, {kMax - 6, 4}, {kMax - 1, 6}}, c);
         },
         {}},
        {"filled polygon at the far corner",
         [](auto& r, bool c) {
             r.draw_filled_polygon({{kMax, kMax}, {kMax - 2, kMax - 2}, {kMax, kMax - 4}}, c);
         },
         {}},
    });
}

// The flat fills are public, so their expectations can be broken. A slope
// over zero rows is taken as 0 (so no infinite or undefined cursor ever
// becomes a column), and a row range that runs backwards draws nothing.
TEST(StraightExtremes, FlatFillsWithBrokenExpectations) {
    check({
        {"bottom fill, lower row above apex",
         [](auto& r, bool c) { r.fill_bottom_flat_triangle(0, 5, 3, 2, 6, 2, c); },
         {}},
        {"bottom fill, y2 on the apex row", [](auto& r, bool c) { r.fill_bottom_flat_triangle(0, 0, 4, 4, 8, 0, c); },
         art_pixels(0, 0, {"#....", "##...", "###..", "####.", "#####"})},
        {"bottom fill, y2 far away",
         [](auto& r, bool c) { r.fill_bottom_flat_triangle(0, kMax - 2, 3, kMax, 1, kMin, c); },
         {}},
        {"top fill, apex above the top", [](auto& r, bool c) { r.fill_top_flat_triangle(0, 5, 3, 5, 2, 0, c); }, {}},
        {"top fill, y1 on the apex row", [](auto& r, bool c) { r.fill_top_flat_triangle(0, 0, 5, 3, 2, 3, c); },
         art_pixels(0, 1, {"###", ".##", "..#"})},
        {"top fill, y1 far away",
         [](auto& r, bool c) { r.fill_top_flat_triangle(5, kMax - 3, kMax, kMin, 0, kMax, c); },
         {}},
        {"top fill, all on one point",
         [](auto& r, bool c) { r.fill_top_flat_triangle(kMin, kMin, kMin, kMin, kMin, kMin, c); },
         {}},
        {"bottom fill, all on one point",
         [](auto& r, bool c) { r.fill_bottom_flat_triangle(kMax, kMax, kMax, kMax, kMax, kMax, c); },
         {}},
    });
}

}  // namespace

}  // namespace quorrel
