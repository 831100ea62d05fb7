// Filled triangles and the polygon fan: the exact pixels that the sort, the
// split and the single-precision edge cursors give, and the properties that
// hold for every triangle.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <quorrel/renderer/low_level_renderer.h>
#include "tests/renderer/test_straight_support.h"
#include "tests/support/raster_art.h"
#include "tests/support/shape_properties.h"

namespace quorrel {

namespace {

using straight::art_pixels;
using straight::SetsExactly;

struct TriangleCase {
    const char* name;
    std::array<Vertex, 3> v;
    int32_t art_x, art_y;
    std::vector<std::string_view> art;
};

void fill(LowLevelRenderer& r, const std::array<Vertex, 3>& v, bool color = true) {
    r.draw_filled_triangle(v[0].first, v[0].second, v[1].first, v[1].second, v[2].first, v[2].second, color);
}

TEST(FilledTriangle, FlatSplitAndRoundingCases) {
    const TriangleCase cases[] = {
        // clang-format off
        {"flat bottom", {{{10, 0}, {8, 2}, {12, 2}}}, 8, 0, {"..#..", ".###.", "#####"}},
        {"flat top lacks its top row", {{{0, 0}, {4, 0}, {2, 2}}}, 0, 0, {".....", ".###.", "..#.."}},
        // clang-format on
        // 1 * (-1) / 3 truncates to 0: the split vertex is (10, 1), not (9, 1).
        // clang-format off
        {"split, negative quotient", {{{10, 0}, {5, 1}, {9, 3}}}, 5, 0, {".....#", "######", "..###.", "....#."}},
        {"split", {{{10, 10}, {14, 12}, {11, 14}}}, 10, 10, {"#....", "###..", "#####", "###..", ".#..."}},
        // clang-format on
        // Cursor A gains 0.33333334 three times and reaches 2.9999998, so the
        // vertex (3, 3) itself stays unset.
        {"single-precision cursor", {{{2, 0}, {3, 3}, {2, 3}}}, 2, 0, {"#.", "#.", "#.", "#."}},
        // Cursor A loses 1/9 nine times and ends at 2.9999995, so the last
        // row reaches one column left of every vertex.
        {"cursor passes its end vertex",
         {{{4, 0}, {3, 9}, {4, 9}}},
         2,
         0,
         {"..#", ".##", ".##", ".##", ".##", ".##", ".##", ".##", ".##", "###"}},
        // Row 1 runs from trunc(-1.5) = -1 to trunc(1.5) = 1.
        {"negative cursors", {{{0, 0}, {-3, 2}, {3, 2}}}, 0, 0, {"#...", "##..", "####"}},
        // Row 1's cursors are -0.5 and -1: truncation toward zero lands the
        // first on column 0, where flooring would have left the row empty.
        {"truncation toward zero", {{{0, 0}, {-1, 2}, {-2, 2}}}, 0, 0, {"#.", "#.", ".."}},
        {"one row draws the first vertex", {{{1, 5}, {4, 5}, {8, 5}}}, 1, 5, {"#"}},
        {"one row, another first", {{{4, 5}, {1, 5}, {8, 5}}}, 4, 5, {"#"}},
        {"three equal vertices", {{{2, 2}, {2, 2}, {2, 2}}}, 2, 2, {"#"}},
        // A zero-area triangle is one cursor pixel per row; an equal pair on
        // top is a flat top, so its row is missing.
        // clang-format off
        {"equal pair on top", {{{0, 0}, {0, 0}, {3, 3}}}, 0, 0, {"....", ".#..", "..#.", "...#"}},
        {"equal pair on top, other order", {{{0, 0}, {3, 3}, {0, 0}}}, 0, 0, {"....", ".#..", "..#.", "...#"}},
        {"equal pair below", {{{0, 0}, {3, 3}, {3, 3}}}, 0, 0, {"#...", ".#..", "..#.", "...#"}},
        {"on one slanted line", {{{0, 0}, {1, 1}, {2, 2}}}, 0, 0, {"#..", ".#.", "..#"}},
        {"shallow line, dots per row", {{{0, 0}, {6, 2}, {3, 1}}}, 0, 0, {"#......", "...#...", "......#"}},
        {"shallow, equal pair below", {{{0, 0}, {6, 2}, {6, 2}}}, 0, 0, {"#......", "...#...", "......#"}},
        {"shallow, equal pair on top", {{{6, 2}, {0, 0}, {0, 0}}}, 0, 0, {".......", "...#...", "......#"}},
        // clang-format on
    };
    for (const auto& c : cases) {
        TestRaster t(400, 300);
        fill(t.r, c.v);
        EXPECT_TRUE(SetsExactly(t, art_pixels(c.art_x, c.art_y, c.art))) << c.name;
    }
}

TEST(FilledTriangle, FlatFillsCanBeCalledDirectly) {
    TestRaster bottom(20, 10);
    bottom.r.fill_bottom_flat_triangle(10, 0, 8, 2, 12, 2, true);
    EXPECT_TRUE(SetsExactly(bottom, art_pixels(8, 0, {"..#..", ".###.", "#####"})));
    TestRaster top(20, 10);
    top.r.fill_top_flat_triangle(0, 0, 4, 0, 2, 2, true);
    EXPECT_TRUE(SetsExactly(top, art_pixels(0, 0, {".....", ".###.", "..#.."})));
}

TEST(FilledPolygon, FanAroundTheFirstVertex) {
    struct Case {
        const char* name;
        std::vector<Vertex> points;
        std::vector<std::string_view> art;
    };
    const Case cases[] = {
        {"none", {}, {}},
        {"one", {{1, 1}}, {}},
        {"two", {{1, 1}, {5, 3}}, {}},
        {"triangle", {{10, 0}, {8, 2}, {12, 2}}, {"..........#..", ".........###.", "........#####"}},
        // The first fan triangle is flat-topped, so row 0 keeps only the
        // pixel that the second triangle's apex gives.
        // clang-format off
        {"square", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {"#....", "#####", "#####", "#####", "#####"}},
        {"square from another corner", {{0, 4}, {0, 0}, {4, 0}, {4, 4}}, {"....#", "#####", "#####", "#####", "#####"}},
        // clang-format on
        // Fanned from an outer corner the notch is filled over; from the inner
        // corner only the quadrilateral is.
        {"concave, outer corner first",
         {{0, 0}, {8, 4}, {0, 8}, {3, 4}},
         // clang-format off
         {"#........", "###......", "#####....", "#######..", "#########", "#######..", "#####....", "###......",
          "#........"}},
        // clang-format on
        {"concave, inner corner first",
         {{3, 4}, {0, 0}, {8, 4}, {0, 8}},
         // clang-format off
         {"#........", "###......", ".####....", "..#####..", "...######", "..#####..", ".####....", "###......",
          "#........"}},
        // clang-format on
    };
    for (const auto& c : cases) {
        TestRaster t(40, 30);
        t.r.draw_filled_polygon(VertexList(c.points), true);
        EXPECT_TRUE(SetsExactly(t, art_pixels(0, 0, c.art))) << c.name;
    }
}

// ---- Properties over seeded random triangles -------------------------------

std::array<Vertex, 3> random_triangle(straight::Random& rng, int32_t lo, int32_t hi) {
    return {rng.vertex(lo, hi), rng.vertex(lo, hi), rng.vertex(lo, hi)};
}

std::string describe(const std::array<Vertex, 3>& v) { return straight::describe({v[0], v[1], v[2]}); }

// The same shape on a raster that is larger to the right and below, and on
// one that is taller both ways (a vertical shift leaves every cursor value
// unchanged; a horizontal one would not, since it moves the floats).
::testing::AssertionResult MatchesLargerRasters(int32_t w, int32_t h, const Shape& shape) {
    TestRaster small(w, h), large(w + 9, h + 7);
    shape(small.r, 0, 0, true);
    shape(large.r, 0, 0, true);
    TestRaster window(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            if (large.get(x, y)) window.r.set_pixel(x, y, true);
    auto result = RastersEqual(window, small);
    if (!result) return result << " (larger to the right and below)";
    return MatchesWindowOfLargerRaster(w, h, 0, 7, shape);
}

TEST(FilledProperties, ClipMaskRasterEdgesAndColourHold) {
    const uint32_t seed = 31337;
    straight::Random rng(seed);
    for (int i = 0; i < 400; ++i) {
        const auto v = random_triangle(rng, -8, 30);
        std::vector<Vertex> poly(static_cast<std::size_t>(rng.in(3, 7)));
        for (auto& p : poly) p = rng.vertex(-8, 30);
        const Shape triangle = [v](LowLevelRenderer& r, int32_t dx, int32_t dy, bool color) {
            r.draw_filled_triangle(v[0].first + dx, v[0].second + dy, v[1].first + dx, v[1].second + dy,
                                   v[2].first + dx, v[2].second + dy, color);
        };
        const Shape polygon = [poly](LowLevelRenderer& r, int32_t dx, int32_t dy, bool color) {
            std::vector<Vertex> moved;
            for (auto [x, y] : poly) moved.emplace_back(x + dx, y + dy);
            r.draw_filled_polygon(VertexList(moved), color);
        };
        const ClipRect clip = rng.clip(-4, 26);
        const std::pair<std::string, const Shape*> shapes[] = {{"filled triangle" + describe(v), &triangle},
                                                               {"filled polygon" + straight::describe(poly), &polygon}};
        for (const auto& [name, shape] : shapes) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " case " + std::to_string(i) + ": " + name);
            ASSERT_TRUE(ClipEqualsMask(24, 20, clip, *shape));
            ASSERT_TRUE(MatchesLargerRasters(24, 20, *shape));
            ASSERT_TRUE(ColorFalseIsComplement(24, 20, *shape));
        }
    }
}

TEST(FilledProperties, VertexOrderChangesNoPixel) {
    const uint32_t seed = 4242;
    straight::Random rng(seed);
    for (int i = 0; i < 1500; ++i) {
        auto v = random_triangle(rng, -4, 36);
        if (v[0].second == v[1].second && v[1].second == v[2].second) continue;  // one row keeps the first
        TestRaster first(32, 32);
        fill(first.r, v);
        std::sort(v.begin(), v.end());
        do {
            TestRaster other(32, 32);
            fill(other.r, v);
            ASSERT_TRUE(RastersEqual(first, other)) << "seed " << seed << " case " << i << ": order" << describe(v);
        } while (std::next_permutation(v.begin(), v.end()));
    }
}

TEST(FilledProperties, PolygonOfThreeIsTheTriangle) {
    const uint32_t seed = 555;
    straight::Random rng(seed);
    for (int i = 0; i < 800; ++i) {
        const auto v = random_triangle(rng, -6, 30);
        TestRaster polygon(24, 24), triangle(24, 24);
        polygon.r.draw_filled_polygon({v[0], v[1], v[2]}, true);
        fill(triangle.r, v);
        ASSERT_TRUE(RastersEqual(triangle, polygon)) << "seed " << seed << " case " << i << ":" << describe(v);
    }
}

// Every row from the top vertex to the bottom one is a single unbroken span,
// except that a flat top lacks its top row. Rounding may carry a span one
// column past the bounding box (see "cursor passes its end vertex"), never
// more. The top vertex is set unless the top is flat, the bottom one unless
// the bottom is.
TEST(FilledProperties, RowsAreUnbrokenSpansFromTopToBottom) {
    const uint32_t seed = 8086;
    straight::Random rng(seed);
    for (int i = 0; i < 1500; ++i) {
        auto v = random_triangle(rng, 0, 39);
        TestRaster t(40, 40);
        fill(t.r, v);
        const std::string where = "seed " + std::to_string(seed) + " case " + std::to_string(i) + ":" + describe(v);
        auto by_row = [](Vertex a, Vertex b) { return a.second < b.second; };
        std::stable_sort(v.begin(), v.end(), by_row);
        const auto [top, middle, bottom] = v;
        if (top.second == bottom.second) {
            ASSERT_TRUE(SetsExactly(t, {top})) << where;
            continue;
        }
        const bool flat_top = top.second == middle.second, flat_bottom = middle.second == bottom.second;
        std::map<int32_t, std::vector<int32_t>> rows;
        for (auto [x, y] : t.on_pixels()) rows[y].push_back(x);
        const int32_t first_row = flat_top ? top.second + 1 : top.second;
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(bottom.second - first_row + 1)) << where;
        ASSERT_EQ(rows.begin()->first, first_row) << where;
        const auto [x_min, x_max] = std::minmax({top.first, middle.first, bottom.first});
        for (const auto& [y, xs] : rows) {
            ASSERT_EQ(xs.back() - xs.front() + 1, static_cast<int32_t>(xs.size())) << where << ", row " << y;
            ASSERT_GE(xs.front(), x_min - 1) << where << ", row " << y;
            ASSERT_LE(xs.back(), x_max + 1) << where << ", row " << y;
        }
        ASSERT_TRUE(flat_top || t.get(top.first, top.second)) << where;
        ASSERT_TRUE(flat_bottom || t.get(bottom.first, bottom.second)) << where;
    }
}

}  // namespace

}  // namespace quorrel
