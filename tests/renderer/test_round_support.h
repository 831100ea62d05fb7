// Shared helpers for the round-shape tests: whole-raster art tables, offsets
// from a centre, quarter tables mirrored four ways, and a raster fenced by
// canary bytes for arguments far outside the drawable range.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <quorrel/renderer/low_level_renderer.h>
#include "tests/support/raster_art.h"
#include <quorrel/renderer/packed_layout.h>

namespace quorrel {

using Art = std::vector<std::string_view>;
using Offsets = std::set<Pixel>;

// The whole raster must read as `rows` (used where fixtures sit in a table).
inline ::testing::AssertionResult RasterIs(const TestRaster& t, const Art& rows) {
    std::string expected;
    for (auto row : rows) expected.append(row).append("\n");
    const std::string actual = t.art();
    if (actual == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\n" << side_by_side(expected, actual);
}

// The pixels a drawing sets, as offsets from (kCentre, kCentre) on a raster
// wide enough for every shape with a radius up to kCentre - 1.
constexpr int32_t kCentre = 64;
template <typename Draw>
Offsets drawn_offsets(Draw draw) {
    TestRaster t(2 * kCentre + 1, 2 * kCentre + 1);
    draw(t.r, kCentre, kCentre);
    Offsets out;
    for (auto [x, y] : t.on_pixels()) out.insert({x - kCentre, y - kCentre});
    return out;
}

// A quarter listed with dx >= 0 and dy >= 0, together with its three mirrors.
inline Offsets mirrored(const std::vector<Pixel>& quarter) {
    Offsets out;
    for (auto [x, y] : quarter)
        for (int32_t sx : {1, -1})
            for (int32_t sy : {1, -1}) out.insert({sx * x, sy * y});
    return out;
}

inline Offsets united(const Offsets& a, const Offsets& b) {
    Offsets out = a;
    out.insert(b.begin(), b.end());
    return out;
}

inline bool is_subset(const Offsets& part, const Offsets& whole) {
    for (const auto& p : part)
        if (!whole.count(p)) return false;
    return true;
}

// A 13 x 7 raster (91 pixels in 12 bytes, so the last byte has 5 spare bits)
// between two runs of canary bytes. fenced() is true while no byte outside
// the raster and no spare bit of its last byte has changed.
struct FencedRaster {
    static constexpr int32_t kWidth = 13;
    static constexpr int32_t kHeight = 7;
    static constexpr std::size_t kFence = 64;
    static constexpr std::size_t kBytes = 12;
    static constexpr uint8_t kCanary = 0xA5;

    explicit FencedRaster(uint8_t fill)
        : block(2 * kFence + kBytes, kCanary), r(block.data() + kFence, kWidth, kHeight) {
        for (std::size_t i = 0; i < kBytes; ++i) block[kFence + i] = fill;
        spare = static_cast<uint8_t>(fill & 0x07);
    }
    FencedRaster(const FencedRaster&) = delete;
    FencedRaster& operator=(const FencedRaster&) = delete;

    bool fenced() const {
        for (std::size_t i = 0; i < kFence; ++i)
            if (block[i] != kCanary || block[kFence + kBytes + i] != kCanary) return false;
        return (block[kFence + kBytes - 1] & 0x07) == spare;
    }
    int64_t count(bool value) const {
        int64_t n = 0;
        for (int32_t i = 0; i < kWidth * kHeight; ++i) n += packed::get_bit(block.data() + kFence, i) == value;
        return n;
    }

    std::vector<uint8_t> block;
    LowLevelRenderer r;
    uint8_t spare;
};

}  // namespace quorrel
