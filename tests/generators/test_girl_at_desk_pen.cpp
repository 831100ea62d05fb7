// The pen's outline helpers: an inset must move inwards whichever way the
// outline winds, or the picture's paper parts would spill over their outline.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include <quorrel/renderer/low_level_renderer.h>
#include <quorrel/renderer/shade.h>
#include "scripts/generators/girl_at_desk/pen.h"

namespace quorrel {

namespace {

constexpr int32_t kSize = 32;

struct Canvas {
    std::vector<uint8_t> bytes = std::vector<uint8_t>(kSize * kSize / 8, 0);
    LowLevelRenderer r{bytes.data(), kSize, kSize};
    int32_t ink() {
        int32_t n = 0;
        for (int32_t y = 0; y < kSize; ++y)
            for (int32_t x = 0; x < kSize; ++x) n += r.get_pixel(x, y);
        return n;
    }
};

// A circle moved inwards along its normals is the smaller circle, pixel for
// pixel, in either winding.
TEST(GirlAtDeskPen, InsetOfACircleIsTheSmallerCircleWhicheverWayItWinds) {
    Canvas expected;
    fill(expected.r, ellipse(16, 16, 8, 8), true);
    const Path circle = ellipse(16, 16, 10, 10);
    const Path reversed(circle.rbegin(), circle.rend());
    for (const Path& outline : {circle, reversed}) {
        Canvas c;
        fill(c.r, inset(outline, 2), true);
        EXPECT_EQ(c.bytes, expected.bytes);
    }
    EXPECT_GT(expected.ink(), 150);
}

// A shaded fill covers the plain fill's pixels and no others: inside, each
// takes the shade's tile bit at its place on the raster, over a full canvas
// as over an empty one.
TEST(GirlAtDeskPen, AShadedFillIsThePlainFillInTheShadesPattern) {
    const Path blob = ellipse(15.5, 14, 11, 8) + Path{{30, 30}, {20, 30}};
    Canvas plain;
    fill(plain.r, blob, true);
    for (const int32_t level : {3, 8, 13}) {
        const Shade shade = Shade::dither(level);
        for (const bool ground : {false, true}) {
            Canvas c;
            if (ground) c.r.invert_buffer();
            fill(c.r, blob, shade);
            for (int32_t y = 0; y < kSize; ++y)
                for (int32_t x = 0; x < kSize; ++x) {
                    const bool want = plain.r.get_pixel(x, y) ? shade.lit(x, y) : ground;
                    ASSERT_EQ(c.r.get_pixel(x, y), want) << "level " << level << " at (" << x << ", " << y << ")";
                }
        }
    }
    EXPECT_GT(plain.ink(), 200);
}

}  // namespace

}  // namespace quorrel
