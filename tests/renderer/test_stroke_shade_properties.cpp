// Properties of polylines, filled rounded rectangles, sectors, rings, thick
// strokes, shades and raster operations, over seeded random
// shapes: the pixel contract every shape keeps (clipped = unclipped masked by
// the clip, windows of larger rasters, colour false), a shade fill equal to
// the solid fill masked by the tile, the relations between these calls and
// the outlines and solid fills, and raster operations that undo each other.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <quorrel/renderer/low_level_renderer.h>
#include "tests/support/raster_art.h"
#include "tests/support/shape_properties.h"

namespace quorrel {

namespace {

using R = LowLevelRenderer;
using Cap = R::StrokeCap;

// Draws shapes from seeded generators and checks relations between calls instead of fixed
// pictures. new_shape and shaded_call turn random numbers into closures that can be replayed on
// several rasters, so two drawings of one shape can be compared pixel by pixel. Other tests set
// one call against another that must agree with it, such as a round ellipse and a circle. The
// raster operations are tested by undoing them: turns, copies and scrolls must bring back the
// original bits. Each test owns its generator, so the tests do not depend on their order.
constexpr int32_t kW = 45;  // not a multiple of 8, so rows straddle bytes
constexpr int32_t kH = 37;

class Random {
public:
    // The seed alone fixes the sequence for a given standard library, so adding or removing a draw
    // changes every later shape in that test.
    explicit Random(unsigned seed) : rng(seed) {}
    // Both ends are included. The distribution's algorithm is left to the library, so another one
    // may yield other shapes from the same seed.
    int32_t in(int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(rng); }
    // Reaches 25 pixels past both sides, so shapes start off the raster as well as on it.
    int32_t x() { return in(-25, kW + 25); }
    int32_t y() { return in(-25, kH + 25); }
    // One draw in nine gives a width from -2 to 0, which keeps the strokes that should vanish in
    // the mix; the others give 1 to 12.
    int32_t width() { return in(0, 8) == 0 ? in(-2, 0) : in(1, 12); }
    // More than two full turns either way, so angles need reducing and may come in either order.
    int32_t angle() { return in(-800, 800); }
    std::mt19937 rng;
};

struct Case {
    // Goes into the failure message, since a closure cannot be printed.
    std::string text;
    Shape shape;
};

// The capture is by value because the closure outlives new_shape, whose locals it uses. The macro
// is variadic so that commas inside braces in the call do not split it.
#define CASE(call_text, ...)                                                   \
    Case {                                                                     \
        call_text, [=](R& lr, int32_t dx, int32_t dy, bool c) { __VA_ARGS__; } \
    }

// One random call of the kind-th new shape; dx, dy translate it.
Case new_shape(Random& g, int kind) {
    // Every number is drawn for every kind, used or not, so all kinds consume the generator alike.
    // Separate declarators are evaluated in order, which keeps the sequence well defined.
    const int32_t x = g.x(), y = g.y(), x1 = g.x(), y1 = g.y(), r = g.in(-3, 30), r2 = g.in(-3, 30);
    const int32_t w = g.in(-4, 50), h = g.in(-4, 50), t = g.width(), a = g.angle(), b = g.angle();
    // Picks one of two cap styles; only the thick line uses it, and the text below does not show
    // it.
    const auto cap = static_cast<Cap>(g.in(0, 1));
    std::ostringstream s;
    // Records the untranslated arguments; dx and dy are known only when the closure runs.
    s << "kind " << kind << ": " << x << ", " << y << ", " << x1 << ", " << y1 << ", r " << r << ", " << r2 << ", size "
      << w << " x " << h << ", width " << t << ", angles " << a << ", " << b;
    switch (kind) {
        case 0:
            // dx and dy are added to every vertex, since a shift must move the shape without
            // bending it. In the other kinds, sizes, radii and angles stay as drawn.
            return CASE(s.str(), lr.draw_polyline({{x + dx, y + dy}, {x1 + dx, y1 + dy}, {x + dx, y1 + dy}}, c));
        case 1:
            return CASE(s.str(), lr.draw_filled_rounded_rectangle(x + dx, y + dy, w, h, r, c));
        case 2:
            return CASE(s.str(), lr.draw_filled_arc(x + dx, y + dy, r, a, b, c));
        case 3:
            return CASE(s.str(), lr.draw_filled_ring(x + dx, y + dy, r, r2, c));
        case 4:
            return CASE(s.str(), lr.draw_ring_segment(x + dx, y + dy, r, r2, a, b, c));
        case 5:
            return CASE(s.str(), lr.draw_thick_line(x + dx, y + dy, x1 + dx, y1 + dy, t, cap, c));
        case 6:
            return CASE(s.str(),
                        lr.draw_thick_polyline({{x + dx, y + dy}, {x1 + dx, y1 + dy}, {x + dx, y1 + dy}}, t, c));
        case 7:
            return CASE(s.str(), lr.draw_thick_rectangle(x + dx, y + dy, w, h, t, c));
        case 8:
            return CASE(s.str(), lr.draw_thick_rounded_rectangle(x + dx, y + dy, w, h, r, t, c));
        case 9:
            return CASE(s.str(), lr.draw_thick_circle(x + dx, y + dy, r, t, c));
        case 10:
            return CASE(s.str(), lr.draw_thick_ellipse(x + dx, y + dy, r, r2, t, c));
        // Kind 11 lands here, as the test's range ends there.
        default:
            return CASE(s.str(), lr.draw_thick_arc(x + dx, y + dy, r, a, b, t, c));
    }
}
// Indexed by kind, so the order must match the cases of new_shape. A new shape needs a case there,
// a name here and a larger range in the instantiation.
const char* const kKinds[] = {"polyline",
                              "filled_rounded_rectangle",
                              "filled_arc",
                              "filled_ring",
                              "ring_segment",
                              "thick_line",
                              "thick_polyline",
                              "thick_rectangle",
                              "thick_rounded_rectangle",
                              "thick_circle",
                              "thick_ellipse",
                              "thick_arc"};

class StrokeShadeShapes : public ::testing::TestWithParam<int> {};

TEST_P(StrokeShadeShapes, KeepThePixelContract) {
    // Each kind gets its own seed, 1601 to 1612, so one kind's sequence is independent of the
    // others.
    Random g(1601u + static_cast<unsigned>(GetParam()));
    for (int i = 0; i < 150; ++i) {
        const Case s = new_shape(g, GetParam());
        // The clip may start off the raster and may have a zero or negative size, so empty clips
        // are tested too.
        const ClipRect clip{g.in(-10, kW + 5), g.in(-10, kH + 5), g.in(-5, 60), g.in(-5, 60)};
        ASSERT_TRUE(ClipEqualsMask(kW, kH, clip, s.shape)) << s.text;
        // Uses the shape's dx and dy: the same call is drawn shifted in a larger raster and must
        // look the same through the window.
        ASSERT_TRUE(MatchesWindowOfLargerRaster(kW, kH, g.in(1, 30), g.in(1, 30), s.shape)) << s.text;
        ASSERT_TRUE(ColorFalseIsComplement(kW, kH, s.shape)) << s.text;
    }
}

// Range excludes its end, giving kinds 0 to 11, one for each name in kKinds.
INSTANTIATE_TEST_SUITE_P(EveryCall, StrokeShadeShapes, ::testing::Range(0, 12),
                         [](const auto& test) { return std::string(kKinds[test.param]); });

// ---- Shades ------------------------------------------------------------------

// A filled call drawn solid and in a shade: the same call taking either.
struct ShadedCall {
    std::string text;
    // The two members hold the same geometry and differ only in the paint, a colour here and a
    // shade below.
    std::function<void(R&, bool)> solid;
    std::function<void(R&, const Shade&)> shaded;
};
// The argument is a generic lambda that is called at once with the paint, so one text serves both
// bool and Shade. It may capture by reference because the outer closure holds copies: the
// references point into that closure, not at locals of shaded_call that are gone by then.
#define SHADED(call_text, ...)                                     \
    ShadedCall {                                                   \
        call_text, [=](R& lr, bool paint) { __VA_ARGS__(paint); }, \
            [=](R& lr, const Shade& paint) { __VA_ARGS__(paint); } \
    }

ShadedCall shaded_call(Random& g, int kind) {
    // As in new_shape, all values are drawn whatever the kind.
    const int32_t x = g.x(), y = g.y(), r = g.in(-3, 30), r2 = g.in(-3, 30), w = g.in(-4, 50), h = g.in(-4, 50);
    const int32_t a = g.angle(), b = g.angle(), rx = g.in(0, 30), ry = g.in(-3, 30);
    const std::string text = "kind " + std::to_string(kind) + " at " + std::to_string(x) + ", " + std::to_string(y);
    switch (kind) {
        case 0:
            return SHADED(text, [&](auto p) { lr.draw_filled_rectangle(x, y, w, h, p); });
        case 1:
            return SHADED(text, [&](auto p) { lr.draw_filled_circle(x, y, r, p); });
        case 2:
            return SHADED(text, [&](auto p) { lr.draw_filled_ellipse(x, y, rx, ry, p); });
        case 3:
            return SHADED(text, [&](auto p) { lr.draw_filled_rounded_rectangle(x, y, w, h, r, p); });
        case 4:
            return SHADED(text, [&](auto p) { lr.draw_filled_arc(x, y, r, a, b, p); });
        case 5:
            return SHADED(text, [&](auto p) { lr.draw_filled_ring(x, y, r, r2, p); });
        default:
            return SHADED(text, [&](auto p) { lr.draw_ring_segment(x, y, r, r2, a, b, p); });
    }
}

TEST(Shades, AFillEqualsTheSolidFillMaskedByTheTile) {
    Random g(808);
    for (int i = 0; i < 700; ++i) {
        // Cycles through the seven fills, 100 rounds for each.
        const ShadedCall call = shaded_call(g, i % 7);
        Shade shade;
        // Any bytes make a valid tile, so the test is not limited to the dither and hatch
        // patterns.
        for (auto& row : shade.rows) row = static_cast<uint8_t>(g.in(0, 255));
        shade.mode = g.in(0, 1) ? ShadeMode::opaque : ShadeMode::transparent;
        TestRaster solid(kW, kH);
        // The solid fill on a blank raster serves as the mask: it tells which pixels the shaded
        // fill may touch.
        call.solid(solid.r, true);
        TestRaster before(kW, kH);
        // A random background is needed to tell the modes apart, because on a blank raster unlit
        // tile pixels look the same in both.
        for (auto& byte : before.bytes) byte = static_cast<uint8_t>(g.in(0, 255));
        TestRaster shaded(kW, kH);
        shaded.bytes = before.bytes;
        call.shaded(shaded.r, shade);
        TestRaster expected(kW, kH);
        expected.bytes = before.bytes;  // the spare bits too
        for (int32_t py = 0; py < kH; ++py)
            for (int32_t px = 0; px < kW; ++px) {
                bool v = before.get(px, py);
                // Inside the mask, a lit tile pixel turns the pixel on in both modes. An unlit one
                // turns it off when opaque and leaves it when transparent: a background pixel that
                // is on stays on only in transparent mode. Outside the mask the background stands.
                if (solid.get(px, py)) v = shade.lit(px, py) || (shade.mode == ShadeMode::transparent && v);
                expected.r.set_pixel(px, py, v);
            }
        ASSERT_TRUE(RastersEqual(expected, shaded)) << call.text << ", mode " << static_cast<int>(shade.mode);
    }
}

TEST(Shades, DitherLevelKLightsExactly4kOf64AndContainsTheLevelBelow) {
    for (int32_t k = 0; k <= 16; ++k) {
        // For k = 0, below is level -1; it is built but not compared.
        const Shade s = Shade::dither(k), below = Shade::dither(k - 1);
        int lit = 0;
        for (int32_t y = 0; y < 8; ++y)
            for (int32_t x = 0; x < 8; ++x) {
                lit += s.lit(x, y);
                if (k > 0) {
                    // Reads as "lit below implies lit here": raising the level adds pixels and
                    // removes none.
                    EXPECT_TRUE(!below.lit(x, y) || s.lit(x, y)) << "level " << k << " at " << x << ", " << y;
                }
            }
        // Level 5 lights 20 of the 64 pixels, and level 16 lights all of them.
        EXPECT_EQ(lit, 4 * k) << "level " << k;
    }
    // Levels outside 0 to 16 behave as the nearest end of that range.
    EXPECT_EQ(Shade::dither(-5), Shade::dither(0));
    EXPECT_EQ(Shade::dither(99), Shade::dither(16));
}

// Two shapes filled side by side in one shade read as one pattern: the tile
// belongs to the raster.
TEST(Shades, NeighbouringShapesTileSeamlessly) {
    const Shade shade = Shade::dither(5);
    TestRaster halves(kW, kH), whole(kW, kH);
    // The seam at column 17 is off the 8-pixel grid (17 = 2 x 8 + 1), so a tile anchored to each
    // rectangle's own corner would be shifted by one column in the right half.
    halves.r.draw_filled_rectangle(0, 0, 17, kH, shade);
    halves.r.draw_filled_rectangle(17, 0, kW - 17, kH, shade);
    whole.r.draw_filled_rectangle(0, 0, kW, kH, shade);
    EXPECT_TRUE(RastersEqual(whole, halves));
    // Equality alone could hide the same error in both rasters, so the pattern is also checked
    // against raster coordinates.
    for (int32_t y = 0; y < kH; ++y)
        for (int32_t x = 0; x < kW; ++x) ASSERT_EQ(whole.get(x, y), shade.lit(x, y)) << x << ", " << y;
}

// ---- Relations to the first calls -----------------------------------------

TEST(FilledRoundedRectangles, ContainTheirOutlineAndNothingOutsideItsBox) {
    Random g(99);
    for (int i = 0; i < 400; ++i) {
        // Sizes and radii go down to -5, so degenerate boxes must agree between outline and fill
        // as well.
        const int32_t x = g.x(), y = g.y(), w = g.in(-5, 50), h = g.in(-5, 50), r = g.in(-5, 40);
        TestRaster outline(kW + 60, kH + 60), filled(kW + 60, kH + 60);
        // The shift by 30 moves the lowest starting coordinate from -25 to 5, so the top left of
        // the shape can be seen in the enlarged raster.
        outline.r.draw_rounded_rectangle(x + 30, y + 30, w, h, r, true);
        filled.r.draw_filled_rounded_rectangle(x + 30, y + 30, w, h, r, true);
        const auto on = outline.on_pixels();
        // The limits start inverted: if the outline is empty they stay so, and then any filled
        // pixel fails the box check.
        int64_t x0 = INT64_MAX, x1 = INT64_MIN, y0 = INT64_MAX, y1 = INT64_MIN;
        for (auto [px, py] : on) {
            ASSERT_TRUE(filled.get(px, py)) << x << ", " << y << ", " << w << " x " << h << ", r " << r;
            x0 = std::min<int64_t>(x0, px), x1 = std::max<int64_t>(x1, px);
            y0 = std::min<int64_t>(y0, py), y1 = std::max<int64_t>(y1, py);
        }
        for (auto [px, py] : filled.on_pixels())
            ASSERT_TRUE(px >= x0 && px <= x1 && py >= y0 && py <= y1) << x << ", " << y << ", " << w << " x " << h;
    }
}

TEST(ThickStrokes, WidthOneRectangleIsTheRectangleAndRoundEllipsesAreCircles) {
    Random g(5);
    for (int i = 0; i < 300; ++i) {
        // Sizes and stroke widths start at 1, which leaves the empty cases to the fixtures.
        const int32_t x = g.x(), y = g.y(), w = g.in(1, 50), h = g.in(1, 50), r = g.in(0, 30), t = g.in(1, 12);
        TestRaster thick(kW, kH), plain(kW, kH);
        thick.r.draw_thick_rectangle(x, y, w, h, 1, true);
        plain.r.draw_rectangle(x, y, w, h, true);
        ASSERT_TRUE(RastersEqual(plain, thick)) << x << ", " << y << ", " << w << " x " << h;
        TestRaster circle(kW, kH), ellipse(kW, kH);
        circle.r.draw_thick_circle(x, y, r, t, true);
        ellipse.r.draw_thick_ellipse(x, y, r, r, t, true);
        ASSERT_TRUE(RastersEqual(circle, ellipse)) << x << ", " << y << ", r " << r << ", width " << t;
    }
}

// Rings of one width at radii r and r + width share no pixel, and together
// they are the ring of twice the width between them.
TEST(ThickStrokes, ConcentricRingsTile) {
    Random g(6);
    for (int i = 0; i < 300; ++i) {
        // The width is even so that t / 2 below is exact. With r = 4 and t = 2, the inner ring
        // runs from radius 3 to 5, the outer from 5 to 7, and the ring at radius 5 of width 4 from
        // 3 to 7.
        const int32_t x = g.in(0, kW), y = g.in(0, kH), t = 2 * g.in(1, 5), r = g.in(0, 15);
        TestRaster inner(kW, kH), outer(kW, kH), both(kW, kH);
        inner.r.draw_thick_circle(x, y, r, t, true);
        outer.r.draw_thick_circle(x, y, r + t, t, true);
        both.r.draw_thick_circle(x, y, r + t / 2, 2 * t, true);
        // Equal counts are not enough alone. With the two loops below, which show that the rings
        // are disjoint and lie inside the wide one, they prove that the union is exactly the wide
        // ring.
        ASSERT_EQ(inner.count_on() + outer.count_on(), both.count_on()) << "r " << r << ", width " << t;
        for (auto [px, py] : inner.on_pixels()) ASSERT_TRUE(both.get(px, py) && !outer.get(px, py));
        for (auto [px, py] : outer.on_pixels()) ASSERT_TRUE(both.get(px, py));
    }
}

// Every pixel of draw_arc's outline with the same angles is a pixel of the
// pie of that radius: the pie reaches the outline's pixels.
TEST(Sectors, APieCoversItsArc) {
    Random g(7);
    for (int i = 0; i < 400; ++i) {
        // Angles are raw draws, so sectors that wrap past 0 or lie several turns away are
        // included.
        const int32_t x = g.in(0, kW), y = g.in(0, kH), r = g.in(0, 40), a = g.angle(), b = g.angle();
        TestRaster arc(kW, kH), pie(kW, kH);
        arc.r.draw_arc(x, y, r, a, b, true);
        pie.r.draw_filled_arc(x, y, r, a, b, true);
        // Only one direction is checked: the pie also has inner pixels that the arc lacks.
        for (auto [px, py] : arc.on_pixels())
            ASSERT_TRUE(pie.get(px, py)) << x << ", " << y << ", r " << r << ", " << a << ".." << b << " at " << px
                                         << ", " << py;
    }
}

// ---- Raster operations -----------------------------------------------------

std::vector<uint8_t> random_bits(Random& g, int32_t w, int32_t h) {
    // Rounds up to whole bytes: 13 x 7 = 91 bits take 12.
    std::vector<uint8_t> bits((static_cast<std::size_t>(w) * static_cast<std::size_t>(h) + 7) / 8);
    for (auto& b : bits) b = static_cast<uint8_t>(g.in(0, 255));
    // Despite its name, this is the number of used bits in the last byte. For 91 bits it is 3, and
    // the mask 0xFF << 5 keeps the top three. At 0 the last byte is full and must not be masked.
    const int spare = static_cast<int>(static_cast<int64_t>(w) * h % 8);
    // Clearing the unused bits lets later tests compare whole byte vectors, because turned()
    // starts from a zeroed buffer.
    if (spare) bits.back() = static_cast<uint8_t>(bits.back() & (0xFF << (8 - spare)));
    return bits;
}

std::vector<uint8_t> turned(const std::vector<uint8_t>& bits, int32_t w, int32_t h, RasterTurn turn) {
    // A turn keeps the number of pixels, so the output needs as many bytes as the input even when
    // width and height swap.
    std::vector<uint8_t> out(bits.size(), 0);
    turn_raster(bits.data(), w, h, out.data(), turn);
    return out;
}

TEST(RasterTurns, UndoEachOtherAndCompose) {
    Random g(90);
    for (int i = 0; i < 300; ++i) {
        const int32_t w = g.in(1, 70), h = g.in(1, 70);
        const auto bits = random_bits(g, w, h);
        const auto q1 = turned(bits, w, h, RasterTurn::rotate_90);
        // A quarter turn swaps the sides: q1 and q3 are h wide and w high, and q2 is w by h again.
        // Each call must be given the size of its input, not of the original.
        const auto q2 = turned(q1, h, w, RasterTurn::rotate_90);
        const auto q3 = turned(q2, w, h, RasterTurn::rotate_90);
        EXPECT_EQ(turned(q3, h, w, RasterTurn::rotate_90), bits) << w << " x " << h;
        EXPECT_EQ(q2, turned(bits, w, h, RasterTurn::rotate_180)) << w << " x " << h;
        EXPECT_EQ(q3, turned(bits, w, h, RasterTurn::rotate_270)) << w << " x " << h;
        // A quarter turn followed by a mirror gives a diagonal flip; the left side passes h, w
        // because it mirrors the turned raster.
        EXPECT_EQ(turned(q1, h, w, RasterTurn::mirror_x), turned(bits, w, h, RasterTurn::transpose)) << w << " x " << h;
        EXPECT_EQ(turned(q1, h, w, RasterTurn::mirror_y), turned(bits, w, h, RasterTurn::anti_transpose))
            << w << " x " << h;
        for (RasterTurn self : {RasterTurn::mirror_x, RasterTurn::mirror_y, RasterTurn::none})
            EXPECT_EQ(turned(turned(bits, w, h, self), w, h, self), bits) << w << " x " << h;
        // The checks above do not stop the test, so this ends it at the first failing size instead
        // of repeating the failure for many.
        if (HasFailure()) return;
    }
}

TEST(RasterCopies, CopyThenCopyBackRestores) {
    Random g(91);
    for (int i = 0; i < 300; ++i) {
        // The spare raster has its own size and may be smaller than the copied area, so the copy
        // can be cut by either raster.
        const int32_t w = g.in(1, 60), h = g.in(1, 40), sw = g.in(1, 60), sh = g.in(1, 40);
        const auto original = random_bits(g, w, h);
        TestRaster raster(w, h);
        raster.bytes = original;
        TestRaster spare(sw, sh);
        // The area may begin before the raster, or at x = w, wholly past it.
        const int32_t x = g.in(-10, w), y = g.in(-10, h), cw = g.in(0, 70), ch = g.in(0, 50);
        // Out to the spare raster at (0, 0), scribble over the original, back.
        spare.r.copy_from(raster.bytes.data(), w, h, x, y, cw, ch, 0, 0, R::CopyMode::opaque);
        // Overwrites the area with a random colour, so that a copy back that does nothing would be
        // noticed.
        raster.r.draw_filled_rectangle(x, y, cw, ch, g.in(0, 1) == 1);
        raster.r.copy_from(spare.bytes.data(), sw, sh, 0, 0, cw, ch, x, y, R::CopyMode::opaque);
        // Restored wherever both the source and the spare held the pixel.
        for (int32_t py = 0; py < h; ++py)
            for (int32_t px = 0; px < w; ++px) {
                // The spare holds at most sw by sh pixels of the area. With x = 5, cw = 50 and sw
                // = 20, columns 5 to 24 come back, as far as the raster reaches.
                const bool copied = px >= x && px < x + std::min(cw, sw) && py >= y && py < y + std::min(ch, sh);
                // Other pixels are not checked: some lie in the painted area but did not fit in
                // the spare raster.
                if (!copied) continue;
                TestRaster reference(w, h);
                reference.bytes = original;
                ASSERT_EQ(raster.get(px, py), reference.get(px, py)) << "pixel " << px << ", " << py;
            }
    }
}

TEST(RasterCopies, AWholeRasterCopyIsItsBytes) {
    Random g(92);
    // Covers rows shorter than a byte, exactly a byte, and ones that straddle bytes.
    for (int32_t w : {1, 7, 8, 45, 400})
        for (int32_t h : {1, 3, 300}) {
            const auto bits = random_bits(g, w, h);
            TestRaster target(w, h);
            target.r.copy_from(bits.data(), w, h, 0, 0, w, h, 0, 0, R::CopyMode::opaque);
            EXPECT_EQ(target.bytes, bits) << w << " x " << h;
            target.r.copy_from(bits.data(), w, h, 0, 0, w, h, 0, 0, R::CopyMode::inverted);
            // Skips the last byte, where the complement would also flip the unused bits, which are
            // not pixels.
            for (std::size_t k = 0; k + 1 < bits.size(); ++k)
                ASSERT_EQ(target.bytes[k], static_cast<uint8_t>(~bits[k]));
        }
}

TEST(RasterScrolls, ThereAndBackRestoresTheRegionThatStayed) {
    Random g(93);
    for (int i = 0; i < 300; ++i) {
        const int32_t w = g.in(1, 60), h = g.in(1, 40);
        const auto original = random_bits(g, w, h);
        TestRaster raster(w, h);
        raster.bytes = original;
        // A shift can exceed the raster's size, in which case nothing stays.
        const int32_t dx = g.in(-8, 8), dy = g.in(-8, 8);
        // The first scroll fills with true and the second with false, so that leftovers of the
        // first fill would show. Moving back pushes the pixels exposed by the first scroll out of
        // the raster again.
        raster.r.scroll_rect(0, 0, w, h, dx, dy, true);
        raster.r.scroll_rect(0, 0, w, h, -dx, -dy, false);
        TestRaster reference(w, h);
        reference.bytes = original;
        for (int32_t py = 0; py < h; ++py)
            for (int32_t px = 0; px < w; ++px) {
                // A pixel survives if its shifted place was inside. With w = 10 and dx = 3,
                // columns 0 to 6 return, while 7 to 9 were lost and must now be false.
                const bool stayed = px + dx >= 0 && px + dx < w && py + dy >= 0 && py + dy < h;
                ASSERT_EQ(raster.get(px, py), stayed && reference.get(px, py))
                    << px << ", " << py << " by " << dx << ", " << dy;
            }
    }
}

}  // namespace

}  // namespace quorrel
