// Bitmap blitting: packed unaligned rows, transparency, invert and the text
// colour, edges and the clip rectangle.
//
// Every bitmap lives in a vector of exactly (w * h + 7) / 8 bytes, so a read
// past its end is caught by AddressSanitizer.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include <quorrel/renderer/low_level_renderer.h>
#include "tests/support/raster_art.h"
#include "tests/support/shape_properties.h"

namespace quorrel {

namespace {

struct BlitCase {
    const char* name;
    std::vector<uint8_t> bits;
    int32_t x, y, w, h;
    bool invert;
    std::initializer_list<std::string_view> art;  // window at (0, 0); the rest stays off
};

TEST(Bitmap, LightsExactlyTheChosenBits) {
    const BlitCase cases[] = {
        {"8x2, one byte per row",
         {0xA5, 0x0F},
         0,
         0,
         8,
         2,
         false,
         // clang-format off
         {"#.#..#.#",
          "....####"}},
        // clang-format on
        {"3x2, rows share a byte",
         {0xAC},
         0,
         0,
         3,
         2,
         false,
         // clang-format off
         {"#.#",
          ".##"}},
        // clang-format on
        {"3x2 inverted lights the clear bits",
         {0xAC},
         0,
         0,
         3,
         2,
         true,
         // clang-format off
         {".#.",
          "#.."}},
        // clang-format on
        {"bits past the last pixel are ignored",
         {0xAF},
         0,
         0,
         3,
         2,
         false,
         // clang-format off
         {"#.#",
          ".##"}},
        // clang-format on
        {"...also when inverted",
         {0xAF},
         0,
         0,
         3,
         2,
         true,
         // clang-format off
         {".#.",
          "#.."}},
        // clang-format on
        {"5x3 at (1, 1), rows straddle bytes",
         {0xF8, 0x4C},
         1,
         1,
         5,
         3,
         false,
         // clang-format off
         {"......",
          ".#####",
          ".....#",
          "...##."}},
        // clang-format on
        {"7x3, a row crossing three bytes",
         {0x81, 0x02, 0x04},
         0,
         0,
         7,
         3,
         false,
         // clang-format off
         {"#......",
          "#......",
          "#......"}},
        // clang-format on
        {"off the left edge", {0xFF}, -2, 0, 8, 1, false, {"######.........."}},
        {"off the bottom-right corner",
         {0xFF, 0xFF},
         12,
         7,
         8,
         2,
         false,
         // clang-format off
         {"................",
          "................",
          "................",
          "................",
          "................",
          "................",
          "................",
          "............####"}},
        // clang-format on
        {"wholly off the raster", {0xFF}, -8, 0, 8, 1, false, {}},
        {"all clear bits draw nothing", {0x00, 0x00}, 0, 0, 8, 2, false, {}},
        {"all set bits inverted draw nothing", {0xFF, 0xFF}, 0, 0, 8, 2, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.bits.size(), (std::size_t(c.w) * std::size_t(c.h) + 7) / 8);
        TestRaster t(16, 8);
        t.r.draw_bitmap(c.bits.data(), c.x, c.y, c.w, c.h, c.invert);
        EXPECT_ART(t, 0, 0, c.art);
    }
}

struct ColorCase {
    bool invert;
    bool text_color;
    std::initializer_list<std::string_view> art;  // starting rows: "........" and "########"
};

// Bitmap bits 1100 1010 over a target whose first row is off and second on:
// only lit pixels change, and they take the text colour.
TEST(Bitmap, WritesLitPixelsInTheTextColourOnly) {
    const ColorCase cases[] = {
        // clang-format off
        {false, true, {"##..#.#.", "########"}},
        {false, false, {"........", "..##.#.#"}},
        {true, true, {"..##.#.#", "########"}},
        {true, false, {"........", "##..#.#."}},
        // clang-format on
    };
    const std::vector<uint8_t> bits = {0xCA, 0xCA};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "invert " << c.invert << ", text colour " << c.text_color);
        TestRaster t(8, 2, 0x00);
        t.bytes[1] = 0xFF;
        t.r.set_text_color(c.text_color);
        t.r.draw_bitmap(bits.data(), 0, 0, 8, 2, c.invert);
        EXPECT_ART(t, 0, 0, c.art);
    }
}

TEST(Bitmap, ColourFalseClearsTheLitPixels) {
    const std::vector<uint8_t> bits = {0xF0};
    for (bool invert : {false, true}) {
        TestRaster t(16, 8, 0xFF);
        t.r.set_text_color(false);
        t.r.draw_bitmap(bits.data(), 0, 0, 8, 1, invert);
        EXPECT_ART(t, 0, 0, {invert ? "####....########" : "....############"}, true);
    }
}

