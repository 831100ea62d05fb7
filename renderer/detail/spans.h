// Internal: bit-level writers for the fast paths. Rows are unpadded, so any
// horizontal run of pixels, and any run of whole rows, is one contiguous range
// of bit indices; these write such ranges a byte at a time.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <algorithm>

#include "renderer/detail/checks.h"
#include "renderer/detail/writable_area.h"
#include "renderer/detail/portable.h"

namespace quorrel {

namespace detail {

// n bytes of v: short runs (the usual span) as word stores in line, long
// ones (all of them without fast paths) by memset.
inline void fill_bytes(uint8_t* p, int64_t n, uint8_t v) {
    if (!kFastPaths || n >= 64) {
        std::memset(p, v, static_cast<std::size_t>(n));
        return;
    }
    const uint64_t word = v ? ~uint64_t{0} : 0;
    for (; n >= 8; n -= 8, p += 8) std::memcpy(p, &word, 8);
    if (n >= 4) {
        std::memcpy(p, &word, 4);
        p += 4;
        n -= 4;
    }
    if (n >= 2) {
        std::memcpy(p, &word, 2);
        p += 2;
        n -= 2;
    }
    if (n >= 1) *p = v;
}

// Sets (color) or clears bits first..last inclusive, first <= last, both
// inside the block: the partial end bytes masked, the bytes between filled.
inline void fill_bits(uint8_t* buffer, int64_t first, int64_t last, bool color) {
    QUORREL_ASSERT(0 <= first && first <= last);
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
    fill_bytes(buffer + b0 + 1, b1 - b0 - 1, color ? 0xFF : 0x00);
    if (color)
        buffer[b1] |= m1;
    else
        buffer[b1] &= static_cast<uint8_t>(~m1);
}

// The 8 bytes from p as one word whose most significant bit is the first
// pixel of p[0], whatever the machine's byte order.
inline uint64_t load_word(const uint8_t* p) {
    uint64_t word;
    std::memcpy(&word, p, 8);
    return big_endian64(word);
}
inline void store_word(uint8_t* p, uint64_t word) {
    word = big_endian64(word);
    std::memcpy(p, &word, 8);
}

// Bits first..last inclusive (0 <= first <= last, last inside the block of
// `bytes` bytes). A run that fits in the 8 or 16 bytes from its first byte,
// when those bytes are all inside the block, is one or two masked word
// updates; the bits it does not cover are written back unchanged. Without
// fast paths every run is fill_bits.
inline void fill_run(uint8_t* buffer, int64_t bytes, int64_t first, int64_t last, bool color) {
    QUORREL_ASSERT(0 <= first && first <= last && (last >> 3) < bytes);
    const int64_t b0 = first >> 3;
    const int64_t end = last - (b0 << 3);
    if (kFastPaths && end < 64 && b0 + 8 <= bytes) {
        const uint64_t mask = (~uint64_t{0} >> (first & 7)) & (~uint64_t{0} << (63 - end));
        const uint64_t word = load_word(buffer + b0);
        store_word(buffer + b0, color ? word | mask : word & ~mask);
        return;
    }
    if (kFastPaths && end < 128 && b0 + 16 <= bytes) {
        const uint64_t ones = ~uint64_t{0};
        const uint64_t m0 = (ones >> (first & 7)) & (end < 64 ? ones << (63 - end) : ones);
        const uint64_t m1 = end < 64 ? 0 : ones << (127 - end);
        const uint64_t w0 = load_word(buffer + b0), w1 = load_word(buffer + b0 + 8);
        store_word(buffer + b0, color ? w0 | m0 : w0 & ~m0);
        store_word(buffer + b0 + 8, color ? w1 | m1 : w1 & ~m1);
        return;
    }
    fill_bits(buffer, first, last, color);
}

// fill_run for the short runs of lines: the one-word case in line, the rest
// out of line, so a loop of runs stays small.
[[gnu::noinline]] inline void fill_run_out_of_line(uint8_t* buffer, int64_t bytes, int64_t first, int64_t last,
                                                   bool color) {
    fill_run(buffer, bytes, first, last, color);
}
// The masks of the one-word case, already in memory order: bits from
// offset o to the end of the word, and from its start to offset e.
struct RunMasks {
    uint64_t from[8];
    uint64_t to[64];
};
constexpr uint64_t memory_order(uint64_t mask) { return big_endian64(mask); }
constexpr RunMasks make_run_masks() {
    RunMasks m{};
    for (int o = 0; o < 8; ++o) m.from[o] = memory_order(~uint64_t{0} >> o);
    for (int e = 0; e < 64; ++e) m.to[e] = memory_order(~uint64_t{0} << (63 - e));
    return m;
}
inline constexpr RunMasks kRunMasks = make_run_masks();

template <bool Color>
QUORREL_ALWAYS_INLINE inline void short_run(uint8_t* buffer, int64_t bytes, int64_t first, int64_t last) {
    QUORREL_ASSERT(0 <= first && first <= last && (last >> 3) < bytes);
    const int64_t b0 = first >> 3;
    const int64_t end = last - (b0 << 3);
    if (end < 64 && b0 + 8 <= bytes) [[likely]] {
        const uint64_t mask = kRunMasks.from[first & 7] & kRunMasks.to[end];
        uint64_t word;
        std::memcpy(&word, buffer + b0, 8);
        word = Color ? word | mask : word & ~mask;
        std::memcpy(buffer + b0, &word, 8);
        return;
    }
    fill_run_out_of_line(buffer, bytes, first, last, Color);
}

// Row y, already known to be writable, from xa to xb in either order, cut to
// the writable columns x0 .. x1 - 1: one contiguous bit range.
// `row` is the bit index y * width of the row's first pixel.
inline void fill_row(uint8_t* buffer, int64_t bytes, int64_t row, int64_t x0, int64_t x1, int64_t xa, int64_t xb,
                     bool color) {
    const int64_t lo = std::max(std::min(xa, xb), x0);
    const int64_t hi = std::min(std::max(xa, xb), x1 - 1);
    if (lo > hi) return;
    fill_run(buffer, bytes, row + lo, row + hi, color);
}

// Sets or clears bit i, no test: the caller has proved it inside the
// raster and the clip rectangle.
inline void put_bit(uint8_t* buffer, int64_t i, bool color) {
    QUORREL_ASSERT(i >= 0);
    const auto mask = static_cast<uint8_t>(0x80u >> (i & 7));
    if (color)
        buffer[i >> 3] |= mask;
    else
        buffer[i >> 3] &= static_cast<uint8_t>(~mask);
}

// The writer of a non-empty writable area of a raster whose block is `bytes`
// long. put() tests each point: one unsigned compare per axis. bit() and
// run() write without a test for walks that have proved their points inside;
// the checks build asserts that proof at every write.
struct AreaWriter {
    AreaWriter(uint8_t* buffer_, int64_t width_, int64_t bytes_, const WritableArea& v)
        : buffer(buffer_),
          width(width_),
          bytes(bytes_),
          x0(v.x0),
          y0(v.y0),
          nx(static_cast<uint64_t>(v.x1 - v.x0)),
          ny(static_cast<uint64_t>(v.y1 - v.y0)) {
        QUORREL_ASSERT(!v.empty());
    }
    bool contains(int64_t x, int64_t y) const {
        return static_cast<uint64_t>(x - x0) < nx && static_cast<uint64_t>(y - y0) < ny;
    }
    // Whether bit index i is a pixel of the area (for the checks).
    bool holds(int64_t i) const { return i >= 0 && contains(i % width, i / width); }
    void put(int64_t x, int64_t y, bool color) const {
        if (contains(x, y)) put_bit(buffer, y * width + x, color);
    }
    void bit(int64_t i, bool color) const {
        QUORREL_ASSERT(holds(i));
        put_bit(buffer, i, color);
    }
    // bit() and put() with the colour fixed, for loops that write many points.
    template <bool Color>
    void bit_as(int64_t i) const {
        QUORREL_ASSERT(holds(i));
        // A table read is one instruction where the shift takes three.
        static constexpr uint8_t kBit[8] = {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01};
        const uint8_t mask = kBit[i & 7];
        uint8_t& b = buffer[i >> 3];
        b = static_cast<uint8_t>(Color ? b | mask : b & ~mask);
    }
    template <bool Color>
    void put_as(int64_t x, int64_t y) const {
        if (contains(x, y)) bit_as<Color>(y * width + x);
    }
    // Bits first..last of one row, all in the area.
    void run(int64_t first, int64_t last, bool color) const {
        QUORREL_ASSERT(first <= last && holds(first) && holds(last) && first / width == last / width);
        fill_run(buffer, bytes, first, last, color);
    }
    uint8_t* buffer;
    int64_t width, bytes, x0, y0;
    uint64_t nx, ny;
};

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

// count whole bytes, each lit bit of p (those differing from Invert) set
// (Color) or cleared in q; bits are independent, so a byte, or any block of
// bytes, is one operation. 16-byte blocks are one SSE2 operation on x86-64 at
// any optimisation level, where a byte loop is vectorised only at -O3;
// without vectors, a machine word at a time.
//
// Four blocks a step, all four loaded before any is stored: a loop of one
// block ran at 1.6 or 2.8 times a memset of the raster depending only on
// where the loop fell in the instruction fetch windows, and slower again
// when the bitmap and the raster shared their offset within a page (a load
// waits behind a store to the same page offset).
template <bool Color, bool Invert>
void blend_bytes(uint8_t* q, const uint8_t* p, int64_t count) {
#if QUORREL_HAVE_VECTORS
    using Block = uint64_t __attribute__((vector_size(16)));
#else
    using Block = std::uintptr_t;
#endif
    constexpr auto kBlock = static_cast<int64_t>(sizeof(Block));
    auto load = [](const uint8_t* from) {
        Block b;
        std::memcpy(&b, from, sizeof b);
        return b;
    };
    auto blend = [](Block lit, Block out) {
        if constexpr (Invert) lit = ~lit;
        if constexpr (Color)
            return out | lit;
        else
            return out & ~lit;
    };
    int64_t k = 0;
    // Where size comes first the one-block loop alone does the same work.
    for (; kFastPaths && k + 4 * kBlock <= count; k += 4 * kBlock) {
        const Block l0 = load(p + k), l1 = load(p + k + kBlock), l2 = load(p + k + 2 * kBlock),
                    l3 = load(p + k + 3 * kBlock);
        const Block o0 = blend(l0, load(q + k)), o1 = blend(l1, load(q + k + kBlock)),
                    o2 = blend(l2, load(q + k + 2 * kBlock)), o3 = blend(l3, load(q + k + 3 * kBlock));
        std::memcpy(q + k, &o0, sizeof o0);
        std::memcpy(q + k + kBlock, &o1, sizeof o1);
        std::memcpy(q + k + 2 * kBlock, &o2, sizeof o2);
        std::memcpy(q + k + 3 * kBlock, &o3, sizeof o3);
    }
    for (; k + kBlock <= count; k += kBlock) {
        const Block out = blend(load(p + k), load(q + k));
        std::memcpy(q + k, &out, sizeof out);
    }
    for (; k < count; ++k) {
        const auto lit = static_cast<uint8_t>(Invert ? ~p[k] : p[k]);
        q[k] = static_cast<uint8_t>(Color ? q[k] | lit : q[k] & ~lit);
    }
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
    // are plain byte operations (where fast paths are on: the gathering
    // loop does that case as well).
    int64_t byte = d >> 3;
    if (kFastPaths && (s & 7) == 0) {
        const int64_t count = n >> 3;
        const uint8_t* p = src + (s >> 3);
        if (color)
            invert ? blend_bytes<true, true>(dst + byte, p, count) : blend_bytes<true, false>(dst + byte, p, count);
        else
            invert ? blend_bytes<false, true>(dst + byte, p, count) : blend_bytes<false, false>(dst + byte, p, count);
        byte += count;
        s += count << 3;
        n -= count << 3;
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

}  // namespace detail

}  // namespace quorrel
