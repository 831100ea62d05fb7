// Internal: bit-level writers for the fast paths. Rows are unpadded, so any
// horizontal run of pixels, and any run of whole rows, is one contiguous range
// of bit indices; these write such ranges a byte at a time.
#pragma once

#include <cstdint>
#include <cstring>

namespace quorrel_detail {

// Sets (color) or clears bits first..last inclusive, first <= last, both
// inside the block: the partial end bytes masked, the bytes between by memset.
inline void fill_bits(uint8_t* buffer, int64_t first, int64_t last, bool color) {
    const int64_t b0 = first >> 3;
    const int64_t b1 = last >> 3;
    uint8_t m0 = static_cast<uint8_t>(0xFFu >> (first & 7));
    const auto m1 = static_cast<uint8_t>(0xFFu << (7 - (last & 7)));
    if (b0 == b1) m0 &= m1;
    if (color)
        buffer[b0] |= m0;
    else
        buffer[b0] &= static_cast<uint8_t>(~m0);
    if (b0 == b1) return;
    if (b1 - b0 > 1) std::memset(buffer + b0 + 1, color ? 0xFF : 0x00, static_cast<std::size_t>(b1 - b0 - 1));
    if (color)
        buffer[b1] |= m1;
    else
        buffer[b1] &= static_cast<uint8_t>(~m1);
}

// Sets or clears bit i, no test: the caller has proved it inside the
// raster and the clip rectangle.
inline void put_bit(uint8_t* buffer, int64_t i, bool color) {
    const auto mask = static_cast<uint8_t>(0x80u >> (i & 7));
    if (color)
        buffer[i >> 3] |= mask;
    else
        buffer[i >> 3] &= static_cast<uint8_t>(~mask);
}

// Bits s .. s + n - 1 (1 <= n <= 8) of `src`, MSB first, returned in the top
// n bits of the byte. Reads only the bytes holding those bits, so a run that
// ends in the last byte of a bitmap never reads past it.
inline uint8_t read_bits(const uint8_t* src, int64_t s, int n) {
    const int sh = static_cast<int>(s & 7);
    const uint8_t* p = src + (s >> 3);
    unsigned v = static_cast<unsigned>(p[0]) << sh;
    if (sh + n > 8) v |= static_cast<unsigned>(p[1]) >> (8 - sh);
    return static_cast<uint8_t>(v & (0xFFu << (8 - n)));
}

// Transparent run copy: n >= 1 source bits from bit s of `src` onto the n
// raster bits from bit d of `dst`. A source bit is lit when it differs from
// `invert`; lit bits are set (color) or cleared, unlit bits left alone. Each
// destination byte is touched once, with 8 gathered source bits at most.
inline void blit_bits(uint8_t* dst, int64_t d, const uint8_t* src, int64_t s, int64_t n, bool invert, bool color) {
    const uint8_t flip = invert ? 0xFF : 0x00;
    auto apply = [&](int64_t byte, uint8_t lit) {
        if (color)
            dst[byte] |= lit;
        else
            dst[byte] &= static_cast<uint8_t>(~lit);
    };
    // Head: up to the first byte boundary of the destination.
    const int head_offset = static_cast<int>(d & 7);
    if (head_offset != 0) {
        const int k = static_cast<int>(n < 8 - head_offset ? n : 8 - head_offset);
        const auto keep = static_cast<uint8_t>(0xFFu << (8 - k));
        const auto lit = static_cast<uint8_t>((read_bits(src, s, k) ^ flip) & keep);
        apply(d >> 3, static_cast<uint8_t>(lit >> head_offset));
        d += k;
        s += k;
        n -= k;
    }
    // Whole destination bytes; with the source on a byte boundary too they
    // are plain byte operations.
    int64_t byte = d >> 3;
    if ((s & 7) == 0) {
        const uint8_t* p = src + (s >> 3);
        for (; n >= 8; n -= 8, s += 8) apply(byte++, static_cast<uint8_t>(*p++ ^ flip));
    } else {
        for (; n >= 8; n -= 8, s += 8) apply(byte++, static_cast<uint8_t>(read_bits(src, s, 8) ^ flip));
    }
    // Tail: the last partial byte.
    if (n > 0) {
        const int k = static_cast<int>(n);
        const auto keep = static_cast<uint8_t>(0xFFu << (8 - k));
        apply(byte, static_cast<uint8_t>((read_bits(src, s, k) ^ flip) & keep));
    }
}

}  // namespace quorrel_detail
