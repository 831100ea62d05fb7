// The calls added beside the first set must set exactly the pixels of the
// reference, which tests each call's written rule at every pixel: seeded
// random shapes, clipped and unclipped, partly and wholly off the raster,
// odd sizes and widths, both colours and every shade mode, on rasters of
// random content.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <string>
#include <vector>

#include <quorrel/renderer/low_level_renderer.h>
#include "tests/support/reference/reference_renderer.h"

namespace quorrel {

namespace {

// Runs each drawing call twice from the same random numbers, once on the renderer under test and
// once on the reference, and compares the two buffers byte for byte. Cases holds the generator and
// the current raster size. Its check() picks the raster, content and clip, then reseeds before
// each of the two draws so that both get the same shape. The DIFFERENTIAL macros wrap one call in
// a test that repeats check() and stops at the first difference. The Turns test does the same for
// turn_raster with its own generator and loop, since it needs a source and a target buffer.
struct Size {
    int32_t w, h;
};
// Only 64 x 8 and 72 x 72 have rows that fill whole bytes; at the other widths a row ends inside a
// byte. check() picks one of these for each round.
constexpr Size kSizes[] = {{61, 47}, {10, 3}, {37, 29}, {1, 1}, {64, 8}, {9, 40}, {72, 72}};

using Cap = LowLevelRenderer::StrokeCap;
using Mode = LowLevelRenderer::CopyMode;

class Cases {
public:
    explicit Cases(uint32_t seed) : rng(seed) {}
    // Both ends are included, and lo must not exceed hi. The distribution is built afresh on each
    // call, so the state of rng alone decides what comes next, which is what lets check() replay a
    // shape by reseeding.
    int32_t in(int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(rng); }
    bool coin() { return in(0, 1) == 1; }
    // Reaches 40 past either side of the current raster: at width 61 the range is -40 to 101. It
    // reads size, so check() must have chosen the raster first.
    int32_t x() { return in(-40, size.w + 40); }
    int32_t y() { return in(-40, size.h + 40); }
    int32_t extent() { return in(-10, 80); }
    int32_t radius() { return in(-4, 50); }
    // One draw in ten gives a width of zero or less, so both renderers must also agree on those.
    int32_t width() { return in(0, 9) == 0 ? in(-3, 0) : in(1, 14); }
    // Half the draws lie anywhere within -800 to 800, more than two turns each way. The rest land
    // on a multiple of 45 or one degree beside it, such as 89, 90 or 91, where a sector's edge
    // meets an axis or a diagonal.
    int32_t angle() { return coin() ? in(-800, 800) : 45 * in(-9, 9) + in(-1, 1); }
    Cap cap() { return static_cast<Cap>(in(0, 2)); }  // 2 is no cap: drawn as round
    Shade shade() {
        Shade s;
        switch (in(0, 3)) {
            case 0:
                s = Shade::dither(in(-2, 18));
                break;
            case 1:
                s = Shade::diagonal_hatch();
                break;
            case 2:
                s = Shade::cross_hatch();
                break;
            default:
                for (auto& row : s.rows) row = static_cast<uint8_t>(in(0, 255));
        }
        // Set after the switch, so it replaces whatever mode the pattern came with and each
        // pattern is tried in both modes.
        s.mode = coin() ? ShadeMode::opaque : ShadeMode::transparent;
        return s;
    }
    std::vector<Vertex> vertices(int32_t most) {
        // The count runs from zero to most, so empty and one-point lists occur too.
        std::vector<Vertex> p(static_cast<std::size_t>(in(0, most)));
        for (auto& v : p) v = {x(), y()};
        return p;
    }

    // Draws `draw` through both renderers on one random raster and compares.
    template <class Draw>
    ::testing::AssertionResult check(Draw&& draw) {
        // Must come before anything else is drawn, as the buffer, the clip and x() and y() all
        // depend on size.
        size = kSizes[in(0, std::size(kSizes) - 1)];
        // One bit per pixel with no padding between rows: 61 x 47 is 2867 bits, which takes 359
        // bytes and leaves 5 bits spare. The final comparison covers those spare bits as well.
        std::vector<uint8_t> start((static_cast<std::size_t>(size.w) * static_cast<std::size_t>(size.h) + 7) / 8);
        // About a third of the bytes get random content and the others are zero.
        for (auto& b : start) b = static_cast<uint8_t>(in(0, 2) == 0 ? in(0, 255) : 0);
        std::vector<uint8_t> fast = start, slow = start;
        LowLevelRenderer f(fast.data(), size.w, size.h);
        ReferenceRenderer s(slow.data(), size.w, size.h);
        if (coin()) {
            int32_t cx = in(-10, size.w + 5), cy = in(-10, size.h + 5), cw = in(-3, size.w + 20),
                    ch = in(-3, size.h + 20);
            // The far corner is INT32_MIN + INT32_MAX = -1, so this clip ends before the first
            // column and row while using the extreme values of the type.
            if (in(0, 5) == 0) cx = INT32_MIN, cy = INT32_MIN, cw = INT32_MAX, ch = INT32_MAX;
            f.set_clip_rect(cx, cy, cw, ch);
            s.set_clip_rect(cx, cy, cw, ch);
        }
        // The shape gets a seed of its own, and rng is put back after both draws. However many
        // numbers a shape uses, the rasters, clips and shape seeds of later rounds stay the same.
        // Without the second reseed the reference would be given a different shape.
        const uint32_t shape_seed = static_cast<uint32_t>(rng());
        std::mt19937 saved = rng;
        rng.seed(shape_seed);
        draw(f, *this);
        rng.seed(shape_seed);
        draw(s, *this);
        rng = saved;
        if (fast == slow) return ::testing::AssertionSuccess();
        // The buffers differ here, so mismatch stops inside them and the offset is valid.
        return ::testing::AssertionFailure()
               << "raster " << size.w << " x " << size.h << ", shape seed " << shape_seed << ", first differing byte "
               << (std::mismatch(fast.begin(), fast.end(), slow.begin()).first - fast.begin());
    }

