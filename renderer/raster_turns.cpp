// Turning and mirroring whole rasters. The quarter turns and transposes move
// 8 x 8 blocks of pixels as 64-bit words (one transpose per block), partial
// blocks at the edges included; the tests hold them to the per-pixel
// definition in the reference.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include "renderer/detail/portable.h"
#if defined(__SSE2__) && QUORREL_GNU_EXTENSIONS
#include <emmintrin.h>
#endif

#include "renderer/detail/bit_copy.h"
#include <quorrel/renderer/low_level_renderer.h>
#include <quorrel/renderer/packed_layout.h>

namespace quorrel {

namespace {

// Eight bits at bit i of a block, any alignment; bit i + 7 is inside it.
uint8_t get8(const uint8_t* bits, int64_t i) {
    const int sh = static_cast<int>(i & 7);
    const uint8_t* p = bits + (i >> 3);
    if (sh == 0) return *p;
    return static_cast<uint8_t>((p[0] << sh) | (p[1] >> (8 - sh)));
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
//
// Eight source columns at a time give eight target rows. Along them, source
// blocks of 8 x 8 are gathered in target-column order (rows backwards when
// the rows run backwards) and transposed; their bytes land whole in a small
// buffer of eight target rows, each then copied to its place as one run.
// Blocks at the right and bottom edges are partial: the missing source rows
// read as 0 and only the real bits are copied out.
struct Transposer {
    const uint8_t* src;
    uint8_t* dst;
    int64_t w, h;
    bool col_back, row_back;

    static constexpr int64_t kSpan = 512;  // target columns per pass of the buffer
    using Rows = uint8_t[64][kSpan / 8];

    // Source rows for target columns x0, x0 + 1, ...: bit index of column c0.
    int64_t source_bit(int64_t x0, int64_t c0) const { return (row_back ? h - 1 - x0 : x0) * w + c0; }

    // The 8 x 8 block of source columns c0 .. c0 + kc - 1 for target columns
    // x0 .. x0 + 7 (rows past the source read as 0), into buffer rows
    // first_row + j at byte `at`.
    void block(Rows& rows, int first_row, int64_t c0, int kc, int64_t x0, int64_t at) const {
        const int kr = static_cast<int>(std::min<int64_t>(8, h - x0));
        const int64_t first = source_bit(x0, c0), step = row_back ? -w : w;
        uint64_t b = 0;
        if (kr == 8 && kc == 8 && (first & 7) == 0 && (step & 7) == 0) {
            const uint8_t* p = src + (first >> 3);
            const int64_t q = step / 8;
            b = uint64_t{p[0]} << 56 | uint64_t{p[q]} << 48 | uint64_t{p[2 * q]} << 40 | uint64_t{p[3 * q]} << 32 |
                uint64_t{p[4 * q]} << 24 | uint64_t{p[5 * q]} << 16 | uint64_t{p[6 * q]} << 8 | uint64_t{p[7 * q]};
        } else {
            for (int i = 0; i < 8; ++i)
                b = (b << 8) |
                    (i < kr ? (kc == 8 ? get8(src, first + i * step) : detail::read_bits(src, first + i * step, kc))
                            : 0u);
        }
        b = transpose8x8(b);
        for (int j = 0; j < 8; ++j) rows[first_row + j][at] = static_cast<uint8_t>(b >> (56 - 8 * j));
    }

#if defined(__SSE2__) && QUORREL_GNU_EXTENSIONS
    // Sixteen target columns of 64 source columns: one word of each source
    // row, the words' bytes transposed by unpacking so that each vector holds
    // one source byte column, then its top bits gathered column by column.
    void wide_run(Rows& rows, int64_t c0, int64_t x0, int64_t at) const {
        __m128i a[16];
        for (int i = 0; i < 16; ++i)  // row i holds target column x0 + 15 - i
            a[i] = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(src + (source_bit(x0 + 15 - i, c0) >> 3)));
        __m128i t[8], u[8], v[8];
        for (int i = 0; i < 8; ++i) t[i] = _mm_unpacklo_epi8(a[2 * i], a[2 * i + 1]);
        for (int i = 0; i < 4; ++i) {
            u[2 * i] = _mm_unpacklo_epi16(t[2 * i], t[2 * i + 1]);
            u[2 * i + 1] = _mm_unpackhi_epi16(t[2 * i], t[2 * i + 1]);
        }
        // u[0], u[1]: rows 0-3, bytes 0-3 and 4-7; u[2], u[3]: rows 4-7; ...
        for (int half = 0; half < 2; ++half)
            for (int g = 0; g < 2; ++g) {
                v[4 * half + 2 * g] = _mm_unpacklo_epi32(u[4 * half + g], u[4 * half + 2 + g]);
                v[4 * half + 2 * g + 1] = _mm_unpackhi_epi32(u[4 * half + g], u[4 * half + 2 + g]);
            }
        // v[0..3]: rows 0-7, byte pairs (0,1), (2,3), (4,5), (6,7); v[4..7]: rows 8-15.
        for (int pair = 0; pair < 4; ++pair)
            for (int hi = 0; hi < 2; ++hi) {
                __m128i col = hi ? _mm_unpackhi_epi64(v[pair], v[4 + pair]) : _mm_unpacklo_epi64(v[pair], v[4 + pair]);
                const int k = 2 * pair + hi;
                for (int j = 0; j < 8; ++j) {
                    const auto bits = static_cast<unsigned>(_mm_movemask_epi8(col));
                    // SSE2 means x86, little-endian: the low byte is stored first.
                    const auto pair_bytes = static_cast<uint16_t>((bits >> 8) | (bits << 8));
                    std::memcpy(&rows[8 * k + j][at], &pair_bytes, 2);
                    col = _mm_add_epi8(col, col);
                }
            }
    }
#endif

    void run() const {
        Rows rows;
        for (int64_t c0 = 0; c0 < w;) {
            // 64 source columns at once where they are whole bytes, else 8.
            const bool wide = (w & 7) == 0 && c0 + 64 <= w;
            const int64_t cols = wide ? 64 : std::min<int64_t>(8, w - c0);
            for (int64_t xs = 0; xs < h; xs += kSpan) {
                const int64_t xe = std::min(h, xs + kSpan);
                int64_t x0 = xs;
#if defined(__SSE2__) && QUORREL_GNU_EXTENSIONS
                if (wide)
                    for (; x0 + 16 <= xe; x0 += 16) wide_run(rows, c0, x0, (x0 - xs) >> 3);
#endif
                for (; x0 < xe; x0 += 8)
                    for (int64_t k = 0; k < cols; k += 8)
                        block(rows, static_cast<int>(k), c0 + k, static_cast<int>(std::min<int64_t>(8, cols - k)), x0,
                              (x0 - xs) >> 3);
                for (int64_t j = 0; j < cols; ++j) {
                    const int64_t yt = col_back ? w - 1 - (c0 + j) : c0 + j;
                    detail::copy_bits(dst, yt * h + xs, rows[j], 0, xe - xs, detail::BitCopy::opaque);
                }
            }
            c0 += cols;
        }
    }
};

// All 64 bits of v in reverse order.
uint64_t reverse64(uint64_t v) {
    v = detail::byte_swap64(v);
    v = ((v >> 4) & 0x0F0F0F0F0F0F0F0Full) | ((v & 0x0F0F0F0F0F0F0F0Full) << 4);
    v = ((v >> 2) & 0x3333333333333333ull) | ((v & 0x3333333333333333ull) << 2);
    v = ((v >> 1) & 0x5555555555555555ull) | ((v & 0x5555555555555555ull) << 1);
    return v;
}

// Row turns: target row y' reads source row y' (or h - 1 - y'), forwards or
// mirrored. A mirrored row goes through two small buffers a chunk at a time:
// its source bits copied in on a byte boundary, reversed 64 bits at a time
// into the second, and copied out from the bit where they start.
void row_turn(const uint8_t* src, uint8_t* dst, int64_t w, int64_t h, bool rows_back, bool mirror) {
    using detail::BitCopy;
    if (!rows_back && !mirror) {
        detail::copy_bits(dst, 0, src, 0, w * h, BitCopy::opaque);
        return;
    }
    constexpr int64_t kChunk = 4096;  // bits
    uint8_t in[kChunk / 8 + 8], out[kChunk / 8 + 8];
    for (int64_t yt = 0; yt < h; ++yt) {
        const int64_t ys = rows_back ? h - 1 - yt : yt;
        if (!mirror) {
            detail::copy_bits(dst, yt * w, src, ys * w, w, BitCopy::opaque);
            continue;
        }
        for (int64_t xt = 0; xt < w; xt += kChunk) {
            // Target bits xt .. xt + n - 1 are source bits w - 1 - xt down to
            // w - xt - n of the row, reversed.
            const int64_t n = std::min(kChunk, w - xt);
            const int64_t words = (n + 63) / 64, pad = words * 64 - n;
            std::memset(in, 0, static_cast<std::size_t>(words * 8));
            detail::copy_bits(in, pad, src, ys * w + w - xt - n, n, BitCopy::opaque);
            for (int64_t i = 0; i < words; ++i)
                detail::store_word(out + 8 * i, reverse64(detail::load_word(in + 8 * (words - 1 - i))));
            detail::copy_bits(dst, yt * w + xt, out, 0, n, BitCopy::opaque);
        }
    }
}

}  // namespace

void turn_raster(const uint8_t* source, int32_t width, int32_t height, uint8_t* target, RasterTurn turn) {
    if (width <= 0 || height <= 0) return;
    const int64_t w = width, h = height;
    switch (turn) {
        case RasterTurn::rotate_90:
            Transposer{source, target, w, h, false, true}.run();
            break;
        case RasterTurn::rotate_270:
            Transposer{source, target, w, h, true, false}.run();
            break;
        case RasterTurn::transpose:
            Transposer{source, target, w, h, false, false}.run();
            break;
        case RasterTurn::anti_transpose:
            Transposer{source, target, w, h, true, true}.run();
            break;
        // Pixel i = y * w + x goes to w * h - 1 - i: the whole block's bits
        // reversed, one long mirrored row.
        case RasterTurn::rotate_180:
            row_turn(source, target, w * h, 1, false, true);
            break;
        case RasterTurn::mirror_x:
            row_turn(source, target, w, h, false, true);
            break;
        case RasterTurn::mirror_y:
            row_turn(source, target, w, h, true, false);
            break;
        default:
            row_turn(source, target, w, h, false, false);
            break;
    }
}

}  // namespace quorrel
