// The packed 1-bit raster layout, written once: every reader and writer of
// raster bits outside the renderer's fast paths goes through these.
//
// Pixel (x, y) of a raster `width` pixels wide has bit index i = y * width + x;
// it lives in byte i / 8 at bit 7 - (i % 8), so the first pixel of a byte is
// its most significant bit. Rows are not padded. Indices are 64-bit so that no
// product of two int32 sizes overflows.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quorrel {

namespace packed {

constexpr int64_t bit_index(int64_t x, int64_t y, int64_t width) { return y * width + x; }
constexpr std::size_t byte_of(int64_t i) { return static_cast<std::size_t>(i >> 3); }
constexpr uint8_t mask_of(int64_t i) { return static_cast<uint8_t>(0x80u >> (i & 7)); }

// Bytes of a width x height raster; 0 unless both sizes are positive (two
// negative sizes have a positive product but no pixels).
constexpr int64_t byte_count(int64_t width, int64_t height) {
    return width > 0 && height > 0 ? (width * height + 7) / 8 : 0;
}

// Bit i of a packed block. The caller keeps i inside the block.
constexpr bool get_bit(const uint8_t* bits, int64_t i) { return (bits[byte_of(i)] & mask_of(i)) != 0; }
constexpr void set_bit(uint8_t* bits, int64_t i, bool on) {
    if (on)
        bits[byte_of(i)] = static_cast<uint8_t>(bits[byte_of(i)] | mask_of(i));
    else
        bits[byte_of(i)] = static_cast<uint8_t>(bits[byte_of(i)] & ~mask_of(i));
}

// Pixel (x, y) of a width x height raster; false outside it.
constexpr bool get_pixel(const uint8_t* bits, int32_t width, int32_t height, int64_t x, int64_t y) {
    if (x < 0 || y < 0 || x >= width || y >= height) return false;
    return get_bit(bits, bit_index(x, y, width));
}

}  // namespace packed

}  // namespace quorrel
