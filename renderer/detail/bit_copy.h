// Internal: copying runs of packed bits between blocks at any bit offsets,
// for the raster operations.
#pragma once

#include <cstdint>
#include <cstring>

#include "renderer/detail/spans.h"

namespace quorrel {

namespace detail {

enum class BitCopy : uint8_t { opaque, transparent, inverted };

// n >= 1 bits from bit s of `src` onto the n bits from bit d of `dst`:
// opaque and inverted replace them (inverted with the complement), and
// transparent sets the target bits whose source bit is 1. Reads and writes
// only bytes that hold bits of the two runs. Whole target bytes go 8 at a
// time; with both runs on the same bit of their bytes an opaque middle is
// one memcpy.
inline void copy_bits(uint8_t* dst, int64_t d, const uint8_t* src, int64_t s, int64_t n, BitCopy mode) {
    const uint8_t flip = mode == BitCopy::inverted ? 0xFF : 0x00;
    auto apply = [&](int64_t byte, uint8_t bits, uint8_t mask) {
        bits = static_cast<uint8_t>(bits ^ flip);
        if (mode == BitCopy::transparent)
            dst[byte] = static_cast<uint8_t>(dst[byte] | (bits & mask));
        else
            dst[byte] = static_cast<uint8_t>((dst[byte] & ~mask) | (bits & mask));
    };
    const int head = static_cast<int>(d & 7);
    if (head != 0) {
        const int k = static_cast<int>(n < 8 - head ? n : 8 - head);
        const auto mask = static_cast<uint8_t>((0xFF00u >> k) & 0xFFu);
        apply(d >> 3, static_cast<uint8_t>(read_bits(src, s, k) >> head), static_cast<uint8_t>(mask >> head));
        d += k;
        s += k;
        n -= k;
    }
    uint8_t* out = dst + (d >> 3);
    if ((s & 7) == 0 && mode == BitCopy::opaque) {
        const int64_t bytes = n >> 3;
        std::memcpy(out, src + (s >> 3), static_cast<std::size_t>(bytes));
        out += bytes;
        s += bytes * 8;
        n -= bytes * 8;
    }
    // 64 target bits from the 8 or 9 source bytes that hold them.
    const int sh = static_cast<int>(s & 7);
    for (; n >= 64; n -= 64, s += 64, out += 8) {
        const uint8_t* p = src + (s >> 3);
        uint64_t v = load_word(p);
        if (sh != 0) v = (v << sh) | (p[8] >> (8 - sh));
        if (mode == BitCopy::inverted) v = ~v;
        if (mode == BitCopy::transparent) v |= load_word(out);
        store_word(out, v);
    }
    for (; n >= 8; n -= 8, s += 8) apply(out++ - dst, read_bits(src, s, 8), 0xFF);
    if (n > 0) {
        const int k = static_cast<int>(n);
        apply(out - dst, read_bits(src, s, k), static_cast<uint8_t>((0xFF00u >> k) & 0xFFu));
    }
}

}  // namespace detail

}  // namespace quorrel
