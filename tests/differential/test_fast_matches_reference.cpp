// The fast renderer must set exactly the pixels of the straightforward
// reference (tests/support/differential.h): thousands of seeded random cases
// per primitive, clipped and
// unclipped, partly and wholly off the raster, degenerate sizes, negative
// radii, odd raster sizes, both colours, on rasters of random content.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <string>
#include <vector>

#include <quorrel/fonts/fonts.h>
#include <quorrel/renderer/low_level_renderer.h>
#include "renderer/detail/wide_math.h"
#include "tests/support/differential.h"
#include "tests/support/raster_art.h"
#include "tests/support/reference/reference_renderer.h"
#include "tests/support/split_mix.h"

namespace quorrel {

namespace {

// Besides the full panel these are shapes where packing goes wrong easily. In 10 x 3 and 37 x 29
// rows start in the middle of a byte and the raster ends inside one, 1 x 1 uses a single bit, and
// 64 x 8 has rows of whole 64-bit words.
constexpr RasterSize kSizes[] = {{400, 300}, {10, 3}, {37, 29}, {1, 1}, {64, 8}, {9, 40}};
constexpr CaseRanges kRanges{kSizes, 60, -20, 90, -5, 70};
constexpr int kRounds = 2000;

// The body is variadic because commas outside parentheses, as in a declaration of several
// variables, would otherwise split it into separate macro arguments. Inside it, r is the renderer
// under test and c is the source of random arguments.
#define DIFFERENTIAL_ROUNDS(name, rounds, ...) \
    QUORREL_DIFFERENTIAL(FastMatchesReference, kRanges, name, rounds, __VA_ARGS__)
#define DIFFERENTIAL(name, ...) DIFFERENTIAL_ROUNDS(name, kRounds, __VA_ARGS__)

// The simple cases take their arguments straight from c. A braced body is needed where a value is
// used twice or a buffer has to be built before the call.
DIFFERENTIAL(Lines, r.draw_line(c.x(), c.y(), c.x(), c.y(), c.coin()))
DIFFERENTIAL(Rectangles, r.draw_rectangle(c.x(), c.y(), c.extent(), c.extent(), c.coin()))
DIFFERENTIAL(FilledRectangles, r.draw_filled_rectangle(c.x(), c.y(), c.extent(), c.extent(), c.coin()))
DIFFERENTIAL(Triangles, r.draw_triangle(c.x(), c.y(), c.x(), c.y(), c.x(), c.y(), c.coin()))
DIFFERENTIAL(FilledTriangles, r.draw_filled_triangle(c.x(), c.y(), c.x(), c.y(), c.x(), c.y(), c.coin()))
DIFFERENTIAL(FlatFills, {
    const int32_t y0 = c.y(), y1 = y0 + c.in(0, 40), x0 = c.x(), x1 = c.x(), x2 = c.x();
    const bool color = c.coin();
    if (c.coin())
        r.fill_bottom_flat_triangle(x0, y0, x1, y1, x2, y1, color);
    else
        r.fill_top_flat_triangle(x0, y0, x1, y0, x2, y1, color);
})
DIFFERENTIAL(Polygons, {
    std::vector<Vertex> p(static_cast<std::size_t>(c.in(0, 9)));
    for (auto& v : p) v = {c.x(), c.y()};
    r.draw_polygon(p, c.coin());
})
DIFFERENTIAL(FilledPolygons, {
    std::vector<Vertex> p(static_cast<std::size_t>(c.in(0, 9)));
    for (auto& v : p) v = {c.x(), c.y()};
    r.draw_filled_polygon(p, c.coin());
})
DIFFERENTIAL(Circles, r.draw_circle(c.x(), c.y(), c.radius(), c.coin()))
DIFFERENTIAL(FilledCircles, r.draw_filled_circle(c.x(), c.y(), c.radius(), c.coin()))
DIFFERENTIAL(CornerArcs, r.draw_corner_arc(c.x(), c.y(), c.radius(), c.in(-1, 4), c.coin()))
DIFFERENTIAL(RoundedRectangles, r.draw_rounded_rectangle(c.x(), c.y(), c.extent(), c.extent(), c.in(-5, 50), c.coin()))
DIFFERENTIAL(Arcs, r.draw_arc(c.x(), c.y(), c.radius(), c.in(-800, 800), c.in(-800, 800), c.coin()))
DIFFERENTIAL(Ellipses, r.draw_ellipse(c.x(), c.y(), c.radius(), c.radius(), c.coin()))
DIFFERENTIAL(FilledEllipses, r.draw_filled_ellipse(c.x(), c.y(), c.radius(), c.radius(), c.coin()))
DIFFERENTIAL(Bitmaps, {
    const int32_t w = c.in(-2, 70), h = c.in(-2, 40);
    std::vector<uint8_t> bits(static_cast<std::size_t>(packed::byte_count(w, h)));
    for (auto& b : bits) b = static_cast<uint8_t>(c.in(0, 255));
    r.draw_bitmap(bits.data(), c.x(), c.y(), w, h, c.coin());
})
DIFFERENTIAL(Characters, r.draw_char_vcol(c.x(), c.y(), static_cast<char>(c.in(0, 255))))
DIFFERENTIAL(ScaledCharacters, r.draw_char_scaled(c.x(), c.y(), static_cast<char>(c.in(0, 255)), c.in(-2, 9)))
DIFFERENTIAL(Strings, {
    std::string text(static_cast<std::size_t>(c.in(0, 20)), ' ');
    for (auto& ch : text) ch = static_cast<char>(c.in(0, 255));
    r.draw_string(c.x(), c.y(), text, c.in(-14, 4));
})
DIFFERENTIAL(ScaledStrings, {
    std::string text(static_cast<std::size_t>(c.in(0, 20)), ' ');
    for (auto& ch : text) ch = static_cast<char>(c.in(1, 255));
    r.draw_string_scaled(c.x(), c.y(), text.c_str(), c.in(-3, 6), c.in(-14, 4));
})

// Rows and columns (the run writers), lines reaching far off the raster, and
// lines whose end points lie on the raster's edges.
DIFFERENTIAL(RowsAndColumns, {
    const int32_t x0 = c.x(), y0 = c.y(), other = c.coin() ? c.x() : c.y();
    if (c.coin())
        r.draw_line(x0, y0, other, y0, c.coin());
    else
        r.draw_line(x0, y0, x0, other, c.coin());
})
DIFFERENTIAL_ROUNDS(LongLines, 500,
                    r.draw_line(c.in(-3000, 3000), c.in(-3000, 3000), c.in(-3000, 3000), c.in(-3000, 3000), c.coin()))
DIFFERENTIAL(EdgeLines, {
    const int32_t w = c.size.w, h = c.size.h;
    const int32_t xs[] = {0, w - 1, w, -1, c.in(0, w - 1)};
    const int32_t ys[] = {0, h - 1, h, -1, c.in(0, h - 1)};
    r.draw_line(xs[c.in(0, 4)], ys[c.in(0, 4)], xs[c.in(0, 4)], ys[c.in(0, 4)], c.coin());
})
DIFFERENTIAL_ROUNDS(WideFilledRectangles, 300,
                    r.draw_filled_rectangle(c.in(-3000, 300), c.in(-300, 300), c.in(-4000, 4000), c.in(-5, 700),
                                            c.coin()))
DIFFERENTIAL_ROUNDS(LargeFilledTriangles, 100,
                    r.draw_filled_triangle(c.in(-900, 900), c.in(-900, 900), c.in(-900, 900), c.in(-900, 900),
                                           c.in(-900, 900), c.in(-900, 900), c.coin()))
DIFFERENTIAL(FilledTrianglesOnEdges, {
    // Vertices on and just beyond the raster's edges, rows often shared.
    const int32_t w = c.size.w, h = c.size.h;
    auto col = [&] {
        // One of five columns: the first, the last, the first one beyond on either side, or a free
        // one near the raster. For a width of 37 these are 0, 36, 37, -1 and something in -3 to
        // 40. The free value is drawn even when another is picked, so each call uses up the same
        // number of random values.
        return std::array<int32_t, 5>{0, w - 1, w, -1, c.in(-3, w + 3)}[static_cast<std::size_t>(c.in(0, 4))];
    };
    auto row = [&] {
        // The same choice for rows. Below, the second vertex takes over the first one's row half
        // the time, which gives many triangles a horizontal edge.
        return std::array<int32_t, 5>{0, h - 1, h, -1, c.in(-3, h + 3)}[static_cast<std::size_t>(c.in(0, 4))];
    };
    const int32_t x0 = col(), y0 = row(), x1 = col(), y1 = c.coin() ? y0 : row(), x2 = col(), y2 = row();
    r.draw_filled_triangle(x0, y0, x1, y1, x2, y2, c.coin());
})
// Slivers: a long edge with the third vertex a pixel or two beside it, so the
// two cursors nearly coincide and their steps differ in the last bits.
DIFFERENTIAL(ThinFilledTriangles, {
    const int32_t x0 = c.x(), y0 = c.y(), x1 = c.x(), y1 = c.y();
    const int32_t t = c.in(0, 16);
    const int32_t x2 = x0 + (x1 - x0) * t / 16 + c.in(-2, 2), y2 = y0 + (y1 - y0) * t / 16 + c.in(-2, 2);
    r.draw_filled_triangle(x0, y0, x1, y1, x2, y2, c.coin());
})
// Star-ish fans like the benchmark's, anywhere on the raster, their spans
// often 60 to 130 pixels wide around the one- and two-word run limits.
DIFFERENTIAL(FilledStarFans, {
    const int32_t cx = c.x(), cy = c.y();
    std::vector<Vertex> p;
    const int32_t corners = c.in(3, 12);
    static constexpr int32_t kDir[8][2] = {{8, 0}, {6, 6}, {0, 8}, {-6, 6}, {-8, 0}, {-6, -6}, {0, -8}, {6, -6}};
    for (int32_t k = 0; k < corners; ++k) {
        // A new radius for each corner makes the outline jump in and out, so the polygons are
        // often concave.
        const int32_t rad = c.in(1, 70);
        // The directions are scaled by 8, and multiplying before dividing keeps the precision:
        // radius 70 along (6, 6) gives 420 / 8 = 52, while 70 / 8 first would give 48. From the
        // ninth corner on the directions repeat with other radii, so outlines may fold over
        // themselves.
        p.emplace_back(cx + kDir[k % 8][0] * rad / 8, cy + kDir[k % 8][1] * rad / 8);
    }
    r.draw_filled_polygon(p, c.coin());
})
// Spans in the last rows of the raster, where a run's 16 bytes would pass
// the block's end, and wide spans on narrow or odd rasters.
DIFFERENTIAL(FilledTrianglesAtRasterEnd, {
    const int32_t w = c.size.w, h = c.size.h;
    const int32_t ya = h - c.in(-2, 4), yb = h - c.in(-2, 20), yc = c.coin() ? ya : h - c.in(0, 40);
    r.draw_filled_triangle(c.in(-5, w + 5), ya, c.in(-140, w + 140), yb, c.in(-140, w + 140), yc, c.coin());
})
DIFFERENTIAL(FlatFillsNearlyParallel, {
    // Steps that are equal or differ by little, in both orders.
    const int32_t y0 = c.y(), rows = c.in(0, 120), x0 = c.x(), d = c.in(-3, 3);
    const int32_t x1 = x0 + c.in(-200, 200), x2 = x1 + d;
    const bool color = c.coin();
    if (c.coin())
        r.fill_bottom_flat_triangle(x0, y0, x1, y0 + rows, x2, y0 + rows, color);
    else
        r.fill_top_flat_triangle(x1, y0, x2, y0, x0, y0 + rows, color);
})
DIFFERENTIAL_ROUNDS(LargeFilledCircles, 300,
                    r.draw_filled_circle(c.in(-600, 1000), c.in(-600, 900), c.in(-3, 500), c.coin()))
DIFFERENTIAL_ROUNDS(LargeCircles, 500, r.draw_circle(c.in(-3000, 3000), c.in(-3000, 3000), c.in(-3, 3000), c.coin()))
DIFFERENTIAL_ROUNDS(LargeEllipses, 500,
                    r.draw_ellipse(c.in(-600, 1000), c.in(-600, 900), c.in(-700, 700), c.in(-700, 700), c.coin()))
DIFFERENTIAL_ROUNDS(LargeFilledEllipses, 300,
                    r.draw_filled_ellipse(c.in(-600, 1000), c.in(-600, 900), c.in(-700, 700), c.in(-700, 700),
                                          c.coin()))
DIFFERENTIAL_ROUNDS(LargeArcs, 500,
                    r.draw_arc(c.in(-600, 1000), c.in(-600, 900), c.in(-3, 2000), c.in(-800, 800), c.in(-800, 800),
                               c.coin()))
// Every pair of bounds on the octant lines and beside them, where the
// direction test of axis and diagonal points decides alone.
DIFFERENTIAL(ArcsOnOctantBounds, {
    auto angle = [&] { return 45 * c.in(-9, 9) + c.in(-1, 1) + 360 * c.in(-1, 1); };
    r.draw_arc(c.x(), c.y(), c.radius(), angle(), angle(), c.coin());
})
DIFFERENTIAL_ROUNDS(LargeRoundedRectangles, 500,
                    r.draw_rounded_rectangle(c.in(-2000, 400), c.in(-2000, 300), c.in(-10, 3000), c.in(-10, 3000),
                                             c.in(-5, 1500), c.coin()))
DIFFERENTIAL(BitmapsOnEdges, {
    // Whole raster-width bitmaps and bitmaps reaching over every edge.
    const bool full = c.coin();
    const int32_t w = full ? c.size.w + c.in(-1, 1) : c.in(1, 90), h = full ? c.size.h + c.in(-1, 1) : c.in(1, 50);
    std::vector<uint8_t> bits(static_cast<std::size_t>(packed::byte_count(w, h)));
    for (auto& b : bits) b = static_cast<uint8_t>(c.in(0, 255));
    const int32_t x = full ? c.in(-9, 9) : c.x(), y = full ? c.in(-3, 3) : c.y();
    r.draw_bitmap(bits.data(), x, y, w, h, c.coin());
})
DIFFERENTIAL_ROUNDS(HugeScaledCharacters, 150, {
    r.draw_char_scaled(c.in(-2000, 400), c.in(-2000, 300), static_cast<char>(c.in(32, 127)), c.in(20, 250));
})

using wide = detail::i128;

// Shapes far larger than the raster, compared with their definitions on the
// visible pixels only (the straightforward path would take hours).
template <class Inside>
::testing::AssertionResult matches_predicate(const LowLevelRenderer& r, const std::vector<uint8_t>& before, bool color,
                                             Inside&& inside) {
    // Visits every pixel of the raster and works out what it should hold from three things: its
    // value before the call, the clip rectangle and the shape's definition. The work depends on
    // the raster's size alone, however large the shape is. The inside test gets plain coordinates
    // and need not know about clipping.
    const int32_t w = r.get_width(), h = r.get_height();
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            // Read from the copy made before drawing, since the renderer has overwritten its own
            // buffer by now.
            const bool was = packed::get_pixel(before.data(), w, h, x, y);
            const bool now = r.get_pixel(x, y);
            // Only pixels both in the shape and in the clip rectangle take the colour. All others
            // must keep their old value, which catches stray writes as well as gaps.
            const bool want = inside(x, y) && r.is_point_in_clip_rect(x, y) ? color : was;
            if (now != want) return ::testing::AssertionFailure() << "pixel " << x << ", " << y;
        }
    // Bits after the last pixel belong to no coordinate, so the loop above cannot see them. For 37
    // x 29 there are 1073 pixels, which use 1 bit of the last byte; the remainder modulo 1 << 7
    // compares the 7 low bits left over. When the pixels fill the last byte the check has to be
    // skipped, because modulo 256 would compare real pixels that may rightly have changed.
    if (w * h % 8 != 0 &&
        r.get_buffer()[before.size() - 1] % (1 << (8 - w * h % 8)) != before.back() % (1 << (8 - w * h % 8)))
        return ::testing::AssertionFailure() << "spare bits written";
    return ::testing::AssertionSuccess();
}

// Each round draws a single disc or rectangle on a fresh raster and holds it against the formula
// for that shape. No second renderer takes part, so sizes up to the limits of int32 stay cheap to
// check.
TEST(FastMatchesDefinition, HugeShapes) {
    // The seed comes from a fixed name, so a failing round comes back with the same numbers on the
    // next run.
    SplitMix64 rng(seed_of("FastMatchesDefinition.HugeShapes"));
    // Draws in 64 bits and narrows to 32, so both bounds must fit in int32. They are inclusive,
    // which is why the index below stops at the size minus 1.
    auto in = [&](int64_t lo, int64_t hi) { return static_cast<int32_t>(rng.in(lo, hi)); };
    for (int round = 0; round < 300; ++round) {
        const RasterSize size = kSizes[static_cast<std::size_t>(in(0, std::size(kSizes) - 1))];
        std::vector<uint8_t> before(static_cast<std::size_t>(packed::byte_count(size.w, size.h)));
        // Random content gives pixels of both values, so a wrong write shows whichever colour is
        // drawn.
        for (auto& b : before) b = static_cast<uint8_t>(in(0, 255));
        // The renderer draws into this copy through a bare pointer, so the vector must keep its
        // size while r is in use; the untouched original serves for the comparison.
        std::vector<uint8_t> raster = before;
        LowLevelRenderer r(raster.data(), size.w, size.h);
        // About half the rounds are clipped. The rectangle may start off the raster, reach beyond
        // it, or have a zero or negative size.
        if (in(0, 1)) r.set_clip_rect(in(-5, size.w), in(-5, size.h), in(-2, size.w + 5), in(-2, size.h + 5));
        const bool color = in(0, 1);
        if (in(0, 1)) {
            // A disc of radius up to 2^31 - 1 whose edge may cross the raster.
            const int64_t rad = in(0, 1) ? 1000000 : in(100000, INT32_MAX);
            // With the centre near the raster, a radius of at least 100000 covers all of it.
            // Moving the centre sideways by exactly one radius brings the edge back into view:
            // with radius 1000000 and centre column 1000003 the leftmost column of the disc is 3.
            const int64_t cx = in(-5, size.w + 5) + (in(0, 1) ? 0 : (in(0, 1) ? rad : -rad));
            const int64_t cy = in(-5, size.h + 5);
            // A radius close to INT32_MAX plus the small offset can leave the int32 range, for
            // example 2147483647 + 5. The call could not be given that centre, so the round is
            // dropped.
            if (cx < INT32_MIN || cx > INT32_MAX) continue;
            r.draw_filled_circle(static_cast<int32_t>(cx), static_cast<int32_t>(cy), static_cast<int32_t>(rad), color);
            ASSERT_TRUE(matches_predicate(r, before, color,
                                          [&](int64_t x, int64_t y) {
                                              // The lambda takes 64-bit coordinates, so these
                                              // differences cannot overflow even with a centre
                                              // about 2^31 away.
                                              const int64_t dx = x - cx, dy = y - cy;
                                              // The bounding square is tested first, so points far
                                              // outside are settled without squaring. The sum of
                                              // squares then uses the wide type, which holds it
                                              // with room to spare at the largest radius.
                                              return dx >= -rad && dx <= rad && dy >= -rad && dy <= rad &&
                                                     static_cast<wide>(dx) * dx + static_cast<wide>(dy) * dy <=
                                                         static_cast<wide>(rad) * rad;
                                          }))
                << "disc " << cx << ", " << cy << ", " << rad;
        } else {
            // The start may lie as far out as INT32_MIN, so many rectangles begin far off the
            // raster and some miss it altogether. Half the sizes are a fixed 1000000000, the
            // others come from the whole int32 range, negative ones included.
            const auto x = static_cast<int32_t>(in(INT32_MIN, 50)), y = static_cast<int32_t>(in(INT32_MIN, 50));
            const auto w = static_cast<int32_t>(in(0, 1) ? 1000000000 : in(INT32_MIN, INT32_MAX));
            const auto h = static_cast<int32_t>(in(0, 1) ? 1000000000 : in(INT32_MIN, INT32_MAX));
            r.draw_filled_rectangle(x, y, w, h, color);
            // The last column and row are worked out in 64 bits: x = 50 with w = INT32_MAX ends at
            // 2147483696, beyond int32.
            const int64_t xe = int64_t{x} + w - 1, ye = int64_t{y} + h - 1;
            ASSERT_TRUE(matches_predicate(r, before, color,
                                          [&](int64_t px, int64_t py) {
                                              // Width and height are treated differently. A
                                              // negative width extends to the left: x = 10 with w
                                              // = -3 gives xe = 6, so columns 6 to 10 are filled,
                                              // and a width of 0 covers x - 1 and x. A height of 0
                                              // or less puts ye above y, and no row is expected.
                                              return px >= std::min<int64_t>(x, xe) && px <= std::max<int64_t>(x, xe) &&
                                                     py >= y && py <= ye;
                                          }))
                << "rectangle " << x << ", " << y << ", " << w << ", " << h;
        }
    }
}

}  // namespace

}  // namespace quorrel
