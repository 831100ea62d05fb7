// The raster state: construction, the byte layout, clipping, whole-raster ops.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include <quorrel/fonts/fonts.h>
#include <quorrel/renderer/low_level_renderer.h>
#include "tests/support/raster_art.h"

namespace quorrel {

namespace {

// Checks the state a renderer keeps and the bytes it writes for single pixels, clipped pixels and
// whole-raster operations. Many tests compare the entire buffer and not just the byte of interest,
// so a stray write elsewhere also fails. Plain vectors replace TestRaster where bytes beyond the
// raster, or a raster without pixels, have to be watched. Each test builds its own renderer, so no
// clip, font or colour carries over.
TEST(Raster, StartsWithDefaultState) {
    TestRaster t(400, 300);
    EXPECT_EQ(t.r.get_width(), 400);
    EXPECT_EQ(t.r.get_height(), 300);
    EXPECT_EQ(&t.r.get_font(), &font_acme_5_outlines);
    EXPECT_TRUE(t.r.get_text_color());
    EXPECT_FALSE(t.r.is_clipping_enabled());
    EXPECT_EQ(t.r.get_clip_rect(), (ClipRect{0, 0, 400, 300}));
}

// The expected byte is (y * 400 + x) / 8 and the remainder picks the bit, counted from the most
// significant. For (5, 2) the index is 805, which gives byte 100 and remainder 5, hence 0x80 >> 5
// = 0x04.
struct ByteCase {
    int32_t x, y;
    std::size_t byte;
    uint8_t value;
};

TEST(Raster, SetPixelFollowsThePackedLayout) {
    const ByteCase cases[] = {
        {0, 0, 0, 0x80}, {7, 0, 0, 0x01}, {8, 0, 1, 0x80}, {0, 1, 50, 0x80}, {5, 2, 100, 0x04}, {399, 299, 14999, 0x01},
    };
    for (const auto& c : cases) {
        TestRaster t(400, 300);
        t.r.set_pixel(c.x, c.y, true);
        std::vector<uint8_t> expected(15000, 0);
        expected[c.byte] = c.value;
        EXPECT_EQ(t.bytes, expected) << "pixel (" << c.x << ", " << c.y << ")";
    }
}

TEST(Raster, SetPixelOutsideTheRasterWritesNothing) {
    // The coordinates must be checked before an index is formed. Rows are packed, so (400, 0)
    // would otherwise land on (0, 1), and (0, 300) on byte 15000, one past the end.
    const Pixel outside[] = {{-1, 0},  {400, 0},     {0, -1},        {0, 300},
                             {-5, -5}, {1000, 1000}, {INT32_MIN, 0}, {INT32_MAX, INT32_MAX}};
    TestRaster t(400, 300);
    for (auto [x, y] : outside) t.r.set_pixel(x, y, true);
    EXPECT_EQ(t.count_on(), 0);
}

TEST(Raster, ColorFalseClearsOneBit) {
    TestRaster t(400, 300, 0xFF);
    t.r.set_pixel(9, 0, false);
    std::vector<uint8_t> expected(15000, 0xFF);
    // Pixel 9 is the second bit of byte 1, so clearing 0x40 from 0xFF leaves 0xBF.
    expected[1] = 0xBF;
    EXPECT_EQ(t.bytes, expected);
}

TEST(Raster, RowsHaveNoPaddingOnOddWidths) {
    TestRaster t(10, 3);
    ASSERT_EQ(t.bytes.size(), 4u);
    // Pixel (0, 1) has index 10, the third bit of byte 1; (9, 2) below has index 29, the sixth bit
    // of byte 3.
    t.r.set_pixel(0, 1, true);
    EXPECT_EQ(t.bytes[1], 0x20);
    t.r.set_pixel(9, 2, true);
    EXPECT_EQ(t.bytes[3], 0x04);
}

TEST(Raster, WholeRasterOpsCoverWholeBytesOnly) {
    // Thirty pixels take four bytes, with two spare bits in the last, and those are inverted and
    // cleared as well. The fifth byte is a guard that must keep its value.
    std::vector<uint8_t> block(5, 0x00);
    LowLevelRenderer r(block.data(), 10, 3);
    r.invert_buffer();
    EXPECT_EQ(block, (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0x00}));
    r.invert_buffer();
    EXPECT_EQ(block, (std::vector<uint8_t>(5, 0x00)));
    block.assign(5, 0xAA);
    r.clear_buffer();
    EXPECT_EQ(block, (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x00, 0xAA}));
}

// A negative width times a negative height is positive, but such a raster
// still has no pixels and so no bytes to touch.
TEST(Raster, EmptyRastersAreNeverWritten) {
    // The last pair has the product 2^31, which does not fit in int32_t.
    const std::pair<int32_t, int32_t> sizes[] = {{0, 3}, {3, 0}, {-10, 3}, {10, -3}, {-10, -3}, {INT32_MIN, -1}};
    for (auto [w, h] : sizes) {
        std::vector<uint8_t> block(8, 0x5A);
        LowLevelRenderer r(block.data(), w, h);
        r.clear_buffer();
        r.invert_buffer();
        r.set_pixel(0, 0, true);
        r.set_pixel(1, 1, false);
        EXPECT_EQ(block, std::vector<uint8_t>(8, 0x5A)) << w << " x " << h;
    }
}

TEST(Clip, RectangleIsHalfOpen) {
    TestRaster t(400, 300);
    t.r.set_clip_rect(10, 20, 5, 5);
    EXPECT_TRUE(t.r.is_clipping_enabled());
    for (auto [x, y] : {Pixel{10, 20}, Pixel{14, 20}, Pixel{14, 24}}) EXPECT_TRUE(t.r.is_point_in_clip_rect(x, y));
    for (auto [x, y] : {Pixel{9, 20}, Pixel{15, 20}, Pixel{10, 19}, Pixel{10, 25}})
        EXPECT_FALSE(t.r.is_point_in_clip_rect(x, y));
}

