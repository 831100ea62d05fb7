// Circle outlines, discs, corner arcs and rounded rectangles: exact pixels.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include <quorrel/renderer/low_level_renderer.h>
#include "tests/renderer/test_round_support.h"
#include "tests/support/raster_art.h"

namespace quorrel {

namespace {

struct RoundArt {
    int32_t r;
    Art art;  // a (2r + 3)-square raster, the shape centred in it
};

// The midpoint walk starts with d = 0, so small radii come out diamond-like
// (radius 4 is a diamond) and radius 6 has the doubled pixels at (5, 1), (5, 2).
TEST(Circle, OutlinesOfSmallRadii) {
    const RoundArt cases[] = {
        // clang-format off
        {0, {"...",
             ".#.",
             "..."}},
        {1, {".....",
             "..#..",
             ".#.#.",
             "..#..",
             "....."}},
        {2, {".......",
             "...#...",
             "..#.#..",
             ".#...#.",
             "..#.#..",
             "...#...",
             "......."}},
        {3, {".........",
             "....#....",
             "...#.#...",
             "..#...#..",
             ".#.....#.",
             "..#...#..",
             "...#.#...",
             "....#....",
             "........."}},
        {4, {"...........",
             ".....#.....",
             "....#.#....",
             "...#...#...",
             "..#.....#..",
             ".#.......#.",
             "..#.....#..",
             "...#...#...",
             "....#.#....",
             ".....#.....",
             "..........."}},
        {6, {"...............",
             ".......#.......",
             ".....##.##.....",
             "....#.....#....",
             "...#.......#...",
             "..#.........#..",
             "..#.........#..",
             ".#...........#.",
             "..#.........#..",
             "..#.........#..",
             "...#.......#...",
             "....#.....#....",
             ".....##.##.....",
             ".......#.......",
             "..............."}},
        // clang-format on
        // (5, 4) comes after a step that leaves d at exactly 0, which keeps x.
        // clang-format off
        {7, {".................",
             "........#........",
             "......##.##......",
             "....##.....##....",
             "...#.........#...",
             "...#.........#...",
             "..#...........#..",
             "..#...........#..",
             ".#.............#.",
             "..#...........#..",
             "..#...........#..",
             "...#.........#...",
             "...#.........#...",
             "....##.....##....",
             "......##.##......",
             "........#........",
             "................."}},
        // clang-format on
    };
    for (const auto& c : cases) {
        TestRaster t(2 * c.r + 3, 2 * c.r + 3);
        t.r.draw_circle(c.r + 1, c.r + 1, c.r, true);
        EXPECT_TRUE(RasterIs(t, c.art)) << "r = " << c.r;
    }
}

// The walk's eighth, from (r, 0) toward the diagonal, mirrored eight ways.
TEST(Circle, LargerRadiiMirrorTheirEighth) {
    const std::pair<int32_t, std::vector<Pixel>> cases[] = {
        {7, {{7, 0}, {6, 1}, {6, 2}, {5, 3}, {5, 4}}},
        {10, {{10, 0}, {9, 1}, {9, 2}, {9, 3}, {8, 4}, {8, 5}, {7, 6}}},
    };
    for (const auto& [r, eighth] : cases) {
        std::vector<Pixel> quarter;
        for (auto [x, y] : eighth) {
            quarter.push_back({x, y});
            quarter.push_back({y, x});
        }
        const int32_t radius = r;  // a structured binding cannot be captured before clang 16
        EXPECT_EQ(
            drawn_offsets([&](LowLevelRenderer& lr, int32_t cx, int32_t cy) { lr.draw_circle(cx, cy, radius, true); }),
            mirrored(quarter))
            << "r = " << r;
    }
}

TEST(Circle, NegativeRadiusDrawsNothing) {
    for (int32_t r : {-1, -2, -100, INT32_MIN}) {
        TestRaster t(9, 9);
        t.r.draw_circle(4, 4, r, true);
        t.r.draw_filled_circle(4, 4, r, true);
        for (int32_t q = 0; q < 4; ++q) t.r.draw_corner_arc(4, 4, r, q, true);
        EXPECT_EQ(t.count_on(), 0) << "r = " << r;
    }
}

TEST(FilledCircle, DiscsOfSmallRadii) {
    const RoundArt cases[] = {
        // clang-format off
        {0, {"...",
             ".#.",
             "..."}},
        {1, {".....",
             "..#..",
             ".###.",
             "..#..",
             "....."}},
        {2, {".......",
             "...#...",
             "..###..",
             ".#####.",
             "..###..",
             "...#...",
             "......."}},
        {3, {".........",
             "....#....",
             "..#####..",
             "..#####..",
             ".#######.",
             "..#####..",
             "..#####..",
             "....#....",
             "........."}},
        // clang-format on
    };
    for (const auto& c : cases) {
        TestRaster t(2 * c.r + 3, 2 * c.r + 3);
        t.r.draw_filled_circle(c.r + 1, c.r + 1, c.r, true);
        EXPECT_TRUE(RasterIs(t, c.art)) << "r = " << c.r;
    }
}

// The disc is the inclusive inequality, not the inside of the outline: for
// r = 3 it holds (+-2, +-2), which lie outside the radius-3 outline.
TEST(FilledCircle, IsNotTheInsideOfTheOutline) {
    const auto disc =
        drawn_offsets([](LowLevelRenderer& lr, int32_t cx, int32_t cy) { lr.draw_filled_circle(cx, cy, 3, true); });
    EXPECT_EQ(disc.size(), 29u);
    for (Pixel p : {Pixel{2, 2}, Pixel{-2, 2}, Pixel{2, -2}, Pixel{-2, -2}}) EXPECT_TRUE(disc.count(p));
}

// The slow, obviously correct disc: every point with dx^2 + dy^2 <= r^2.
TEST(FilledCircle, EqualsTheInclusiveInequalityForManyRadii) {
    for (int32_t r = 0; r <= 60; ++r) {
        const int32_t size = 2 * r + 3;
        TestRaster expected(size, size);
        for (int32_t dy = -r; dy <= r; ++dy)
            for (int32_t dx = -r; dx <= r; ++dx)
                if (dx * dx + dy * dy <= r * r) expected.r.set_pixel(r + 1 + dx, r + 1 + dy, true);
        TestRaster actual(size, size);
        actual.r.draw_filled_circle(r + 1, r + 1, r, true);
        EXPECT_TRUE(RastersEqual(expected, actual)) << "r = " << r;
    }
}

// Quadrant 0's offsets; 1 negates y, 2 negates both, 3 negates x.
TEST(CornerArc, QuartersOfSmallRadii) {
    const std::vector<Pixel> bottom_right[] = {
        {{0, 0}},
        {{1, 0}, {0, 1}},
        {{2, 0}, {1, 1}, {0, 2}},
        {{3, 0}, {2, 1}, {1, 2}, {0, 3}},
    };
    const Pixel sign[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    for (int32_t r = 0; r <= 3; ++r)
        for (int32_t q = 0; q < 4; ++q) {
            Offsets expected;
            for (auto [x, y] : bottom_right[r]) expected.insert({sign[q].first * x, sign[q].second * y});
            EXPECT_EQ(drawn_offsets([&](LowLevelRenderer& lr, int32_t cx, int32_t cy) {
                          lr.draw_corner_arc(cx, cy, r, q, true);
                      }),
                      expected)
                << "r = " << r << ", quadrant " << q;
        }
}

TEST(CornerArc, OtherQuadrantsDrawNothing) {
    for (int32_t q : {4, -1, 5, 100, INT32_MIN, INT32_MAX})
        for (int32_t r : {0, 1, 3, 10})
            EXPECT_TRUE(drawn_offsets([&](LowLevelRenderer& lr, int32_t cx, int32_t cy) {
                            lr.draw_corner_arc(cx, cy, r, q, true);
                        }).empty())
                << "r = " << r << ", quadrant " << q;
}

struct RoundedCase {
    int32_t w, h, r;
    Art art;  // a (w + 2) x (h + 2) raster, the rectangle's top-left at (1, 1)
};

TEST(RoundedRectangle, ClampsTheRadiusAndDropsSidesThatVanish) {
    // clang-format off
    const Art square = {"..........",
                        ".########.",
                        ".#......#.",
                        ".#......#.",
                        ".#......#.",
                        ".#......#.",
                        ".########.",
                        ".........."};
    const Art half = {"..........",
                      "....##....",
                      "...#..#...",
                      ".##....##.",
                      ".##....##.",
                      "...#..#...",
                      "....##....",
                      ".........."};
    // clang-format on
    const RoundedCase cases[] = {
        {8, 6, 0, square},
        {8, 6, -2, square},
        {8, 6, INT32_MIN, square},
        // clang-format off
        {8, 6, 1, {"..........",
                   "..######..",
                   ".#......#.",
                   ".#......#.",
                   ".#......#.",
                   ".#......#.",
                   "..######..",
                   ".........."}},
        {8, 6, 2, {"..........",
                   "...####...",
                   "..#....#..",
                   ".#......#.",
                   ".#......#.",
                   "..#....#..",
                   "...####...",
                   ".........."}},
        // clang-format on
        // 2r = h: no left or right side; the corner arcs meet in two-pixel tips.
        {8, 6, 3, half},
        {8, 6, 4, half},
        {8, 6, INT32_MAX, half},
        // 2r = w = h: no side at all.
        // clang-format off
        {6, 6, 3, {"........",
                   "...##...",
                   "...##...",
                   ".##..##.",
                   ".##..##.",
                   "...##...",
                   "...##...",
                   "........"}},
        {10, 5, 2, {"............",
                    "...######...",
                    "..#......#..",
                    ".#........#.",
                    "..#......#..",
                    "...######...",
                    "............"}},
        {2, 2, 1, {"....",
                   ".##.",
                   ".##.",
                   "...."}},
        {1, 1, 5, {"...",
                   ".#.",
                   "..."}},
        {4, 1, 1, {"......",
                   ".####.",
                   "......"}},
        // clang-format on
        // w = 0: radius 0, no top or bottom, and the sides fall on columns -1 and 0.
        {0, 3, 1, {"..", "##", "##", "##", ".."}},
    };
    for (const auto& c : cases) {
        TestRaster t(c.w + 2, c.h + 2);
        t.r.draw_rounded_rectangle(1, 1, c.w, c.h, c.r, true);
        EXPECT_TRUE(RasterIs(t, c.art)) << c.w << " x " << c.h << ", r = " << c.r;
    }
}

// An odd square with the largest radius is the circle of that radius.
TEST(RoundedRectangle, OddSquareWithHalfRadiusIsTheCircle) {
    for (int32_t k = 0; k <= 30; ++k) {
        TestRaster rounded(2 * k + 3, 2 * k + 3);
        rounded.r.draw_rounded_rectangle(1, 1, 2 * k + 1, 2 * k + 1, k, true);
        TestRaster circle(2 * k + 3, 2 * k + 3);
        circle.r.draw_circle(k + 1, k + 1, k, true);
        EXPECT_TRUE(RastersEqual(circle, rounded)) << "k = " << k;
    }
}

}  // namespace

}  // namespace quorrel