// A null pointer would fault on the first read, so these prove that an empty
// size reads no byte at all.
TEST(Bitmap, EmptySizeReadsAndDrawsNothing) {
    const std::pair<int32_t, int32_t> sizes[] = {{0, 8}, {8, 0}, {8, -1}, {-3, 2}, {-3, -3}, {0, 0}};
    for (auto [w, h] : sizes) {
        for (bool invert : {false, true}) {
            TestRaster t(16, 8);
            t.r.draw_bitmap(nullptr, 0, 0, w, h, invert);
            EXPECT_EQ(t.count_on(), 0) << w << " x " << h;
        }
    }
}

TEST(Bitmap, WholeRasterBitmapCopiesItsBytes) {
    std::vector<uint8_t> bits(16);
    uint32_t seed = 12345;
    for (auto& b : bits) b = uint8_t((seed = seed * 1103515245u + 12345u) >> 16);
    for (bool invert : {false, true}) {
        TestRaster t(16, 8);
        t.r.draw_bitmap(bits.data(), 0, 0, 16, 8, invert);
        for (std::size_t i = 0; i < bits.size(); ++i)
            EXPECT_EQ(t.bytes[i], invert ? uint8_t(~bits[i]) : bits[i]) << "byte " << i << ", invert " << invert;
    }
}

// A whole-raster bitmap on a byte boundary is blended in steps of several
// bytes with single bytes after them: lengths on either side of each step,
// both text colours and both polarities, over a raster of mixed content.
TEST(Bitmap, AlignedBlendKeepsEveryByteAcrossItsSteps) {
    for (int32_t bytes : {1, 7, 8, 15, 16, 17, 31, 48, 63, 64, 65, 79, 80, 127, 128, 129, 200}) {
        std::vector<uint8_t> bits(static_cast<std::size_t>(bytes));
        uint32_t seed = 777u + static_cast<uint32_t>(bytes);
        for (auto& b : bits) b = uint8_t((seed = seed * 1103515245u + 12345u) >> 16);
        for (bool color : {false, true})
            for (bool invert : {false, true}) {
                TestRaster t(8, bytes);
                for (std::size_t i = 0; i < t.bytes.size(); ++i) t.bytes[i] = uint8_t(0x3C ^ (i * 37));
                const std::vector<uint8_t> before = t.bytes;
                t.r.set_text_color(color);
                t.r.draw_bitmap(bits.data(), 0, 0, 8, bytes, invert);
                for (std::size_t i = 0; i < bits.size(); ++i) {
                    const auto lit = uint8_t(invert ? ~bits[i] : bits[i]);
                    const auto want = uint8_t(color ? before[i] | lit : before[i] & ~lit);
                    ASSERT_EQ(t.bytes[i], want)
                        << bytes << " bytes, byte " << i << ", colour " << color << ", invert " << invert;
                }
            }
    }
}

TEST(Bitmap, ClipLetsThroughOnlyItsRectangle) {
    const std::vector<uint8_t> bits = {0xFF};
    TestRaster t(16, 8);
    t.r.set_clip_rect(1, 0, 2, 1);
    t.r.draw_bitmap(bits.data(), 0, 0, 8, 1, false);
    EXPECT_ART(t, 0, 0, {".##....."});
}

// A 13 x 5 glyph-like picture (rows unaligned) used for the shape properties.
const std::vector<uint8_t> kSample = {0x7F, 0xE0, 0x21, 0x99, 0xCC, 0x87, 0xE1, 0x3C, 0x1E};

Shape sample_at(int32_t x, int32_t y, bool invert) {
    return [=](LowLevelRenderer& r, int32_t dx, int32_t dy, bool color) {
        r.set_text_color(color);
        r.draw_bitmap(kSample.data(), x + dx, y + dy, 13, 5, invert);
    };
}

TEST(Bitmap, KeepsTheShapeProperties) {
    const ClipRect clips[] = {{2, 1, 5, 3}, {-4, -4, 9, 9}, {10, 3, 40, 40}, {0, 0, 0, 5}, {3, 2, -1, 4}};
    for (bool invert : {false, true}) {
        SCOPED_TRACE(testing::Message() << "invert " << invert);
        for (const auto& clip : clips) EXPECT_TRUE(ClipEqualsMask(16, 8, clip, sample_at(1, 2, invert)));
        EXPECT_TRUE(MatchesWindowOfLargerRaster(10, 4, 6, 5, sample_at(-3, -2, invert)));
        EXPECT_TRUE(ColorFalseIsComplement(16, 8, sample_at(2, 1, invert)));
    }
}

}  // namespace

}  // namespace quorrel
