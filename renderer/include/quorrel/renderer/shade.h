// Shades: 8 x 8 fill patterns for a 1-bit panel, anchored to the raster.
//
// A shade's tile repeats over the whole raster: pixel (x, y) takes tile bit
// rows[y & 7] >> (7 - (x & 7)), whatever shape is being filled, so shapes
// filled with one shade side by side tile seamlessly. Tile 1 pixels are set;
// tile 0 pixels are cleared (opaque) or left alone (transparent).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace quorrel {

enum class ShadeMode : uint8_t {
    opaque,       // tile 0 pixels are cleared
    transparent,  // tile 0 pixels are left as they are
};

struct Shade {
    std::array<uint8_t, 8> rows{};  // row y & 7; the most significant bit is column x & 7 == 0
    ShadeMode mode = ShadeMode::opaque;

    constexpr bool lit(int64_t x, int64_t y) const {
        return ((rows[static_cast<std::size_t>(y & 7)] >> (7 - (x & 7))) & 1) != 0;
    }
    constexpr bool operator==(const Shade&) const = default;

    // Ordered dither of `level` sixteenths (clamped to 0..16): a pixel is lit
    // when its entry of the 4 x 4 Bayer matrix is below `level`, so level k
    // lights exactly 4k of the tile's 64 pixels and every level contains the
    // one below it. Level 0 lights nothing, 8 is a checkerboard, 16 is solid.
    static constexpr Shade dither(int32_t level, ShadeMode mode = ShadeMode::opaque) {
        constexpr uint8_t bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
        const int32_t k = level < 0 ? 0 : level > 16 ? 16 : level;
        Shade s{{}, mode};
        for (int y = 0; y < 8; ++y) {
            unsigned row = 0;
            for (int x = 0; x < 8; ++x)
                if (bayer[y & 3][x & 3] < k) row |= 0x80u >> x;
            s.rows[static_cast<std::size_t>(y)] = static_cast<uint8_t>(row);
        }
        return s;
    }
    // One-pixel hatches, 8 pixels apart.
    static constexpr Shade horizontal_hatch(ShadeMode mode = ShadeMode::opaque) {  // rows y & 7 == 0
        return {{0xFF, 0, 0, 0, 0, 0, 0, 0}, mode};
    }
    static constexpr Shade vertical_hatch(ShadeMode mode = ShadeMode::opaque) {  // columns x & 7 == 0
        return {{0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80}, mode};
    }
    static constexpr Shade diagonal_hatch(ShadeMode mode = ShadeMode::opaque) {  // '/': (x + y) & 7 == 7
        return {{0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}, mode};
    }
    static constexpr Shade back_diagonal_hatch(ShadeMode mode = ShadeMode::opaque) {  // '\': x & 7 == y & 7
        return {{0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}, mode};
    }
    static constexpr Shade cross_hatch(ShadeMode mode = ShadeMode::opaque) {  // horizontal and vertical
        return {{0xFF, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80}, mode};
    }
    static constexpr Shade diagonal_cross_hatch(ShadeMode mode = ShadeMode::opaque) {  // '/' and '\'
        return {{0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81}, mode};
    }
};

}  // namespace quorrel
