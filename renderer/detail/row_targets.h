// Internal: where filled shapes' rows go. A shape's geometry produces rows
// (y, xa, xb) and hands each to a target: the solid run writer (SolidRows,
// over spans.h) or the one pattern run writer below, so every filled shape
// can take a shade. Rectangles, rows of lines, discs, ellipses, rings,
// sectors, strokes, scrolls and scaled glyphs all write through these; the
// triangle fill keeps its roomy-row writer (rows proven to have 16 bytes of
// block after them skip the writer's end test) and the outlines their point
// writers. Targets clip columns; the geometry only visits writable rows.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include <quorrel/renderer/shade.h>
#include "renderer/detail/spans.h"
#include "renderer/detail/writable_area.h"

namespace quorrel {

namespace detail {

// Bits first..last (first <= last, inside the block) become the pattern byte
// p, repeated: opaque writes p's bits, transparent only sets its 1 bits.
// p is already rotated to the block's byte grid.
inline void pattern_bits(uint8_t* buffer, int64_t first, int64_t last, uint8_t p, bool opaque) {
    const int64_t b0 = first >> 3, b1 = last >> 3;
    uint8_t m0 = static_cast<uint8_t>(0xFFu >> (first & 7));
    const auto m1 = static_cast<uint8_t>(0xFFu << (7 - (last & 7)));
    auto apply = [&](int64_t b, uint8_t m) {
        buffer[b] =
            opaque ? static_cast<uint8_t>((buffer[b] & ~m) | (p & m)) : static_cast<uint8_t>(buffer[b] | (p & m));
    };
    if (b0 == b1) {
        apply(b0, static_cast<uint8_t>(m0 & m1));
        return;
    }
    apply(b0, m0);
    int64_t n = b1 - b0 - 1;
    uint8_t* q = buffer + b0 + 1;
    if (opaque && n >= 64) {
        std::memset(q, p, static_cast<std::size_t>(n));
    } else if (opaque) {
        const uint64_t word = uint64_t{p} * 0x0101010101010101u;
        for (; n >= 8; n -= 8, q += 8) std::memcpy(q, &word, 8);
        for (; n > 0; --n, ++q) *q = p;
    } else {
        const uint64_t word = uint64_t{p} * 0x0101010101010101u;
        for (; n >= 8; n -= 8, q += 8) {
            uint64_t v;
            std::memcpy(&v, q, 8);
            v |= word;
            std::memcpy(q, &v, 8);
        }
        for (; n > 0; --n, ++q) *q = static_cast<uint8_t>(*q | p);
    }
    apply(b1, m1);
}

// The pattern run writer: row y (writable) from xa to xb in either order, cut
// to columns x0 .. x1 - 1. Pixel x takes tile bit x & 7 of row y & 7; bit
// index row + x sits at position (row + x) & 7 of its byte, so the tile row
// rotated right by row & 7 lines up with every byte of the run. A run within
// the 8 bytes from its first byte, when those are inside the block (`bytes`
// long), is one masked word update, as the solid run writer does.
inline void pattern_row(uint8_t* buffer, int64_t bytes, int64_t row, int64_t y, int64_t x0, int64_t x1, int64_t xa,
                        int64_t xb, const Shade& shade) {
    const int64_t lo = std::max(std::min(xa, xb), x0);
    const int64_t hi = std::min(std::max(xa, xb), x1 - 1);
    if (lo > hi) return;
    const unsigned t = shade.rows[static_cast<std::size_t>(y & 7)];
    const unsigned s = static_cast<unsigned>(row & 7);
    const auto p = static_cast<uint8_t>(((t >> s) | (t << (8 - s))) & 0xFFu);
    const bool opaque = shade.mode == ShadeMode::opaque;
    const int64_t first = row + lo, last = row + hi;
    const int64_t b0 = first >> 3, end = last - (b0 << 3);
    if (end < 64 && b0 + 8 <= bytes) {
        const uint64_t mask = (~uint64_t{0} >> (first & 7)) & (~uint64_t{0} << (63 - end));
        const uint64_t ink = uint64_t{p} * 0x0101010101010101u;
        const uint64_t word = load_word(buffer + b0);
        store_word(buffer + b0, opaque ? (word & ~mask) | (ink & mask) : word | (ink & mask));
        return;
    }
    pattern_bits(buffer, first, last, p, opaque);
}

// The solid run writer: one writable row, or a box of rows.
struct SolidRows {
    uint8_t* buffer;
    int64_t bytes, width;
    WritableArea v;
    bool color;
    // One row from xa to xb in either order, clipped; without fast paths a
    // box of one row, so both take the same code.
    void operator()(int64_t y, int64_t xa, int64_t xb) const {
        if constexpr (kFastPaths)
            fill_row(buffer, bytes, y * width, v.x0, v.x1, xa, xb, color);
        else
            box(xa, y, xb, y);
    }
    // Rows ya..yb (any, cut to the writable rows) of columns xa..xb (either
    // order), clipped once: a box of 10^9 x 10^9 costs its visible part. When
    // the visible columns are whole raster rows, consecutive rows are one
    // contiguous bit range (a full-screen fill is one memset); without fast
    // paths each row is its own range. Out of line (renderer/raster.cpp).
    void box(int64_t xa, int64_t ya, int64_t xb, int64_t yb) const;
};

struct ShadeRows {
    uint8_t* buffer;
    int64_t bytes, width;
    WritableArea v;
    const Shade& shade;
    void operator()(int64_t y, int64_t xa, int64_t xb) const {
        pattern_row(buffer, bytes, y * width, y, v.x0, v.x1, xa, xb, shade);
    }
};

}  // namespace detail

}  // namespace quorrel
