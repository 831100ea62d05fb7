// Ellipse outlines and fills: the exact pixels of the two-region walk and of
// the stepped row search.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include <quorrel/renderer/low_level_renderer.h>
#include "tests/renderer/test_round_support.h"
#include "tests/support/raster_art.h"

namespace quorrel {

namespace {

Offsets outline(int32_t rx, int32_t ry) {
    return drawn_offsets([&](LowLevelRenderer& lr, int32_t cx, int32_t cy) { lr.draw_ellipse(cx, cy, rx, ry, true); });
}

Offsets fill(int32_t rx, int32_t ry) {
    return drawn_offsets(
        [&](LowLevelRenderer& lr, int32_t cx, int32_t cy) { lr.draw_filled_ellipse(cx, cy, rx, ry, true); });
}

// Rows dy = 0, +-1, ... with the half-widths given for dy = 0, 1, ...
Offsets rows_of(const std::vector<int32_t>& half_widths) {
    Offsets out;
    for (std::size_t i = 0; i < half_widths.size(); ++i) {
        const auto dy = static_cast<int32_t>(i);
        for (int32_t dx = -half_widths[i]; dx <= half_widths[i]; ++dx) {
            out.insert({dx, dy});
            out.insert({dx, -dy});
        }
    }
    return out;
}

// The slow definition of the fill: inside the bounding box and on or inside
// x^2 ry^2 + y^2 rx^2 = rx^2 ry^2. Exact while the products fit 64 bits.
bool in_filled_ellipse(int64_t dx, int64_t dy, int64_t rx, int64_t ry) {
    return dx >= -rx && dx <= rx && dy >= -ry && dy <= ry && dx * dx * ry * ry + dy * dy * rx * rx <= rx * rx * ry * ry;
}

struct OutlineCase {
    int32_t rx, ry;
    std::vector<Pixel> quarter;  // the pixels with dx >= 0 and dy >= 0
    std::size_t total;
};

// Thin ellipses leave gaps between the regions (1 x 4 skips rows +-3, 4 x 1
// columns +-3); one zero radius gives the two ends and the centre.
TEST(Ellipse, OutlinesOfSmallRadii) {
    const OutlineCase cases[] = {
        {0, 0, {{0, 0}}, 1},
        {0, 1, {{0, 1}, {0, 0}}, 3},
        {0, 2, {{0, 2}, {0, 0}}, 3},
        {0, 3, {{0, 3}, {0, 0}}, 3},
        {1, 0, {{0, 0}, {1, 0}}, 3},
        {1, 1, {{0, 1}, {1, 0}}, 4},
        {1, 2, {{0, 2}, {1, 1}, {1, 0}}, 8},
        {1, 3, {{0, 3}, {1, 2}, {1, 1}, {1, 0}}, 12},
        {2, 0, {{0, 0}, {2, 0}}, 3},
        {2, 1, {{0, 1}, {1, 1}, {2, 0}}, 8},
        {2, 2, {{0, 2}, {1, 2}, {2, 1}, {2, 0}}, 12},
        {2, 3, {{0, 3}, {1, 3}, {1, 2}, {2, 1}, {2, 0}}, 16},
        {3, 0, {{0, 0}, {3, 0}}, 3},
        {3, 1, {{0, 1}, {1, 1}, {2, 1}, {3, 0}}, 12},
        {3, 2, {{0, 2}, {1, 2}, {2, 1}, {3, 1}, {3, 0}}, 16},
        {3, 3, {{0, 3}, {1, 3}, {2, 2}, {3, 1}, {3, 0}}, 16},
        {1, 4, {{0, 4}, {1, 2}, {1, 1}, {1, 0}}, 12},
        {4, 1, {{0, 1}, {1, 1}, {2, 1}, {4, 0}}, 12},
        {4, 4, {{0, 4}, {1, 4}, {2, 3}, {3, 3}, {3, 2}, {4, 1}, {4, 0}}, 24},
        {8, 4, {{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 3}, {5, 3}, {6, 3}, {7, 2}, {8, 1}, {8, 0}}, 36},
    };
    for (const auto& c : cases) {
        const Offsets expected = mirrored(c.quarter);
        ASSERT_EQ(expected.size(), c.total) << "fixture " << c.rx << " x " << c.ry;
        EXPECT_EQ(outline(c.rx, c.ry), expected) << "rx = " << c.rx << ", ry = " << c.ry;
    }
}

TEST(Ellipse, RoundOnesDifferFromTheCircleFromRadius2) {
    for (int32_t k = 0; k <= 10; ++k) {
        const auto circle =
            drawn_offsets([&](LowLevelRenderer& lr, int32_t cx, int32_t cy) { lr.draw_circle(cx, cy, k, true); });
        EXPECT_EQ(outline(k, k) == circle, k <= 1) << "radius " << k;
    }
    EXPECT_EQ(outline(3, 3).size(), 16u);
}

// Negative radii keep their sign in the start points and in 1 - 2r.
TEST(Ellipse, NegativeRadiiGoThroughTheSameSteps) {
    EXPECT_EQ(outline(2, -3),
              (Offsets{{-1, -2}, {1, -2}, {-2, -1}, {2, -1}, {-2, 0}, {2, 0}, {-2, 1}, {2, 1}, {-1, 2}, {1, 2}}));
    EXPECT_EQ(outline(-2, 3), (Offsets{{-1, -3}, {0, -3}, {1, -3}, {-1, 3}, {0, 3}, {1, 3}}));
    for (auto [rx, ry] : {Pixel{-1, -1}, Pixel{-2, -3}, Pixel{-8, -4}, Pixel{INT32_MIN, INT32_MIN}})
        EXPECT_TRUE(outline(rx, ry).empty()) << "rx = " << rx << ", ry = " << ry;
}

// Swapping the radii swaps the two regions, so the outline is transposed.
TEST(Ellipse, SwappedRadiiGiveTheTransposedOutline) {
    constexpr int32_t kMax = 30, kSize = 2 * kMax + 3, kMid = kMax + 1;
    for (int32_t rx = -6; rx <= kMax; ++rx)
        for (int32_t ry = -6; ry <= kMax; ++ry) {
            TestRaster wide(kSize, kSize);
            wide.r.draw_ellipse(kMid, kMid, rx, ry, true);
            TestRaster tall(kSize, kSize);
            tall.r.draw_ellipse(kMid, kMid, ry, rx, true);
            TestRaster transposed(kSize, kSize);
            for (auto [x, y] : tall.on_pixels()) transposed.r.set_pixel(y, x, true);
            ASSERT_TRUE(RastersEqual(wide, transposed)) << "rx = " << rx << ", ry = " << ry;
        }
}

struct FillCase {
    int32_t rx, ry;
    std::vector<int32_t> half_widths;  // for dy = 0, 1, ..., ry
    std::size_t total;
};

TEST(FilledEllipse, HalfWidthsOfSmallRadii) {
    const FillCase cases[] = {
        {0, 0, {0}, 1},
        {0, 1, {0, 0}, 3},
        {0, 2, {0, 0, 0}, 5},
        {0, 3, {0, 0, 0, 0}, 7},
        {1, 0, {1}, 3},
        {1, 1, {1, 0}, 5},
        {1, 2, {1, 0, 0}, 7},
        {1, 3, {1, 0, 0, 0}, 9},
        {2, 0, {2}, 5},
        {2, 1, {2, 0}, 7},
        {2, 2, {2, 1, 0}, 13},
        {2, 3, {2, 1, 1, 0}, 19},
        {3, 0, {3}, 7},
        {3, 1, {3, 0}, 9},
        {3, 2, {3, 2, 0}, 19},
        {3, 3, {3, 2, 2, 0}, 29},
        {4, 4, {4, 3, 3, 2, 0}, 49},
        {8, 4, {8, 7, 6, 5, 0}, 97},
        {10, 10, {10, 9, 9, 9, 9, 8, 8, 7, 6, 4, 0}, 317},
    };
    for (const auto& c : cases) {
        const Offsets expected = rows_of(c.half_widths);
        ASSERT_EQ(expected.size(), c.total) << "fixture " << c.rx << " x " << c.ry;
        EXPECT_EQ(fill(c.rx, c.ry), expected) << "rx = " << c.rx << ", ry = " << c.ry;
    }
}

// The fill does not hold the outline: (+-3, +-1) and (+-1, +-2) of 3 x 2 lie outside.
TEST(FilledEllipse, DoesNotContainTheOutline) {
    const Offsets inside = fill(3, 2);
    for (Pixel p : {Pixel{3, 1}, Pixel{-3, -1}, Pixel{1, 2}, Pixel{-1, -2}}) EXPECT_FALSE(inside.count(p));
}

// A negative ry leaves only the centre row. A negative rx walks the search
// from below zero: 2 x 3 happens to come out whole, 10 x 10 does not, since
// the search only ever steps down from its estimate.
TEST(FilledEllipse, NegativeRadiiGoThroughTheSameSteps) {
    EXPECT_EQ(fill(4, -1), rows_of({4}));
    EXPECT_EQ(fill(-4, -3), rows_of({4}));
    EXPECT_EQ(fill(0, INT32_MIN), rows_of({0}));
    EXPECT_EQ(fill(-2, 3), fill(2, 3));
    EXPECT_EQ(fill(-10, 10), rows_of({10, 9, 7, 4, 0, 5, 8, 7, 6, 4, 0}));
    EXPECT_EQ(fill(-10, 1), rows_of({10, 9}));
}

TEST(FilledEllipse, EqualsTheFilledCircleForEqualRadii) {
    for (int32_t k = 0; k <= 99; ++k) {
        TestRaster ellipse(2 * k + 3, 2 * k + 3);
        ellipse.r.draw_filled_ellipse(k + 1, k + 1, k, k, true);
        TestRaster circle(2 * k + 3, 2 * k + 3);
        circle.r.draw_filled_circle(k + 1, k + 1, k, true);
        ASSERT_TRUE(RastersEqual(circle, ellipse)) << "k = " << k;
    }
}

// Every row's half-width is the largest passing the inequality: for every
// pair of radii up to 40, for edge radii against every radius up to 119, for
// seeded random pairs up to 119, and for a few wider ones.
TEST(FilledEllipse, EqualsTheInclusiveInequality) {
    auto check = [](int32_t rx, int32_t ry) {
        TestRaster expected(2 * rx + 3, 2 * ry + 3);
        for (int32_t dy = -ry; dy <= ry; ++dy)
            for (int32_t dx = -rx; dx <= rx; ++dx)
                if (in_filled_ellipse(dx, dy, rx, ry)) expected.r.set_pixel(rx + 1 + dx, ry + 1 + dy, true);
        TestRaster actual(2 * rx + 3, 2 * ry + 3);
        actual.r.draw_filled_ellipse(rx + 1, ry + 1, rx, ry, true);
        return RastersEqual(expected, actual) << "rx = " << rx << ", ry = " << ry;
    };
    for (int32_t rx = 0; rx <= 40; ++rx)
        for (int32_t ry = 0; ry <= 40; ++ry) ASSERT_TRUE(check(rx, ry));
    for (int32_t edge : {0, 1, 2, 119})
        for (int32_t other = 0; other <= 119; ++other) {
            ASSERT_TRUE(check(edge, other));
            ASSERT_TRUE(check(other, edge));
        }
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int32_t> radius(0, 119);
    for (int i = 0; i < 200; ++i) {
        const int32_t rx = radius(rng), ry = radius(rng);
        ASSERT_TRUE(check(rx, ry)) << "random case " << i;
    }
    for (auto [rx, ry] : {Pixel{300, 200}, Pixel{1000, 3}, Pixel{3, 1000}, Pixel{700, 640}}) ASSERT_TRUE(check(rx, ry));
}

}  // namespace

}  // namespace quorrel
