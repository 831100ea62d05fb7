// Properties of the round shapes over many seeded random shapes: clipping,
// windows of larger rasters, colour false, and the relations between them.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <quorrel/renderer/low_level_renderer.h>
#include "tests/renderer/test_round_support.h"
#include "tests/support/raster_art.h"
#include "tests/support/shape_properties.h"
#include <quorrel/renderer/packed_layout.h>

namespace quorrel {

namespace {

// With 45 columns and rows stored without padding, row 1 starts at bit 45, five bits into byte 5.
// The 45 * 37 = 1665 pixels also leave the last byte only partly used.
constexpr int32_t kW = 45;  // not a multiple of 8, so rows straddle bytes
constexpr int32_t kH = 37;

// The closure captures its numbers by value, so it can be replayed after random_shape returns. Its
// dx and dy are added to the position only, never to radii, sizes or angles, so one shape can be
// drawn again elsewhere unchanged.
struct RandomShape {
    std::string text;  // the call, for failure messages
    Shape shape;
};

// One random call of one round primitive, with centres and corners reaching
// well past every edge of a kW x kH raster and some odd sizes and angles.
RandomShape random_shape(std::mt19937& rng, int kind) {
    // Both ends are inclusive. Each call advances the shared generator, so adding, removing or
    // reordering a pick changes every later shape of the run.
    auto pick = [&](int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(rng); };
    // Drawn before the switch for every kind, although the rounded rectangle picks its own corner
    // and ignores them.
    const int32_t cx = pick(-25, kW + 25), cy = pick(-25, kH + 25);
    std::ostringstream s;
    switch (kind) {
        case 0: {
            const int32_t r = pick(-3, 35);
            s << "draw_circle(" << cx << ", " << cy << ", " << r << ")";
            return {s.str(), [=](LowLevelRenderer& lr, int32_t dx, int32_t dy, bool c) {
                        lr.draw_circle(cx + dx, cy + dy, r, c);
                    }};
        }
        case 1: {
            const int32_t r = pick(-3, 35);
            s << "draw_filled_circle(" << cx << ", " << cy << ", " << r << ")";
            return {s.str(), [=](LowLevelRenderer& lr, int32_t dx, int32_t dy, bool c) {
                        lr.draw_filled_circle(cx + dx, cy + dy, r, c);
                    }};
        }
        case 2: {
            // Quadrants run from 0 to 3, so -1 and 4 step just outside at each end.
            const int32_t r = pick(-3, 35), q = pick(-1, 4);
            s << "draw_corner_arc(" << cx << ", " << cy << ", " << r << ", " << q << ")";
            return {s.str(), [=](LowLevelRenderer& lr, int32_t dx, int32_t dy, bool c) {
                        lr.draw_corner_arc(cx + dx, cy + dy, r, q, c);
                    }};
        }
        case 3: {
            // The radius often exceeds half the shorter side, as with w = 10 and r = 30, and w or
            // h can be zero or negative. A box such as x = -5, w = 60 spans columns -5..54 and so
            // passes both side edges at once.
            const int32_t x = pick(-30, kW + 5), y = pick(-30, kH + 5), w = pick(-4, 60), h = pick(-4, 60),
                          r = pick(-3, 30);
            s << "draw_rounded_rectangle(" << x << ", " << y << ", " << w << ", " << h << ", " << r << ")";
            return {s.str(), [=](LowLevelRenderer& lr, int32_t dx, int32_t dy, bool c) {
                        lr.draw_rounded_rectangle(x + dx, y + dy, w, h, r, c);
                    }};
        }
        case 4: {
            // The angles go more than two full turns either way and a may be greater than b, so
            // wrapping and arcs that pass through 0 degrees both come up.
            const int32_t r = pick(-3, 35), a = pick(-800, 800), b = pick(-800, 800);
            s << "draw_arc(" << cx << ", " << cy << ", " << r << ", " << a << ", " << b << ")";
            return {s.str(), [=](LowLevelRenderer& lr, int32_t dx, int32_t dy, bool c) {
                        lr.draw_arc(cx + dx, cy + dy, r, a, b, c);
                    }};
        }
        case 5: {
            // The radii are picked separately, so one may be negative while the other is not.
            // Negative radii are not simply empty for ellipses: the extreme-argument tests expect
            // a filled ellipse with radii -3 and INT32_MIN to set 7 pixels, as it does with 3 and
            // INT32_MIN.
            const int32_t rx = pick(-5, 35), ry = pick(-5, 35);
            s << "draw_ellipse(" << cx << ", " << cy << ", " << rx << ", " << ry << ")";
            return {s.str(), [=](LowLevelRenderer& lr, int32_t dx, int32_t dy, bool c) {
                        lr.draw_ellipse(cx + dx, cy + dy, rx, ry, c);
                    }};
        }
        default: {
            const int32_t rx = pick(-5, 35), ry = pick(-5, 35);
            s << "draw_filled_ellipse(" << cx << ", " << cy << ", " << rx << ", " << ry << ")";
            return {s.str(), [=](LowLevelRenderer& lr, int32_t dx, int32_t dy, bool c) {
                        lr.draw_filled_ellipse(cx + dx, cy + dy, rx, ry, c);
                    }};
        }
    }
}

// Indexed by the same kind number as the switch in random_shape. A new primitive needs a case
// there, a name here and a larger Range below. With the Range alone raised, the default case would
// draw filled ellipses again and the name lookup would run past this array.
const char* const kKinds[] = {"circle", "filled circle", "corner arc",    "rounded rectangle",
                              "arc",    "ellipse",       "filled ellipse"};

class RoundShapes : public ::testing::TestWithParam<int> {};

TEST_P(RoundShapes, KeepThePixelContract) {
    // The seed depends on the kind, so a primitive run alone through a test filter gets the same
    // shapes as in a full run.
    std::mt19937 rng(7919u + static_cast<unsigned>(GetParam()));
    auto pick = [&](int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(rng); };
    for (int i = 0; i < 250; ++i) {
        const RandomShape s = random_shape(rng, GetParam());
        // Width and height start at -5, so empty and negative clips occur too. Others cover the
        // raster entirely, such as x = -10 with w = 60, which spans columns -10..49.
        const ClipRect clip{pick(-10, kW + 5), pick(-10, kH + 5), pick(-5, 60), pick(-5, 60)};
        ASSERT_TRUE(ClipEqualsMask(kW, kH, clip, s.shape)) << "case " << i << ": " << s.text;
        ASSERT_TRUE(MatchesWindowOfLargerRaster(kW, kH, pick(1, 30), pick(1, 30), s.shape))
            << "case " << i << ": " << s.text;
        ASSERT_TRUE(ColorFalseIsComplement(kW, kH, s.shape)) << "case " << i << ": " << s.text;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPrimitive, RoundShapes, ::testing::Range(0, 7), [](const auto& param_info) {
    std::string name = kKinds[param_info.param];
    for (auto& ch : name)
        if (ch == ' ') ch = '_';
    // Test names may not contain spaces, hence "filled_circle" for "filled circle". The names must
    // also differ from one another within the suite.
    return name;
});

TEST(CornerArcs, TheFourQuartersMakeTheCircle) {
    std::mt19937 rng(31337);
    std::uniform_int_distribution<int32_t> centre(-20, 60);
    // Negative radii are included: there the quarters and the circle must still agree.
    for (int32_t r = -2; r <= 60; ++r) {
        const int32_t cx = centre(rng), cy = centre(rng);
        TestRaster quarters(kW, kH);
        // All four quarters go onto one raster in colour true, so a pixel that two of them share
        // does no harm. The test therefore checks their union, not that they are disjoint.
        for (int32_t q = 0; q < 4; ++q) quarters.r.draw_corner_arc(cx, cy, r, q, true);
        TestRaster circle(kW, kH);
        circle.r.draw_circle(cx, cy, r, true);
        ASSERT_TRUE(RastersEqual(circle, quarters)) << "centre (" << cx << ", " << cy << "), r = " << r;
    }
}

// Any radius of 0 or less, and any radius with a side of 1, gives square corners.
TEST(RoundedRectangles, SquareCornersEqualTheRectangle) {
    std::mt19937 rng(4242);
    auto pick = [&](int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(rng); };
    for (int i = 0; i < 300; ++i) {
        const int32_t x = pick(-20, kW), y = pick(-20, kH), w = pick(1, 50), h = pick(1, 50);
        // Cycles through zero, a small negative and INT32_MIN. The last has no positive
        // counterpart in 32 bits, so code that negated the radius would overflow.
        const int32_t r = i % 3 == 0 ? 0 : i % 3 == 1 ? pick(-50, -1) : INT32_MIN;
        TestRaster rounded(kW, kH);
        rounded.r.draw_rounded_rectangle(x, y, w, h, r, true);
        TestRaster plain(kW, kH);
        plain.r.draw_rectangle(x, y, w, h, true);
        ASSERT_TRUE(RastersEqual(plain, rounded))
            << "case " << i << ": " << x << ", " << y << ", " << w << " x " << h << ", r = " << r;
        // Half of a side of 1 is 0 in integer division, which leaves no room for a rounded corner
        // whatever the radius. Both thin shapes share one raster and meet at (x, y), and the plain
        // rectangles below are combined in the same way.
        TestRaster thin(kW, kH);
        thin.r.draw_rounded_rectangle(x, y, w, 1, pick(1, 40), true);
        thin.r.draw_rounded_rectangle(x, y, 1, h, pick(1, 40), true);
        TestRaster lines(kW, kH);
        lines.r.draw_rectangle(x, y, w, 1, true);
        lines.r.draw_rectangle(x, y, 1, h, true);
        ASSERT_TRUE(RastersEqual(lines, thin))
            << "case " << i << ": " << x << ", " << y << ", " << w << " x 1 and 1 x " << h;
    }
}

// Offsets from the centre let arcs and circles be compared as sets. Radii must stay below kCentre,
// or the raster's edge would cut pixels off.
Offsets arc_pixels(int32_t r, int32_t a, int32_t b) {
    return drawn_offsets([&](LowLevelRenderer& lr, int32_t cx, int32_t cy) { lr.draw_arc(cx, cy, r, a, b, true); });
}

Offsets circle_pixels(int32_t r) {
    return drawn_offsets([&](LowLevelRenderer& lr, int32_t cx, int32_t cy) { lr.draw_circle(cx, cy, r, true); });
}

// Every arc lies on its circle, and the arcs from a to b and from b to a
// together cover it whenever a and b are different directions.
TEST(Arcs, LieOnTheirCircleAndTwoOppositeArcsCoverIt) {
    std::mt19937 rng(2718);
    auto pick = [&](int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(rng); };
    for (int i = 0; i < 300; ++i) {
        const int32_t r = pick(-1, kCentre - 1), a = pick(-1000, 1000), b = pick(-1000, 1000);
        const Offsets circle = circle_pixels(r);
        const Offsets forward = arc_pixels(r, a, b);
        ASSERT_TRUE(is_subset(forward, circle)) << "case " << i << ": r = " << r << ", " << a << " to " << b;
        // Adding 360 before the second remainder brings negative differences into 0..359: a =
        // -350, b = 20 gives -370, then -10, then 350. Equal directions, such as 10 and 370, are
        // skipped because neither arc need go round the circle; the subset check above still
        // applies to them.
        if (((a - b) % 360 + 360) % 360 == 0) continue;
        ASSERT_EQ(united(forward, arc_pixels(r, b, a)), circle)
            << "case " << i << ": r = " << r << ", " << a << " and " << b;
    }
}

// 0..359 plus 359..0 (the last degree and the 0-degree point) is the circle.
TEST(Arcs, ZeroTo359PlusTheLastDegreeIsTheCircle) {
    // The arc from 0 to 359 stops a degree short of the full turn, so the second arc, which wraps
    // from 359 to 0, has to supply any pixels in that gap.
    for (int32_t r = 0; r < kCentre; ++r)
        ASSERT_EQ(united(arc_pixels(r, 0, 359), arc_pixels(r, 359, 0)), circle_pixels(r)) << "r = " << r;
}

// Small shapes at every position around and across the fenced 13 x 7 raster,
// so their boxes hug, cross and just miss each edge: each must equal the
// window of the same shape on a larger raster, masked by the clip rectangle
// when one is set, and leave every byte outside the raster as it was.
TEST(RoundShapesAtTheEdges, EqualTheWindowAndStayInTheBlock) {
    // No shape here reaches more than 4 pixels from its centre. The large raster may cut off a
    // shape's far side, but only outside the window that starts at (kPad, kPad).
    constexpr int32_t kPad = 8;
    struct Named {
        std::string text;
        std::function<void(LowLevelRenderer&, int32_t, int32_t, bool)> draw;
    };
    std::vector<Named> shapes;
    for (int32_t s = 0; s <= 3; ++s) {
        const std::string n = std::to_string(s);
        shapes.push_back(
            {"circle " + n, [s](LowLevelRenderer& lr, int32_t x, int32_t y, bool c) { lr.draw_circle(x, y, s, c); }});
        shapes.push_back({"disc " + n, [s](LowLevelRenderer& lr, int32_t x, int32_t y, bool c) {
                              lr.draw_filled_circle(x, y, s, c);
                          }});
        for (int32_t q = 0; q < 4; ++q)
            shapes.push_back(
                {"corner " + n + " quadrant " + std::to_string(q),
                 [s, q](LowLevelRenderer& lr, int32_t x, int32_t y, bool c) { lr.draw_corner_arc(x, y, s, q, c); }});
        // The box is centred on (x, y) and its radius is the largest its height allows: s = 3
        // gives 9 x 7 with 7 / 2 = 3.
        shapes.push_back({"rounded " + n, [s](LowLevelRenderer& lr, int32_t x, int32_t y, bool c) {
                              lr.draw_rounded_rectangle(x - s - 1, y - s, 2 * s + 3, 2 * s + 1, s, c);
                          }});
        // Pixel serves here only as a pair of angles. The third pair passes through 0 degrees and
        // the last is a half turn.
        for (const Pixel& bounds : {Pixel{0, 359}, Pixel{10, 80}, Pixel{300, 30}, Pixel{45, 225}}) {
            const int32_t a = bounds.first, b = bounds.second;  // named: clang 14 cannot capture bindings
            shapes.push_back(
                {"arc " + n + " " + std::to_string(a) + ".." + std::to_string(b),
                 [s, a, b](LowLevelRenderer& lr, int32_t x, int32_t y, bool c) { lr.draw_arc(x, y, s, a, b, c); }});
        }
        shapes.push_back({"ellipse " + n, [s](LowLevelRenderer& lr, int32_t x, int32_t y, bool c) {
                              lr.draw_ellipse(x, y, s + 1, s, c);
                          }});
        shapes.push_back({"filled ellipse " + n, [s](LowLevelRenderer& lr, int32_t x, int32_t y, bool c) {
                              lr.draw_filled_ellipse(x, y, s, s + 1, c);
                          }});
    }
    // Entry 0 is never set and stands for no clip. Entry 1 keeps columns 2..10 and rows 1..5,
    // inside every edge, and entry 2 covers the whole raster, so it must change nothing.
    const ClipRect clips[] = {{0, 0, 0, 0}, {2, 1, 9, 5}, {-3, -2, 30, 30}};
    // Centres run from 5 before the raster to 4 past its last row and column, so a shape with
    // reach 4 just misses at each end. That makes 17 x 23 positions for each of 52 shapes, three
    // clips and two colours, so every added shape costs thousands of draws.
    for (const auto& shape : shapes)
        for (int32_t cy = -5; cy < FencedRaster::kHeight + 5; ++cy)
            for (int32_t cx = -5; cx < FencedRaster::kWidth + 5; ++cx)
                for (int clip = 0; clip < 3; ++clip) {
                    // The reference is drawn once, unclipped and in colour true, and serves both
                    // colours below.
                    TestRaster large(FencedRaster::kWidth + 2 * kPad, FencedRaster::kHeight + 2 * kPad);
                    shape.draw(large.r, cx + kPad, cy + kPad, true);
                    for (bool color : {true, false}) {
                        // The raster starts filled with the opposite colour, so every pixel the
                        // shape leaves alone must still read as !color.
                        FencedRaster small(color ? 0x00 : 0xFF);
                        const ClipRect c = clips[clip];
                        if (clip > 0) small.r.set_clip_rect(c.x, c.y, c.w, c.h);
                        shape.draw(small.r, cx, cy, color);
                        ASSERT_TRUE(small.fenced()) << shape.text << " at (" << cx << ", " << cy << "), clip " << clip;
                        for (int32_t y = 0; y < FencedRaster::kHeight; ++y)
                            for (int32_t x = 0; x < FencedRaster::kWidth; ++x) {
                                const bool in_clip =
                                    clip == 0 || (x >= c.x && x < c.x + c.w && y >= c.y && y < c.y + c.h);
                                const bool drawn = large.get(x + kPad, y + kPad) && in_clip;
                                // Reads the raster's own bytes, just past the leading fence, so
                                // the result does not depend on the renderer's way of reading
                                // pixels.
                                const bool bit = packed::get_bit(small.block.data() + FencedRaster::kFence,
                                                                 packed::bit_index(x, y, FencedRaster::kWidth));
                                ASSERT_EQ(bit, drawn ? color : !color)
                                    << shape.text << " at (" << cx << ", " << cy << "), clip " << clip << ", colour "
                                    << color << ", pixel (" << x << ", " << y << ")";
                            }
                    }
                }
}

}  // namespace

}  // namespace quorrel