TEST(Clip, EmptyRectanglesBlockEveryWriteUntilReset) {
    const ClipRect empties[] = {{0, 0, 0, 0}, {5, 5, -1, 10}, {5, 5, 10, -1}, {0, 0, INT32_MIN, INT32_MIN}};
    for (const auto& c : empties) {
        TestRaster t(40, 30);
        t.r.set_clip_rect(c.x, c.y, c.w, c.h);
        for (int32_t y = 0; y < 30; ++y)
            for (int32_t x = 0; x < 40; ++x) t.r.set_pixel(x, y, true);
        EXPECT_EQ(t.count_on(), 0);
        // Drawing again after the reset shows that the clip alone held the writes back.
        t.r.reset_clip_rect();
        t.r.set_pixel(3, 3, true);
        EXPECT_EQ(t.count_on(), 1);
    }
}

TEST(Clip, RasterBoundsComeFirst) {
    TestRaster t(400, 300);
    t.r.set_clip_rect(-50, -50, 100, 100);
    // This point is inside the clip but off the raster; (50, 50) is on the raster but just past
    // the clip. Only (49, 49) passes both tests: index 19649, byte 2456, remainder 1.
    t.r.set_pixel(-1, -1, true);
    t.r.set_pixel(50, 50, true);
    EXPECT_EQ(t.count_on(), 0);
    t.r.set_pixel(49, 49, true);
    EXPECT_EQ(t.bytes[2456], 0x40);
    EXPECT_EQ(t.count_on(), 1);
}

// The far edges are exact: a rectangle reaching past INT32_MAX does not wrap.
TEST(Clip, HugeRectanglesDoNotWrap) {
    TestRaster t(40, 30);
    t.r.set_clip_rect(5, 5, INT32_MAX, INT32_MAX);
    EXPECT_TRUE(t.r.is_point_in_clip_rect(39, 29));
    EXPECT_TRUE(t.r.is_point_in_clip_rect(INT32_MAX, INT32_MAX));
    EXPECT_FALSE(t.r.is_point_in_clip_rect(4, 29));
    // The far edge is INT32_MIN + INT32_MAX = -1 and is excluded, so -2 is the last coordinate
    // inside.
    t.r.set_clip_rect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
    EXPECT_TRUE(t.r.is_point_in_clip_rect(-2, -2));
    EXPECT_FALSE(t.r.is_point_in_clip_rect(-1, 0));
}

TEST(Clip, WholeRasterOpsIgnoreIt) {
    TestRaster t(400, 300);
    t.r.set_clip_rect(3, 3, 1, 1);
    t.r.invert_buffer();
    EXPECT_EQ(t.bytes, std::vector<uint8_t>(15000, 0xFF));
    t.r.clear_buffer();
    EXPECT_EQ(t.bytes, std::vector<uint8_t>(15000, 0x00));
}

TEST(Clip, ResetRestoresTheWholeRaster) {
    TestRaster t(400, 300);
    t.r.set_clip_rect(-7, 9, 0, 12);
    t.r.reset_clip_rect();
    EXPECT_FALSE(t.r.is_clipping_enabled());
    EXPECT_EQ(t.r.get_clip_rect(), (ClipRect{0, 0, 400, 300}));
    // With clipping off, even a point outside the raster counts as inside, so a true result does
    // not mean that the pixel exists.
    EXPECT_TRUE(t.r.is_point_in_clip_rect(-7, 1000));
}

TEST(State, FontAndColourTouchNoPixel) {
    TestRaster t(40, 30, 0xA5);
    static const uint8_t my_font[96][6] = {};
    t.r.set_font(my_font);
    // Addresses are compared, so the renderer must refer to the caller's array and not to a copy;
    // the array has to outlive that use.
    EXPECT_EQ(&t.r.get_font(), &my_font);
    t.r.set_font(font_SUPERDIG);
    t.r.set_text_color(false);
    EXPECT_FALSE(t.r.get_text_color());
    EXPECT_EQ(t.bytes, std::vector<uint8_t>(t.bytes.size(), 0xA5));
}

}  // namespace

// get_pixel reads back exactly what set_pixel wrote, ignores the clip, and is
// false everywhere off the raster.
TEST(GetPixel, ReadsTheBitIgnoringTheClipAndIsFalseOffRaster) {
    uint8_t raster[(11 * 5 + 7) / 8] = {};
    LowLevelRenderer r(raster, 11, 5);
    r.set_pixel(0, 0, true);
    r.set_pixel(10, 4, true);
    r.set_pixel(7, 1, true);
    r.set_clip_rect(0, 0, 1, 1);
    // The scan goes one pixel beyond each side. Without a bounds check (-1, 5) would have index
    // 54, the same as the set pixel (10, 4), and would read as true.
    for (int32_t y = -1; y <= 5; ++y)
        for (int32_t x = -1; x <= 11; ++x) {
            const bool expected = (x == 0 && y == 0) || (x == 10 && y == 4) || (x == 7 && y == 1);
            EXPECT_EQ(r.get_pixel(x, y), expected) << x << "," << y;
        }
    for (const auto& [x, y] : {std::pair{INT32_MIN, 0}, {INT32_MAX, 0}, {0, INT32_MIN}, {0, INT32_MAX}})
        EXPECT_FALSE(r.get_pixel(x, y));
    // The product of the sizes is 12, yet the read must return before it touches the null buffer.
    LowLevelRenderer empty(nullptr, -3, -4);
    EXPECT_FALSE(empty.get_pixel(0, 0));
}

}  // namespace quorrel
