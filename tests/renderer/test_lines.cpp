// Lines, rectangle outlines and fills, triangle and polygon outlines: the
// exact pixels of each, and the properties every one of them keeps.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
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

// Draws straight-edged shapes into fresh rasters and compares the pixels that are set with pixel
// lists, small text pictures or a second drawing of the same shape. The tables pin exact results,
// above all which way a tie between two pixels falls, and reference_line gives an independent
// answer for random segments. For the broader properties random_shapes wraps draw calls as
// callables taking an offset and a colour, so that the shared checks can redraw one shape under
// different conditions. The seeds are fixed, so the seed and case number in a failure message are
// enough to reproduce it, provided the order of the random draws is kept.
struct LineCase {
    int32_t x0, y0, x1, y1;
    std::vector<Pixel> pixels;
};

// Where the ideal line passes halfway between two pixels, the one nearer the
// end point wins, so several of these differ from their reverse.
TEST(Line, SetsTheRoundedPixelsOfEachOctant) {
    // Take (0, 0) to (4, 2): at x = 1 the ideal y is 0.5, and the end lies below, so y becomes 1.
    // Walked from (4, 2) back to (0, 0), x = 3 has the ideal y 1.5 and gives 1, because the end is
    // now above. That is why both directions are listed with different pixels.
    const LineCase cases[] = {
        {0, 0, 3, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        {4, 2, 0, 0, {{4, 2}, {3, 1}, {2, 1}, {1, 0}, {0, 0}}},
        {0, 0, 2, 4, {{0, 0}, {1, 1}, {1, 2}, {2, 3}, {2, 4}}},
        {2, 4, 0, 0, {{2, 4}, {1, 3}, {1, 2}, {0, 1}, {0, 0}}},
        {0, 0, 4, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}}},
        {4, 1, 0, 0, {{4, 1}, {3, 1}, {2, 0}, {1, 0}, {0, 0}}},
        {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {3, 0, 0, 3, {{3, 0}, {2, 1}, {1, 2}, {0, 3}}},
        {5, 5, 5, 5, {{5, 5}}},
        {2, 5, 2, 1, {{2, 5}, {2, 4}, {2, 3}, {2, 2}, {2, 1}}},
        {4, 3, 1, 3, {{4, 3}, {3, 3}, {2, 3}, {1, 3}}},
        // The remaining octants, each against its mirror image above.
        {4, 0, 0, 2, {{4, 0}, {3, 1}, {2, 1}, {1, 2}, {0, 2}}},
        {0, 2, 4, 0, {{0, 2}, {1, 1}, {2, 1}, {3, 0}, {4, 0}}},
        {0, 4, 2, 0, {{0, 4}, {1, 3}, {1, 2}, {2, 1}, {2, 0}}},
        {2, 0, 0, 4, {{2, 0}, {1, 1}, {1, 2}, {0, 3}, {0, 4}}},
    };
    for (const auto& c : cases) {
        TestRaster t(400, 300);
        t.r.draw_line(c.x0, c.y0, c.x1, c.y1, true);
        EXPECT_TRUE(SetsExactly(t, c.pixels))
            << "line (" << c.x0 << ", " << c.y0 << ") to (" << c.x1 << ", " << c.y1 << ")";
    }
}

TEST(Line, OffRasterPointsAreSteppedThroughNotClippedAway) {
    // The slope has to come from the original end points. In (-2, 0) to (2, 2) the points at x =
    // -2 and x = -1 are stepped over unseen, x = 0 arrives with y = 1, and x = 1 has the tie 1.5,
    // which goes to 2.
    const LineCase cases[] = {
        {0, 0, 3, -3, {{0, 0}}},
        {-2, 0, 2, 0, {{0, 0}, {1, 0}, {2, 0}}},
        // The visible part of these walks starts or ends mid-line.
        {-2, 0, 2, 2, {{0, 1}, {1, 2}, {2, 2}}},
        {397, 297, 402, 302, {{397, 297}, {398, 298}, {399, 299}}},
    };
    for (const auto& c : cases) {
        TestRaster t(400, 300);
        t.r.draw_line(c.x0, c.y0, c.x1, c.y1, true);
        EXPECT_TRUE(SetsExactly(t, c.pixels))
            << "line (" << c.x0 << ", " << c.y0 << ") to (" << c.x1 << ", " << c.y1 << ")";
    }
}

