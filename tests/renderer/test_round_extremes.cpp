// Round shapes beyond the drawable range: extreme int32 arguments must stay
// inside the raster's block, and radii past the 32-bit squares stay exact.
// Only calls whose work is small are made (a circle's walk is as long as its
// radius, a disc's as its area).
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <quorrel/renderer/low_level_renderer.h>
#include "tests/renderer/test_round_support.h"
#include "tests/support/raster_art.h"

namespace quorrel {

namespace {

constexpr int32_t kMin = INT32_MIN;
constexpr int32_t kMax = INT32_MAX;

struct ExtremeCall {
    std::string text;
    std::function<void(LowLevelRenderer&, bool)> draw;
    int64_t pixels;  // how many raster pixels it sets
};

ExtremeCall circle(int32_t cx, int32_t cy, int32_t r, int64_t n) {
    return {"draw_circle(" + std::to_string(cx) + ", " + std::to_string(cy) + ", " + std::to_string(r) + ")",
            [=](LowLevelRenderer& lr, bool c) { lr.draw_circle(cx, cy, r, c); }, n};
}
ExtremeCall disc(int32_t cx, int32_t cy, int32_t r, int64_t n) {
    return {"draw_filled_circle(" + std::to_string(cx) + ", " + std::to_string(cy) + ", " + std::to_string(r) + ")",
            [=](LowLevelRenderer& lr, bool c) { lr.draw_filled_circle(cx, cy, r, c); }, n};
}
ExtremeCall corner(int32_t cx, int32_t cy, int32_t r, int32_t q, int64_t n) {
    return {"draw_corner_arc(" + std::to_string(cx) + ", " + std::to_string(cy) + ", " + std::to_string(r) + ", " +
                std::to_string(q) + ")",
            [=](LowLevelRenderer& lr, bool c) { lr.draw_corner_arc(cx, cy, r, q, c); }, n};
}
ExtremeCall rounded(int32_t x, int32_t y, int32_t w, int32_t h, int32_t r, int64_t n) {
    return {"draw_rounded_rectangle(" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(w) + ", " +
                std::to_string(h) + ", " + std::to_string(r) + ")",
            [=](LowLevelRenderer& lr, bool c) { lr.draw_rounded_rectangle(x, y, w, h, r, c); }, n};
}
ExtremeCall arc(int32_t cx, int32_t cy, int32_t r, int32_t a, int32_t b, int64_t n) {
    return {"draw_arc(" + std::to_string(cx) + ", " + std::to_string(cy) + ", " + std::to_string(r) + ", " +
                std::to_string(a) + ", " + std::to_string(b) + ")",
            [=](LowLevelRenderer& lr, bool c) { lr.draw_arc(cx, cy, r, a, b, c); }, n};
}
ExtremeCall ellipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, int64_t n) {
    return {"draw_ellipse(" + std::to_string(cx) + ", " + std::to_string(cy) + ", " + std::to_string(rx) + ", " +
                std::to_string(ry) + ")",
            [=](LowLevelRenderer& lr, bool c) { lr.draw_ellipse(cx, cy, rx, ry, c); }, n};
}
ExtremeCall filled_ellipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, int64_t n) {
    return {"draw_filled_ellipse(" + std::to_string(cx) + ", " + std::to_string(cy) + ", " + std::to_string(rx) + ", " +
                std::to_string(ry) + ")",
            [=](LowLevelRenderer& lr, bool c) { lr.draw_filled_ellipse(cx, cy, rx, ry, c); }, n};
}