    std::mt19937 rng;
    Size size{1, 1};
};

constexpr int kRounds = 1500;

// The lambda is generic because it is compiled once for each renderer type. It captures nothing,
// so a shape must take its random values from c. The seed is a hash of the test's name, cut to 32
// bits, so adding or moving tests leaves the cases of the others unchanged. The hash and the
// distributions depend on the standard library, so another one may produce other cases. The
// variadic parameter lets a body contain commas.
#define DIFFERENTIAL_ROUNDS(name, rounds, ...)                                 \
    TEST(NewCallsMatchReference, name) {                                       \
        Cases cases(std::hash<std::string>{}(#name) & 0xFFFFFFFF);             \
        for (int i = 0; i < (rounds); ++i) {                                   \
            auto result = cases.check([](auto& r, Cases& c) { __VA_ARGS__; }); \
            ASSERT_TRUE(result) << "round " << i;                              \
        }                                                                      \
    }
#define DIFFERENTIAL(name, ...) DIFFERENTIAL_ROUNDS(name, kRounds, __VA_ARGS__)

// vertices(9) gives zero to nine points. The tests below draw from the shared ranges of Cases,
// except where a call needs its own, such as the far lines and huge circles.
DIFFERENTIAL(Polylines, r.draw_polyline(c.vertices(9), c.coin()))
DIFFERENTIAL(FilledRoundedRectangles,
             r.draw_filled_rounded_rectangle(c.x(), c.y(), c.extent(), c.extent(), c.in(-5, 45), c.coin()))
DIFFERENTIAL(FilledArcs, r.draw_filled_arc(c.x(), c.y(), c.radius(), c.angle(), c.angle(), c.coin()))
DIFFERENTIAL(FilledRings, r.draw_filled_ring(c.x(), c.y(), c.radius(), c.radius(), c.coin()))
DIFFERENTIAL(Rings, r.draw_ring(c.x(), c.y(), c.radius(), c.radius(), c.coin()))
DIFFERENTIAL(RingSegments, r.draw_ring_segment(c.x(), c.y(), c.radius(), c.radius(), c.angle(), c.angle(), c.coin()))
DIFFERENTIAL(ThickLines, r.draw_thick_line(c.x(), c.y(), c.x(), c.y(), c.width(), c.cap(), c.coin()))
DIFFERENTIAL(ShortThickLines, {
    const int32_t x0 = c.x(), y0 = c.y();
    r.draw_thick_line(x0, y0, x0 + c.in(-3, 3), y0 + c.in(-3, 3), c.width(), c.cap(), c.coin());
})
DIFFERENTIAL_ROUNDS(FarThickLines, 300,
                    r.draw_thick_line(c.in(-100000, 100000), c.in(-100000, 100000), c.in(-100000, 100000),
                                      c.in(-100000, 100000), c.in(1, 300), c.cap(), c.coin()))
// Long lines of small widths: most rows lie between the end zones, where a
// row is the band's run alone.
DIFFERENTIAL(LongNarrowThickLines, r.draw_thick_line(c.in(-100, 170), c.in(-100, 170), c.in(-100, 170), c.in(-100, 170),
                                                     c.in(1, 6), c.cap(), c.coin()))
DIFFERENTIAL(ThickPolylines, r.draw_thick_polyline(c.vertices(6), c.width(), c.coin()))
DIFFERENTIAL(ThickRectangles, r.draw_thick_rectangle(c.x(), c.y(), c.extent(), c.extent(), c.width(), c.coin()))
DIFFERENTIAL(ThickRoundedRectangles,
             r.draw_thick_rounded_rectangle(c.x(), c.y(), c.extent(), c.extent(), c.in(-5, 45), c.width(), c.coin()))
DIFFERENTIAL(ThickCircles, r.draw_thick_circle(c.x(), c.y(), c.radius(), c.width(), c.coin()))
DIFFERENTIAL(ThickEllipses, r.draw_thick_ellipse(c.x(), c.y(), c.radius(), c.radius(), c.width(), c.coin()))
DIFFERENTIAL(ThickArcs, r.draw_thick_arc(c.x(), c.y(), c.radius(), c.angle(), c.angle(), c.width(), c.coin()))
DIFFERENTIAL_ROUNDS(HugeThickCircles, 300,
                    r.draw_thick_circle(c.in(-600, 600), c.in(-600, 600), c.in(0, 900), c.in(1, 400), c.coin()))
DIFFERENTIAL_ROUNDS(HugeThickEllipses, 300,
                    r.draw_thick_ellipse(c.in(-600, 600), c.in(-600, 600), c.in(0, 900), c.in(0, 900), c.in(1, 400),
                                         c.coin()))

DIFFERENTIAL(ShadedRectangles, r.draw_filled_rectangle(c.x(), c.y(), c.extent(), c.extent(), c.shade()))
DIFFERENTIAL(ShadedCircles, r.draw_filled_circle(c.x(), c.y(), c.radius(), c.shade()))
DIFFERENTIAL(ShadedEllipses, r.draw_filled_ellipse(c.x(), c.y(), c.radius(), c.radius(), c.shade()))
DIFFERENTIAL(ShadedRoundedRectangles,
             r.draw_filled_rounded_rectangle(c.x(), c.y(), c.extent(), c.extent(), c.in(-5, 45), c.shade()))
DIFFERENTIAL(ShadedArcs, r.draw_filled_arc(c.x(), c.y(), c.radius(), c.angle(), c.angle(), c.shade()))
DIFFERENTIAL(ShadedRings, r.draw_filled_ring(c.x(), c.y(), c.radius(), c.radius(), c.shade()))
DIFFERENTIAL(ShadedRingSegments,
             r.draw_ring_segment(c.x(), c.y(), c.radius(), c.radius(), c.angle(), c.angle(), c.shade()))

DIFFERENTIAL(Copies, {
    const int32_t sw = c.in(-1, 80), sh = c.in(-1, 50);
    std::vector<uint8_t> source(sw > 0 && sh > 0 ? (static_cast<std::size_t>(sw) * static_cast<std::size_t>(sh) + 7) / 8
                                                 : 0);
    for (auto& b : source) b = static_cast<uint8_t>(c.in(0, 255));
    const bool whole = c.in(0, 3) == 0;  // the whole source to the origin
    r.copy_from(source.data(), sw, sh, whole ? 0 : c.in(-20, 80), whole ? 0 : c.in(-20, 50), whole ? sw : c.extent(),
                whole ? sh : c.extent(), whole ? 0 : c.x(), whole ? 0 : c.y(), static_cast<Mode>(c.in(0, 3)));
})
DIFFERENTIAL(Scrolls, {
    const int32_t x = c.in(-20, c.size.w), y = c.in(-20, c.size.h);
    r.scroll_rect(x, y, c.extent(), c.extent(), c.in(-30, 30), c.in(-30, 30), c.coin());
})

// Every turn of odd and whole-block sizes, onto a target of random content
// whose spare bits must survive.
TEST(NewCallsMatchReference, Turns) {
    std::mt19937 rng(16);
    auto in = [&](int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(rng); };
    // Now and then a size with whole 64-column groups, or taller than the
    // transposer's buffer of 512 target columns.
    constexpr Size kLarge[] = {{400, 300}, {128, 600}, {136, 1030}, {64, 16}, {65, 529}, {8, 2000}};
    for (int round = 0; round < 1500; ++round) {
        // One time in six a side is a multiple of 8 from 8 to 72; otherwise it is -1 to 70, which
        // includes empty and negative sizes.
        int32_t w = in(0, 5) == 0 ? 8 * in(1, 9) : in(-1, 70), h = in(0, 5) == 0 ? 8 * in(1, 9) : in(-1, 70);
        // This happens in 30 of the 1500 rounds, and round / 50 runs from 0 to 29, so each of the
        // six large sizes comes up five times.
        if (round % 50 == 0) {
            const Size large = kLarge[static_cast<std::size_t>(round / 50) % std::size(kLarge)];
            w = round % 100 == 0 ? large.w : large.h, h = round % 100 == 0 ? large.h : large.w;
        }
        const auto turn = static_cast<RasterTurn>(in(0, 8));
        // A negative side would become a huge number when cast, so sizes without pixels get empty
        // buffers. For 65 x 529 the 34385 bits need 4299 bytes, with 7 bits spare. A turn keeps
        // the number of pixels, so the same byte count serves source and target.
        const std::size_t bytes =
            w > 0 && h > 0 ? (static_cast<std::size_t>(w) * static_cast<std::size_t>(h) + 7) / 8 : 0;
        std::vector<uint8_t> source(bytes), fast(bytes), slow;
        for (auto& b : source) b = static_cast<uint8_t>(in(0, 255));
        for (auto& b : fast) b = static_cast<uint8_t>(in(0, 255));
        // Copied only after fast has been filled, so both targets start with the same content and
        // a changed spare bit shows up in the comparison.
        slow = fast;
        turn_raster(source.data(), w, h, fast.data(), turn);
        reference_turn_raster(source.data(), w, h, slow.data(), turn);
        ASSERT_EQ(fast, slow) << w << " x " << h << ", turn " << static_cast<int>(turn);
    }
}

}  // namespace

}  // namespace quorrel
