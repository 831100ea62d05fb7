// Helpers shared by the line, rectangle and polygon tests: exact pixel-set
// comparisons, pixel art as expectations, seeded random shapes and a raster
// fenced by canary bytes.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <quorrel/renderer/low_level_renderer.h>
#include "tests/support/raster_art.h"
#include <quorrel/renderer/packed_layout.h>

namespace quorrel {

namespace straight {

// The '#' pixels of art whose top-left character sits at (x0, y0).
inline std::vector<Pixel> art_pixels(int32_t x0, int32_t y0, const std::vector<std::string_view>& rows) {
    std::vector<Pixel> out;
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x)
            if (rows[y][x] == '#') out.emplace_back(x0 + static_cast<int32_t>(x), y0 + static_cast<int32_t>(y));
    return out;
}

// The raster's on pixels must be exactly `expected`; on failure both sets are
// shown as art over the box that holds them.
inline ::testing::AssertionResult SetsExactly(const TestRaster& raster, std::vector<Pixel> expected) {
    auto by_row = [](Pixel a, Pixel b) { return std::pair{a.second, a.first} < std::pair{b.second, b.first}; };
    std::sort(expected.begin(), expected.end(), by_row);
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
    const std::vector<Pixel> actual = raster.on_pixels();
    if (actual == expected) return ::testing::AssertionSuccess();
    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool first = true;
    for (const auto& list : {expected, actual})
        for (auto [x, y] : list) {
            x0 = first ? x : std::min(x0, x), x1 = first ? x : std::max(x1, x);
            y0 = first ? y : std::min(y0, y), y1 = first ? y : std::max(y1, y);
            first = false;
        }
    TestRaster want(raster.width, raster.height);
    for (auto [x, y] : expected) want.r.set_pixel(x, y, true);
    const int32_t w = x1 - x0 + 1, h = y1 - y0 + 1;
    return ::testing::AssertionFailure() << "pixels differ in the window at (" << x0 << ", " << y0 << "):\n"
                                         << side_by_side(want.art(x0, y0, w, h), raster.art(x0, y0, w, h));
}

// Seeded draws; the seed and the case number go into every failure message.
struct Random {
    explicit Random(uint32_t seed) : gen(seed) {}
    int32_t in(int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(gen); }
    Vertex vertex(int32_t lo, int32_t hi) { return {in(lo, hi), in(lo, hi)}; }
    ClipRect clip(int32_t lo, int32_t hi) { return {in(lo, hi), in(lo, hi), in(-2, hi - lo), in(-2, hi - lo)}; }
    std::mt19937 gen;
};

inline std::string describe(const std::vector<Vertex>& points) {
    std::ostringstream out;
    for (auto [x, y] : points) out << " (" << x << ", " << y << ")";
    return out.str();
}

// A small raster in the middle of a block whose other bytes are canaries, so
// a write outside the raster's own bytes shows even where the sanitizer
// would not see it.
struct GuardedRaster {
    static constexpr std::size_t guard = 64;
    static constexpr uint8_t canary = 0xA5;
    GuardedRaster(int32_t w, int32_t h, uint8_t fill = 0x00)
        : width(w),
          height(h),
          block(guard + (static_cast<std::size_t>(w) * static_cast<std::size_t>(h) + 7) / 8 + guard, canary),
          r(block.data() + guard, w, h) {
        std::fill(block.begin() + guard, block.end() - guard, fill);
    }
    GuardedRaster(const GuardedRaster&) = delete;
    GuardedRaster& operator=(const GuardedRaster&) = delete;

    bool guards_intact() const {
        auto is_canary = [](uint8_t b) { return b == canary; };
        return std::all_of(block.begin(), block.begin() + guard, is_canary) &&
               std::all_of(block.end() - guard, block.end(), is_canary);
    }
    bool get(int32_t x, int32_t y) const {
        return packed::get_bit(block.data() + guard, packed::bit_index(x, y, width));
    }
    std::vector<Pixel> pixels_equal_to(bool value) const {  // row-major order
        std::vector<Pixel> out;
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x)
                if (get(x, y) == value) out.emplace_back(x, y);
        return out;
    }

    int32_t width;
    int32_t height;
    std::vector<uint8_t> block;
    LowLevelRenderer r;
};

}  // namespace straight

}  // namespace quorrel