// On the fenced 13 x 7 raster: centres at the ends of the int32 range, sides
// and radii there, and angles there. Where a 32-bit sum would wrap back onto
// the raster (x + w - 1 with x = w = about INT32_MIN) nothing may appear.
TEST(RoundExtremes, StayInsideTheBlock) {
    const ExtremeCall calls[] = {
        circle(kMin, kMin, 5, 0),
        circle(kMax, kMax, 5, 0),
        circle(kMax, kMin, 0, 0),
        circle(kMin, 3, 3, 0),
        circle(6, 3, kMin, 0),
        circle(kMax, kMax, kMin, 0),
        disc(kMin, kMin, 4, 0),
        disc(kMax, kMax, 4, 0),
        disc(kMin, kMax, 0, 0),
        disc(6, 3, kMin, 0),
        corner(kMax, kMax, 5, 0, 0),
        corner(kMin, kMin, 5, 2, 0),
        corner(6, 3, 3, kMin, 0),
        corner(6, 3, 3, kMax, 0),
        corner(6, 3, kMin, 1, 0),
        rounded(kMax, kMax, 3, 3, 1, 0),
        rounded(kMin, kMin, 5, 5, kMax, 0),
        rounded(kMin, kMin, kMin, kMin, kMax, 0),
        rounded(0, 0, kMin, 3, 1, 3),
        rounded(0, 0, 3, kMin, kMax, 3),
        rounded(kMax, 0, kMin, 3, 5, 0),
        rounded(kMin, 0, kMin + 5, 3, 0, 0),
        rounded(0, kMin, 3, kMin + 5, 0, 0),
        rounded(2, 2, 4, 3, kMin, 10),
        arc(6, 3, 3, kMin, kMax, 9),
        arc(6, 3, 3, kMax, kMin, 3),
        arc(6, 3, 3, kMin, kMin, 0),
        arc(6, 3, 0, kMin, kMax, 1),
        arc(kMax, kMin, 3, 0, 359, 0),
        arc(kMin, kMax, 2, kMax, kMax, 0),
        arc(6, 3, kMin, 0, 359, 0),
        ellipse(kMax, kMin, 3, 2, 0),
        ellipse(kMin, kMax, 0, 0, 0),
        ellipse(6, 3, kMin, kMin, 0),
        ellipse(6, 3, kMin, -1, 0),
        ellipse(6, 3, -1, kMin, 0),
        ellipse(6, 3, -2, kMin, 0),
        // One radius at the int32 limits, the other 0: the centre and two far ends.
        ellipse(6, 3, kMin, 0, 1),
        ellipse(6, 3, kMax, 0, 1),
        ellipse(6, 3, 0, kMin, 1),
        ellipse(6, 3, 0, kMax, 1),
        filled_ellipse(kMax, kMin, 5, 5, 0),
        filled_ellipse(kMin, kMax, 3, 2, 0),
        filled_ellipse(6, 3, 3, kMin, 7),
        filled_ellipse(6, 3, -3, kMin, 7),
        filled_ellipse(kMax, 3, 3, kMin, 0),
    };
    for (const auto& call : calls) {
        FencedRaster on(0x00);
        call.draw(on.r, true);
        EXPECT_TRUE(on.fenced()) << call.text;
        EXPECT_EQ(on.count(true), call.pixels) << call.text;
        FencedRaster off(0xFF);
        call.draw(off.r, false);
        EXPECT_TRUE(off.fenced()) << call.text << ", colour false";
        EXPECT_EQ(off.count(false), call.pixels) << call.text << ", colour false";
    }
}

// A 64 x 8 window onto a shape far larger than it, compared with `inside`.
::testing::AssertionResult WindowIs(const std::function<void(LowLevelRenderer&)>& draw,
                                    const std::function<bool(int64_t, int64_t)>& inside) {
    TestRaster actual(64, 8);
    draw(actual.r);
    TestRaster expected(64, 8);
    for (int32_t y = 0; y < 8; ++y)
        for (int32_t x = 0; x < 64; ++x)
            if (inside(x, y)) expected.r.set_pixel(x, y, true);
    return RastersEqual(expected, actual);
}

// rx = 10^6 squares past 32 bits. With ry = 1 the first region runs along
// the rows +-1 until 2 (x + 1)^2 >= rx^2, that is out to x = 707106, and the
// second region gives only the two ends (+-rx, 0).
TEST(RoundExtremes, WideEllipseOutlineIsExact) {
    constexpr int32_t rx = 1000000, reach = 707106;
    auto outline = [](int64_t cx) {
        return [cx](int64_t x, int64_t y) {
            const int64_t dx = x - cx, dy = y - 3;
            return ((dy == 1 || dy == -1) && dx >= -reach && dx <= reach) || (dy == 0 && (dx == rx || dx == -rx));
        };
    };
    for (int64_t cx : {int64_t{10}, int64_t{32} - reach, int64_t{32} + reach, int64_t{32} - rx, int64_t{32} + rx})
        EXPECT_TRUE(WindowIs([&](LowLevelRenderer& lr) { lr.draw_ellipse(static_cast<int32_t>(cx), 3, rx, 1, true); },
                             outline(cx)))
            << "cx = " << cx;
}

// Fills whose squares pass 32 bits, seen through windows at their ends and
// where the half-width changes, against the inclusive inequality.
TEST(RoundExtremes, FarReachingFillsAreExact) {
    struct Case {
        int32_t cx, cy, rx, ry;
    };
    const Case cases[] = {
        {32 - 1000000, 3, 1000000, 1}, {20, 3, 1000000, 1},           {32 + 1000000, 3, 1000000, 1},
        {32, 3 - 866025, 2, 1000000},  {32, 5 - 1000000, 2, 1000000}, {32, 3, 2, 1000000},
        {32 - 46341, 3, 46341, 40},    {32 - 46250, 3, 46341, 40},    {32, 3 - 46341, 40, 46341},
        {32, 3 - 46000, 40, 46341},
    };
    for (const auto& c : cases) {
        auto inside = [c](int64_t x, int64_t y) {
            const int64_t dx = x - c.cx, dy = y - c.cy, rx = c.rx, ry = c.ry;
            return dx >= -rx && dx <= rx && dy >= -ry && dy <= ry &&
                   dx * dx * ry * ry + dy * dy * rx * rx <= rx * rx * ry * ry;
        };
        EXPECT_TRUE(
            WindowIs([&](LowLevelRenderer& lr) { lr.draw_filled_ellipse(c.cx, c.cy, c.rx, c.ry, true); }, inside))
            << "draw_filled_ellipse(" << c.cx << ", " << c.cy << ", " << c.rx << ", " << c.ry << ")";
    }
}

}  // namespace

}  // namespace quorrel
