// Turning and mirroring whole rasters. The quarter turns and transposes move
// whole 8 x 8 blocks of pixels as 64-bit words (one transpose per block);
// the strips a size that is not a multiple of 8 leaves take the plain
// per-pixel path, which is also the definition the block path must match.
#include <cstdint>

#include "renderer/bit_copy.h"
#include "renderer/low_level_renderer.h"
#include "renderer/packed_layout.h"

namespace {

// Eight bits at bit i of a block, any alignment; bit i + 7 is inside it.
uint8_t get8(const uint8_t* bits, int64_t i) {
    const int sh = static_cast<int>(i & 7);
    const uint8_t* p = bits + (i >> 3);
    if (sh == 0) return *p;
    return static_cast<uint8_t>((p[0] << sh) | (p[1] >> (8 - sh)));
}
void put8(uint8_t* bits, int64_t i, uint8_t v) {
    const int sh = static_cast<int>(i & 7);
    uint8_t* p = bits + (i >> 3);
    if (sh == 0) {
        *p = v;
        return;
    }
    p[0] = static_cast<uint8_t>((p[0] & ~(0xFFu >> sh)) | (v >> sh));
    p[1] = static_cast<uint8_t>((p[1] & ~(0xFFu << (8 - sh))) | (v << (8 - sh)));
}

uint8_t reverse8(uint8_t v) {
    unsigned b = v;
    b = ((b & 0xF0u) >> 4) | ((b & 0x0Fu) << 4);
    b = ((b & 0xCCu) >> 2) | ((b & 0x33u) << 2);
    b = ((b & 0xAAu) >> 1) | ((b & 0x55u) << 1);
    return static_cast<uint8_t>(b);
}

// An 8 x 8 block, row 0 in the most significant byte and column 0 in the
// most significant bit of each byte, transposed in three rounds of swaps.
uint64_t transpose8x8(uint64_t x) {
    uint64_t t = (x ^ (x >> 7)) & 0x00AA00AA00AA00AAull;
    x = x ^ t ^ (t << 7);
    t = (x ^ (x >> 14)) & 0x0000CCCC0000CCCCull;
    x = x ^ t ^ (t << 14);
    t = (x ^ (x >> 28)) & 0x00000000F0F0F0F0ull;
    x = x ^ t ^ (t << 28);
    return x;
}

// Target (x', y') of a transposing turn, a raster h wide and w tall, reads
// source column c = y' (or w - 1 - y' when columns run backwards) of row
// r = x' (or h - 1 - x').
struct Transposer {
    const uint8_t* src;
    uint8_t* dst;
    int64_t w, h;
    bool col_back, row_back;

    void pixel(int64_t xt, int64_t yt) const {
        const int64_t c = col_back ? w - 1 - yt : yt, r = row_back ? h - 1 - xt : xt;
        packed::set_bit(dst, packed::bit_index(xt, yt, h), packed::get_bit(src, packed::bit_index(c, r, w)));
    }

    void run() const {
        const int64_t w8 = w & ~int64_t{7}, h8 = h & ~int64_t{7};
        // Source block (c0, r0) lands on target rows from its column and
        // target columns from its rows; reading the rows backwards when the
        // rows run backwards keeps every target byte in left-to-right order.
        for (int64_t c0 = 0; c0 < w8; c0 += 8) {
            for (int64_t r0 = 0; r0 < h8; r0 += 8) {
                uint64_t block = 0;
                for (int64_t i = 0; i < 8; ++i) {
                    const int64_t r = row_back ? r0 + 7 - i : r0 + i;
                    block = (block << 8) | get8(src, r * w + c0);
                }
                block = transpose8x8(block);
                const int64_t xt = row_back ? h - 8 - r0 : r0;
                for (int64_t j = 0; j < 8; ++j) {
                    const int64_t yt = col_back ? w - 1 - (c0 + j) : c0 + j;
                    put8(dst, yt * h + xt, static_cast<uint8_t>(block >> (56 - 8 * j)));
                }
            }
        }
        // The strips outside the blocks' target rows and columns.
        const int64_t ylo = col_back ? w - w8 : 0, xlo = row_back ? h - h8 : 0;
        for (int64_t yt = 0; yt < w; ++yt) {
            const bool block_row = yt >= ylo && yt < ylo + w8;
            for (int64_t xt = 0; xt < h; ++xt) {
                if (block_row && h8 > 0 && xt == xlo) {
                    xt += h8 - 1;
                    continue;
                }
                pixel(xt, yt);
            }
        }
    }
};

// Row turns: target row y' reads source row y' (or h - 1 - y'), forwards or
// mirrored.
void row_turn(const uint8_t* src, uint8_t* dst, int64_t w, int64_t h, bool rows_back, bool mirror) {
    if (!rows_back && !mirror) {
        quorrel_detail::copy_bits(dst, 0, src, 0, w * h, quorrel_detail::BitCopy::opaque);
        return;
    }
    for (int64_t yt = 0; yt < h; ++yt) {
        const int64_t ys = rows_back ? h - 1 - yt : yt;
        if (!mirror) {
            quorrel_detail::copy_bits(dst, yt * w, src, ys * w, w, quorrel_detail::BitCopy::opaque);
            continue;
        }
        int64_t xt = 0;
        for (; xt + 8 <= w; xt += 8) put8(dst, yt * w + xt, reverse8(get8(src, ys * w + w - 8 - xt)));
        for (; xt < w; ++xt)
            packed::set_bit(dst, yt * w + xt, packed::get_bit(src, ys * w + w - 1 - xt));
    }
}

}  // namespace

void turn_raster(const uint8_t* source, int32_t width, int32_t height, uint8_t* target, RasterTurn turn) {
    if (width <= 0 || height <= 0) return;
    const int64_t w = width, h = height;
    switch (turn) {
        case RasterTurn::rotate_90: Transposer{source, target, w, h, false, true}.run(); break;
        case RasterTurn::rotate_270: Transposer{source, target, w, h, true, false}.run(); break;
        case RasterTurn::transpose: Transposer{source, target, w, h, false, false}.run(); break;
        case RasterTurn::anti_transpose: Transposer{source, target, w, h, true, true}.run(); break;
        case RasterTurn::rotate_180: row_turn(source, target, w, h, true, true); break;
        case RasterTurn::mirror_x: row_turn(source, target, w, h, false, true); break;
        case RasterTurn::mirror_y: row_turn(source, target, w, h, true, false); break;
        default: row_turn(source, target, w, h, false, false); break;
    }
}