TEST(Line, ClipRectangleKeepsOnlyItsPixels) {
    TestRaster t(400, 300);
    // Starting at column 1 with width 2, the clip admits columns 1 and 2, so three of the line's
    // five pixels are dropped.
    t.r.set_clip_rect(1, 0, 2, 1);
    t.r.draw_line(0, 0, 4, 0, true);
    EXPECT_TRUE(SetsExactly(t, {{1, 0}, {2, 0}}));
}

// The obvious definition: one point per unit of the major axis, the minor
// coordinate the ideal line's value rounded to nearest, a tie going toward
// (x1, y1). Exact integer arithmetic, no error term.
std::vector<Pixel> reference_line(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    // Both coordinates are widened before the subtraction, since the difference of two int32_t
    // values may not fit in 32 bits.
    const int64_t dx = int64_t{x1} - x0, dy = int64_t{y1} - y0;
    // Equal lengths count as x-major. On an exact diagonal both coordinates change by one per
    // step, so the choice makes no difference there.
    const bool x_major = std::llabs(dx) >= std::llabs(dy);
    const int64_t major = x_major ? dx : dy, minor = x_major ? dy : dx;
    const int64_t n = std::llabs(major);
    std::vector<Pixel> out;
    // The loop includes both ends and yields n + 1 points. A segment of length zero therefore
    // still gives its single pixel.
    for (int64_t t = 0; t <= n; ++t) {
        const int64_t along = major < 0 ? -t : t;
        // This is t * |minor| / n plus one half, rounded down, in integers only. For (0, 0) to (3,
        // 1), t = 1 gives (2 + 3) / 6 = 0 and t = 2 gives (4 + 3) / 6 = 1. Working on the absolute
        // value and restoring the sign afterwards makes a half move away from the start, thus
        // toward the end, in both directions. The test for n == 0 prevents a division by zero.
        const int64_t across_abs = n == 0 ? 0 : (2 * t * std::llabs(minor) + n) / (2 * n);
        const int64_t across = minor < 0 ? -across_abs : across_abs;
        const int64_t x = x0 + (x_major ? along : across), y = y0 + (x_major ? across : along);
        out.emplace_back(static_cast<int32_t>(x), static_cast<int32_t>(y));
    }
    return out;
}

TEST(Line, MatchesTheRoundingReferenceOnRandomSegments) {
    const uint32_t seed = 20240611;
    straight::Random rng(seed);
    for (int i = 0; i < 3000; ++i) {
        const int32_t span = i < 2000 ? 12 : 90;  // short segments hit ties often
        const auto [x0, y0] = rng.vertex(-6, 2 * span);
        const auto [x1, y1] = rng.vertex(-6, 2 * span);
        // Coordinates are drawn from -6 upward while the raster begins at 0, so some segments
        // start or end off the raster and the stepping outside it is exercised too.
        TestRaster t(2 * span, 2 * span);
        t.r.draw_line(x0, y0, x1, y1, true);
        std::vector<Pixel> expected;
        for (auto [x, y] : reference_line(x0, y0, x1, y1))
            if (x >= 0 && y >= 0 && x < 2 * span && y < 2 * span) expected.emplace_back(x, y);
        ASSERT_TRUE(SetsExactly(t, expected)) << "seed " << seed << " case " << i << ": line (" << x0 << ", " << y0
                                              << ") to (" << x1 << ", " << y1 << ")";
    }
}

// The position of the picture is kept apart from the rectangle's own x and y, because a size of 0
// or less reaches left of or above them, and a rectangle over the corner shows only in part.
struct ArtCase {
    const char* name;
    int32_t x, y, w, h;
    int32_t art_x, art_y;
    std::vector<std::string_view> art;
};

// Sizes are not tested: a width or height of 0 or less still draws, reaching
// from x + w - 1 to x (likewise for y).
TEST(Rectangle, OutlinesIncludingDegenerateSizes) {
    // For "-2 x -1" at (5, 5) the far column is 5 - 2 - 1 = 2 and the far row 5 - 1 - 1 = 3, so
    // the outline covers columns 2 to 5 and rows 3 to 5, and its picture is placed at (2, 3).
    const ArtCase cases[] = {
        {"4 x 3", 2, 3, 4, 3, 2, 3, {"####", "#..#", "####"}},
        {"1 x 1", 7, 7, 1, 1, 7, 7, {"#"}},
        {"3 x 1", 5, 5, 3, 1, 5, 5, {"###"}},
        {"1 x 3", 5, 5, 1, 3, 5, 5, {"#", "#", "#"}},
        {"2 x 2", 5, 5, 2, 2, 5, 5, {"##", "##"}},
        {"0 x 3", 5, 5, 0, 3, 4, 5, {"##", "##", "##"}},
        {"0 x 0", 5, 5, 0, 0, 4, 4, {"##", "##"}},
        // clang-format off
        {"-2 x 1", 5, 5, -2, 1, 2, 5, {"####"}},
        {"-2 x -1", 5, 5, -2, -1, 2, 3, {"####", "#..#", "####"}},
        {"over the corner", -2, -1, 5, 3, 0, 0, {"..#", "###"}},
        // clang-format on
    };
    for (const auto& c : cases) {
        TestRaster t(40, 30);
        t.r.draw_rectangle(c.x, c.y, c.w, c.h, true);
        EXPECT_TRUE(SetsExactly(t, art_pixels(c.art_x, c.art_y, c.art))) << c.name;
    }
}

