// Column-font text: characters and strings, natural size and magnified.
#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>

#include <quorrel/renderer/low_level_renderer.h>
#include "renderer/detail/canvas.h"
#include "renderer/detail/portable.h"
#include "renderer/detail/spans.h"

namespace quorrel {

namespace {

// Row j of a glyph as a byte, column 0 in the most significant bit and the
// two low bits clear: bit j of column byte i moves from bit 8i of the masked
// word to bit 63 - i of the product. The six partial products land on
// distinct bits (8i + 63 - 9k differs for every pair i, k), so no carry
// disturbs the top byte, and only k = i lands in it.
inline uint8_t glyph_row(uint64_t columns, int j) {
    constexpr uint64_t kColumnBits = 0x0000010101010101;
    constexpr uint64_t kGather = (uint64_t{1} << 63) | (uint64_t{1} << 54) | (uint64_t{1} << 45) | (uint64_t{1} << 36) |
                                 (uint64_t{1} << 27) | (uint64_t{1} << 18);
    return static_cast<uint8_t>((((columns >> j) & kColumnBits) * kGather) >> 56);
}

// The six column bytes of a glyph, column i in bits 8i .. 8i + 7, read as
// a 4- and a 2-byte word straight into registers (the table ends 6 bytes
// after its last glyph, so no 8-byte read).
inline uint64_t glyph_columns(const uint8_t* glyph) {
    if constexpr (std::endian::native == std::endian::little) {
        uint32_t low;
        uint16_t high;
        std::memcpy(&low, glyph, 4);
        std::memcpy(&high, glyph + 4, 2);
        return low | (uint64_t{high} << 32);
    } else {
        uint64_t columns = 0;
        for (int i = 0; i < 6; ++i) columns |= uint64_t{glyph[i]} << (8 * i);
        return columns;
    }
}

// A wholly visible natural-size cell whose top-left pixel is bit `first`.
// Each of its rows is one byte of ink shifted to the row's bit offset, so it
// touches the byte holding column 0 and the next, which holds column 5 when
// the offset is above 2. The next byte is written even when it holds no ink
// (with nothing set or cleared) as long as it lies in the block, which saves
// a branch per row. The rows stay a loop: fully unrolled (GCC at -O3), each
// row's second store became a jump out and back, and text ran several times
// slower than at -O2 on some machines.
template <bool Color>
void natural_cell(const detail::AreaWriter& area, const uint8_t* glyph, int64_t first) {
    // Copied out of the area: the byte stores below could otherwise alias it.
    uint8_t* const bits = area.buffer;
    const int64_t w = area.width;
    QUORREL_ASSERT(area.holds(first) && area.holds(first + 5 + 7 * w));
    const uint64_t columns = glyph_columns(glyph);
    const bool pairs = ((first + 7 * w) >> 3) + 1 < area.bytes;
    QUORREL_UNROLL(1)
    for (int j = 0; j < 8; ++j) {
        const int64_t bit = first + j * w;
        const auto offset = static_cast<unsigned>(bit & 7);
        const auto ink = static_cast<unsigned>(glyph_row(columns, j)) << (8 - offset);
        uint8_t* const p = bits + (bit >> 3);
        p[0] = static_cast<uint8_t>(Color ? p[0] | (ink >> 8) : p[0] & ~(ink >> 8));
        if (pairs || offset > 2) p[1] = static_cast<uint8_t>(Color ? p[1] | ink : p[1] & ~ink);
    }
}

// Glyph c - 32 of the current font, for signed c in 32..127 only; byte i is
// column i, bit j row j from the top. Each ink bit becomes a scale x scale
// block in the text colour; clear bits write nothing. Coordinates are 64-bit.
//
// Every write has the one text colour, so only the set of ink pixels
// matters, not the order: a cell wholly outside the writable area writes
// nothing, a wholly visible natural-size cell needs no test per pixel, and a
// magnified glyph row is written as runs of adjacent ink columns over its
// writable screen rows. Without fast paths each ink bit is its own block.
void char_at(const detail::Canvas& canvas, int64_t x, int64_t y, char c, int32_t scale) {
    const int code = static_cast<signed char>(c);
    if (code < 32) return;
    const uint8_t* glyph = (*canvas.font)[code - 32];
    if constexpr (!detail::kFastPaths) {
        // Clipped by fill_box: the same pixels, with no test of the cell.
        for (int64_t j = 0, top = y; j < 8; ++j, top += scale)
            for (int64_t i = 0, left = x; i < 6; ++i, left += scale)
                if ((glyph[i] >> j) & 1)
                    canvas.fill_box(left, top, left + scale - 1, top + scale - 1, canvas.text_color);
        return;
    }
    const detail::WritableArea v = canvas.area();
    const int64_t right = x + 6 * int64_t{scale} - 1;
    const int64_t bottom = y + 8 * int64_t{scale} - 1;
    if (right < v.x0 || x >= v.x1 || bottom < v.y0 || y >= v.y1) return;
    if (detail::kFastPaths && scale == 1 && x >= v.x0 && right < v.x1 && y >= v.y0 && bottom < v.y1) {
        const detail::AreaWriter area = canvas.writer(v);
        if (canvas.text_color)
            natural_cell<true>(area, glyph, y * canvas.width + x);
        else
            natural_cell<false>(area, glyph, y * canvas.width + x);
        return;
    }
    // One row target for the whole glyph: its boxes are written inline.
    const detail::SolidRows ink = canvas.solid_rows(canvas.text_color);
    for (int64_t j = 0; j < 8; ++j) {
        const int64_t top = std::max(y + j * scale, v.y0);
        const int64_t end = std::min(y + (j + 1) * scale - 1, v.y1 - 1);
        if (top > end) continue;
        for (int64_t i = 0; i < 6;) {
            if (!((glyph[i] >> j) & 1)) {
                ++i;
                continue;
            }
            int64_t k = i + 1;
            while (k < 6 && ((glyph[k] >> j) & 1)) ++k;
            ink.box(x + i * scale, top, x + k * scale - 1, end);
            i = k;
        }
    }
}

}  // namespace

void LowLevelRenderer::draw_char_vcol(int32_t x, int32_t y, char c) { char_at(detail::Canvas(*this), x, y, c, 1); }

void LowLevelRenderer::draw_char_scaled(int32_t x, int32_t y, char c, int32_t scale) {
    char_at(detail::Canvas(*this), x, y, c, std::max<int32_t>(scale, 1));
}

// Pen positions wrap in 32 bits: x_k = x + k * (6 + spacing), low 32 bits.
// Cells wholly inside the writable area go straight to natural_cell, with
// the area worked out once for the string; the others (all of them without
// fast paths) through char_at.
void LowLevelRenderer::draw_string(int32_t x, int32_t y, std::string_view text, int32_t spacing) {
    const uint32_t pitch = 6u + static_cast<uint32_t>(spacing);
    // The state is read in place, as the loop needs only the area: a whole
    // Canvas copied up front would hold the words the cells' stores might
    // alias (a few per cent at -O3).
    const detail::WritableArea v = detail::Canvas::area_of(*this);
    const bool rows = y >= v.y0 && int64_t{y} + 7 < v.y1;
    if (!detail::kFastPaths || !rows || v.x0 >= v.x1) {
        for (std::size_t k = 0; k < text.size(); ++k) {
            const auto pen = static_cast<int32_t>(static_cast<uint32_t>(x) + static_cast<uint32_t>(k) * pitch);
            char_at(detail::Canvas(*this), pen, y, text[k], 1);
        }
        return;
    }
    const detail::AreaWriter area{buffer, width, packed::byte_count(width, height), v};
    const int64_t row = int64_t{y} * width;
    auto cells = [&](auto color) QUORREL_ALWAYS_INLINE {
        for (std::size_t k = 0; k < text.size(); ++k) {
            const auto pen = static_cast<int32_t>(static_cast<uint32_t>(x) + static_cast<uint32_t>(k) * pitch);
            const int code = static_cast<signed char>(text[k]);
            if (code < 32) continue;
            if (pen >= v.x0 && int64_t{pen} + 5 < v.x1)
                natural_cell<decltype(color)::value>(area, (*font)[code - 32], row + pen);
            else
                char_at(detail::Canvas(*this), pen, y, text[k], 1);
        }
    };
    if (text_color)
        cells(std::true_type{});
    else
        cells(std::false_type{});
}

// Stops at the first NUL. The pitch uses scale as passed, the glyph at least 1;
// x_k = x + k * (spacing + 6) * scale in wrap-around 32-bit arithmetic.
void LowLevelRenderer::draw_string_scaled(int32_t x, int32_t y, const char* text, int32_t scale, int32_t spacing) {
    const uint32_t pitch = (static_cast<uint32_t>(spacing) + 6u) * static_cast<uint32_t>(scale);
    const int32_t glyph_scale = std::max<int32_t>(scale, 1);
    const detail::Canvas canvas(*this);
    for (uint32_t k = 0; text[k] != '\0'; ++k) {
        const auto pen = static_cast<int32_t>(static_cast<uint32_t>(x) + k * pitch);
        char_at(canvas, pen, y, text[k], glyph_scale);
    }
}

}  // namespace quorrel
