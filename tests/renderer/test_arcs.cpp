// Angular arcs: which points of the circle outline each pair of angles keeps.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include <quorrel/renderer/low_level_renderer.h>
#include "tests/renderer/test_round_support.h"
#include "tests/support/raster_art.h"

namespace quorrel {

namespace {

struct ArcCase {
    int32_t r, start, end;
    std::vector<Pixel> pixels;  // offsets from the centre
};

Offsets arc(int32_t r, int32_t start, int32_t end) {
    return drawn_offsets(
        [&](LowLevelRenderer& lr, int32_t cx, int32_t cy) { lr.draw_arc(cx, cy, r, start, end, true); });
}

Offsets circle(int32_t r) {
    return drawn_offsets([&](LowLevelRenderer& lr, int32_t cx, int32_t cy) { lr.draw_circle(cx, cy, r, true); });
}

// The radius-3 outline at (3, 0) 0, (2, 1) 26.6, (1, 2) 63.4, (0, 3) 90,
// (-1, 2) 116.6, (-2, 1) 153.4, (-3, 0) 180, (-2, -1) 206.6, (-1, -2) 243.4,
// (0, -3) 270, (1, -2) 296.6, (2, -1) 333.4 degrees.
TEST(Arc, KeepsThePointsBetweenTheAnglesInclusive) {
    const std::vector<Pixel> right_half = {{0, -3}, {1, -2}, {2, -1}, {3, 0}, {2, 1}, {1, 2}, {0, 3}};
    const ArcCase cases[] = {
        {3, 0, 90, {{3, 0}, {2, 1}, {1, 2}, {0, 3}}},
        {3, 90, 180, {{-3, 0}, {-2, 1}, {-1, 2}, {0, 3}}},
        {3, 180, 270, {{0, -3}, {-1, -2}, {-2, -1}, {-3, 0}}},
        // 0 degrees is not 360: (3, 0) lies at 0 and is left out.
        {3, 270, 359, {{0, -3}, {1, -2}, {2, -1}}},
        {3, 1, 89, {{2, 1}, {1, 2}}},
        {3, 1, 359, {{2, 1}, {1, 2}, {0, 3}, {-1, 2}, {-2, 1}, {-3, 0}, {-2, -1}, {-1, -2}, {0, -3}, {1, -2}, {2, -1}}},
        {3, 180, 180, {{-3, 0}}},
        {3, 45, 45, {}},
        {2, 45, 45, {{1, 1}}},
        {2, 135, 135, {{-1, 1}}},
        {2, 225, 225, {{-1, -1}}},
        {2, 315, 315, {{1, -1}}},
        {2, 0, 45, {{2, 0}, {1, 1}}},
        {2, 46, 90, {{0, 2}}},
        {5, 0, 44, {{5, 0}, {4, 1}, {4, 2}}},
        {5, 0, 45, {{5, 0}, {4, 1}, {4, 2}, {3, 3}}},
        // A start past the end wraps through 0 degrees.
        {3, 270, 360, {{0, -3}, {1, -2}, {2, -1}, {3, 0}}},
        {3, 315, 45, {{2, -1}, {3, 0}, {2, 1}}},
        {3, 350, 10, {{3, 0}}},
        {3, -90, 90, right_half},
        {3, -450, -270, right_half},
        {1, -90, 90, {{0, -1}, {1, 0}, {0, 1}}},
        // Angles reduce into 0..359: 360 and 720 are 0, 450 is 90.
        {3, 0, 360, {{3, 0}}},
        {3, 0, 0, {{3, 0}}},
        {3, 359, 0, {{3, 0}}},
        {3, 720, -360, {{3, 0}}},
        {3, 90, 450, {{0, 3}}},
        {3, 361, 451, {{2, 1}, {1, 2}, {0, 3}}},
        // INT32_MIN reduces to 232 and INT32_MAX to 127; the arc wraps.
        {3, INT32_MIN, INT32_MAX, {{-1, -2}, {0, -3}, {1, -2}, {2, -1}, {3, 0}, {2, 1}, {1, 2}, {0, 3}, {-1, 2}}},
        {3, INT32_MAX, INT32_MIN, {{-2, 1}, {-3, 0}, {-2, -1}}},
        // The centre of a zero radius lies at 0 degrees.
        {0, 0, 90, {{0, 0}}},
        {0, 0, 0, {{0, 0}}},
        {0, 350, 10, {{0, 0}}},
        {0, 90, 180, {}},
        {0, 1, 359, {}},
        {-1, 0, 359, {}},
        {-1, 350, 10, {}},
        {INT32_MIN, INT32_MIN, INT32_MAX, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(arc(c.r, c.start, c.end), Offsets(c.pixels.begin(), c.pixels.end()))
            << "r = " << c.r << ", angles " << c.start << " to " << c.end;
}

TEST(Arc, ZeroTo359IsTheWholeCircleOfRadius3) { EXPECT_EQ(arc(3, 0, 359), circle(3)); }

// The walk's second point is (r - 1, 1), which lies within one degree of the
// +x axis from radius 59 on (atan(1/58) < 1 degree): 0..359 misses its mirror
// above the axis, and 359..0 holds it.
TEST(Arc, TheLastDegreeHoldsPointsOfLargeCircles) {
    EXPECT_EQ(arc(58, 0, 359), circle(58));
    const Offsets most = arc(59, 0, 359);
    EXPECT_FALSE(most.count({58, -1}));
    EXPECT_TRUE(arc(59, 359, 0).count({58, -1}));
    EXPECT_EQ(united(most, arc(59, 359, 0)), circle(59));
}

}  // namespace

}  // namespace quorrel
