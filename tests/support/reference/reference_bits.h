// The packed layout as the reference reads it, written here rather than taken
// from the product's packed_layout.h, so that a fault there cannot pass on
// both roads: pixel (x, y) of a raster `width` wide is bit y * width + x,
// in byte i / 8 at bit 7 - i % 8.
#pragma once

#include <cstdint>

namespace quorrel {

namespace reference_bits {

inline int64_t index(int64_t x, int64_t y, int64_t width) { return y * width + x; }
inline bool get(const uint8_t* bits, int64_t i) { return (bits[i / 8] >> (7 - i % 8)) & 1; }
inline void set(uint8_t* bits, int64_t i, bool on) {
    const auto mask = static_cast<uint8_t>(1u << (7 - i % 8));
    bits[i / 8] = static_cast<uint8_t>(on ? bits[i / 8] | mask : bits[i / 8] & ~mask);
}

}  // namespace reference_bits

}  // namespace quorrel
