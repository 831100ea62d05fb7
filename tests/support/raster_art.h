// Test support: a raster with its renderer, and comparisons drawn as pixel art.
//
// Art is rows of '#' (on) and '.' (off). A failing comparison prints the
// expected and the actual rows side by side, with the differing rows marked.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <quorrel/renderer/low_level_renderer.h>

namespace quorrel {

using Pixel = std::pair<int32_t, int32_t>;

// A raster that owns its bytes; every byte starts as `fill`. Not copyable,
// since the renderer points into the bytes.
struct TestRaster {
    TestRaster(int32_t w, int32_t h, uint8_t fill = 0x00);
    TestRaster(const TestRaster&) = delete;
    TestRaster& operator=(const TestRaster&) = delete;

    bool get(int64_t x, int64_t y) const;
    // Rows y0 .. y0 + h - 1, columns x0 .. x0 + w - 1; outside the raster shows ' '.
    std::string art(int32_t x0, int32_t y0, int32_t w, int32_t h) const;
    std::string art() const { return art(0, 0, width, height); }
    std::vector<Pixel> pixels_equal_to(bool value) const;  // row-major order
    std::vector<Pixel> on_pixels() const { return pixels_equal_to(true); }
    int64_t count_on() const;

    int32_t width;
    int32_t height;
    std::vector<uint8_t> bytes;
    LowLevelRenderer r;
};

// The window at (x0, y0) sized by `rows` must read as `rows`, and every pixel
// outside the window must be `outside` (off by default).
::testing::AssertionResult ArtMatches(const TestRaster& raster, int32_t x0, int32_t y0,
                                      std::initializer_list<std::string_view> rows, bool outside = false);
#define EXPECT_ART(raster, x0, y0, ...) EXPECT_TRUE(ArtMatches(raster, x0, y0, __VA_ARGS__))

// Two rasters of one size must hold the same bytes; prints both as art on failure.
::testing::AssertionResult RastersEqual(const TestRaster& expected, const TestRaster& actual);

// Side-by-side text of two equally sized arts (rows separated by '\n').
std::string side_by_side(const std::string& expected, const std::string& actual);

}  // namespace quorrel