TEST(FilledRectangle, RowsFromXToXPlusWMinusOne) {
    // Width and height behave differently here. A width of 0 at x = 5 still fills columns 4 and 5,
    // as the outline would, but a height of 0 or less gives no rows at all, hence the empty
    // pictures.
    const ArtCase cases[] = {
        {"3 x 2", 1, 1, 3, 2, 1, 1, {"###", "###"}},
        {"1 x 1", 5, 5, 1, 1, 5, 5, {"#"}},
        {"w 0", 5, 5, 0, 2, 4, 5, {"##", "##"}},
        {"w -1", 5, 5, -1, 1, 3, 5, {"###"}},
        {"h 0", 5, 5, 3, 0, 0, 0, {}},
        {"h -2", 5, 5, 3, -2, 0, 0, {}},
        {"over the corner", -2, -3, 4, 5, 0, 0, {"##", "##"}},
    };
    for (const auto& c : cases) {
        TestRaster t(40, 30);
        t.r.draw_filled_rectangle(c.x, c.y, c.w, c.h, true);
        EXPECT_TRUE(SetsExactly(t, art_pixels(c.art_x, c.art_y, c.art))) << c.name;
    }
}

TEST(Triangle, ThreeEdgesInOrder) {
    TestRaster t(40, 30);
    t.r.draw_triangle(0, 0, 4, 0, 2, 2, true);
    EXPECT_TRUE(SetsExactly(t, art_pixels(0, 0, {"#####", ".#.#.", "..#.."})));
    // The closing edge runs from (4, 2) back to (0, 0), so its tie points sit
    // where that direction puts them.
    TestRaster u(40, 30);
    // Drawn the other way, from (0, 0) to (4, 2), the slanted edge would set (1, 1) and (3, 2) in
    // place of (1, 0) and (3, 1), and the rows would read ".##.#" and "...##".
    u.r.draw_triangle(0, 0, 4, 0, 4, 2, true);
    EXPECT_TRUE(SetsExactly(u, art_pixels(0, 0, {"#####", "..###", "....#"})));
}

TEST(Polygon, ClosedOutlineInListOrder) {
    struct Case {
        const char* name;
        std::vector<Vertex> points;
        std::vector<std::string_view> art;
    };
    // Fewer than three points draw nothing, not even a dot or a line, whereas three equal points
    // do set their pixel. In "repeated vertex" the edge from (3, 0) to itself adds nothing new,
    // and the next edge passes (2, 1) and (1, 1) on its way to (0, 2).
    const Case cases[] = {
        {"none", {}, {}},
        {"one", {{1, 1}}, {}},
        {"two", {{1, 1}, {5, 3}}, {}},
        {"three equal", {{1, 1}, {1, 1}, {1, 1}}, {"..", ".#"}},
        // clang-format off
        {"square", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {"#####", "#...#", "#...#", "#...#", "#####"}},
        {"closing edge reversed", {{0, 0}, {4, 0}, {4, 2}}, {"#####", "..###", "....#"}},
        // clang-format on
        {"pentagon",
         {{2, 0}, {4, 2}, {4, 4}, {0, 4}, {0, 2}},
         // clang-format off
         {"..#..", ".#.#.", "#...#", "#...#", "#####"}},
        {"repeated vertex", {{0, 0}, {3, 0}, {3, 0}, {0, 2}}, {"####", "###.", "#..."}},
        // clang-format on
    };
    for (const auto& c : cases) {
        TestRaster t(40, 30);
        t.r.draw_polygon(VertexList(c.points), true);
        EXPECT_TRUE(SetsExactly(t, art_pixels(0, 0, c.art))) << c.name;
    }
}

// ---- Properties over seeded random shapes ----------------------------------

struct NamedShape {
    std::string description;
    Shape shape;
};

// One random straight-edged shape of every kind, reaching past a 24 x 20
// raster on every side.
std::vector<NamedShape> random_shapes(straight::Random& rng) {
    // The order of these draws decides which shapes a seed produces. Adding or moving one changes
    // every later case, so a seed and case number noted earlier would then name another shape.
    const auto a = rng.vertex(-8, 30), b = rng.vertex(-8, 30), c = rng.vertex(-8, 30);
    // Both ranges go below zero, so the degenerate sizes from the rectangle tables also turn up
    // among the random cases.
    const int32_t w = rng.in(-6, 30), h = rng.in(-6, 24);
    // Three is the least that draws anything; with fewer points the properties would hold for an
    // empty picture.
    std::vector<Vertex> poly(static_cast<std::size_t>(rng.in(3, 7)));
    for (auto& p : poly) p = rng.vertex(-8, 30);
    auto at = [](Vertex v, int32_t dx, int32_t dy) { return Vertex{v.first + dx, v.second + dy}; };
    auto corner =
        std::to_string(a.first) + ", " + std::to_string(a.second) + ", " + std::to_string(w) + ", " + std::to_string(h);
    // The lambdas capture by value because they run after this function has returned; references
    // to its locals would dangle.
    return {
        {"line" + straight::describe({a, b}),
         [=](LowLevelRenderer& r, int32_t dx, int32_t dy, bool color) {
             r.draw_line(a.first + dx, a.second + dy, b.first + dx, b.second + dy, color);
         }},
        {"rectangle " + corner, [=](LowLevelRenderer& r, int32_t dx, int32_t dy,
                                    bool color) { r.draw_rectangle(a.first + dx, a.second + dy, w, h, color); }},
        {"filled rectangle " + corner,
         [=](LowLevelRenderer& r, int32_t dx, int32_t dy, bool color) {
             // Only the corner is shifted. The width and height are sizes, and adding the offset
             // to them would change the shape.
             r.draw_filled_rectangle(a.first + dx, a.second + dy, w, h, color);
         }},
        {"triangle" + straight::describe({a, b, c}),
         [=](LowLevelRenderer& r, int32_t dx, int32_t dy, bool color) {
             r.draw_triangle(a.first + dx, a.second + dy, b.first + dx, b.second + dy, c.first + dx, c.second + dy,
                             color);
         }},
        {"polygon" + straight::describe(poly),
         [=](LowLevelRenderer& r, int32_t dx, int32_t dy, bool color) {
             // The points are shifted into a new vector on each call, so the captured polygon
             // stays as it was and can be drawn again at another offset.
             std::vector<Vertex> moved;
             for (auto p : poly) moved.push_back(at(p, dx, dy));
             r.draw_polygon(VertexList(moved), color);
         }},
    };
}

TEST(StraightProperties, ClipMaskWindowAndColourHoldForRandomShapes) {
    const uint32_t seed = 7741;
    straight::Random rng(seed);
    for (int i = 0; i < 300; ++i) {
        const ClipRect clip = rng.clip(-4, 26);
        for (const auto& s : random_shapes(rng)) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " case " + std::to_string(i) + ": " + s.description);
            ASSERT_TRUE(ClipEqualsMask(24, 20, clip, s.shape));
            // The window is shifted in both directions here. The filled triangles in
            // test_filled_polygons.cpp use a horizontal shift of 0, since moving their
            // floating-point cursors sideways can alter the rounding.
            ASSERT_TRUE(MatchesWindowOfLargerRaster(24, 20, 9, 7, s.shape));
            ASSERT_TRUE(ColorFalseIsComplement(24, 20, s.shape));
        }
    }
}

TEST(StraightProperties, PolygonOfThreeIsTheTriangle) {
    const uint32_t seed = 99;
    straight::Random rng(seed);
    for (int i = 0; i < 500; ++i) {
        const auto a = rng.vertex(-5, 25), b = rng.vertex(-5, 25), c = rng.vertex(-5, 25);
        TestRaster polygon(20, 20), triangle(20, 20);
        // Both calls need the same vertex order, because an edge drawn in reverse may place its
        // ties differently.
        polygon.r.draw_polygon({a, b, c}, true);
        triangle.r.draw_triangle(a.first, a.second, b.first, b.second, c.first, c.second, true);
        ASSERT_TRUE(RastersEqual(triangle, polygon))
            << "seed " << seed << " case " << i << ":" << straight::describe({a, b, c});
    }
}

}  // namespace

}  // namespace quorrel
