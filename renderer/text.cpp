// Column-font text: characters and strings, natural size and magnified.
#include <algorithm>

#include "renderer/low_level_renderer.h"
#include "renderer/spans.h"

namespace {

// Row j of a glyph as a byte, column 0 in the most significant bit and the
// two low bits clear: bit j of column byte i moves from bit 8i of the masked
// word to bit 63 - i of the product. The six partial products land on
// distinct bits (8i + 63 - 9k differs for every pair i, k), so no carry
// disturbs the top byte, and only k = i lands in it.
inline uint8_t glyph_row(uint64_t columns, int j) {
    constexpr uint64_t kColumnBits = 0x0000010101010101;
    constexpr uint64_t kGather = (uint64_t{1} << 63) | (uint64_t{1} << 54) | (uint64_t{1} << 45) |
                                 (uint64_t{1} << 36) | (uint64_t{1} << 27) | (uint64_t{1} << 18);
    return static_cast<uint8_t>((((columns >> j) & kColumnBits) * kGather) >> 56);
}

}  // namespace

// Glyph c - 32 of the current font, for signed c in 32..127 only; byte i is
// column i, bit j row j from the top. Each ink bit becomes a scale x scale
// block in the text colour; clear bits write nothing. Coordinates are 64-bit.
//
// Every write has the one text colour, so only the set of ink pixels
// matters, not the order: a cell wholly outside the writable area writes
// nothing, a wholly visible natural-size cell needs no test per pixel, and a
// magnified glyph row is written as runs of adjacent ink columns over its
// writable screen rows.
void LowLevelRenderer::char_at(int64_t x, int64_t y, char c, int32_t scale) {
    const int code = static_cast<signed char>(c);
    if (code < 32) return;
    const uint8_t* glyph = (*font)[code - 32];
    const Window v = window();
    const int64_t right = x + 6 * int64_t{scale} - 1;
    const int64_t bottom = y + 8 * int64_t{scale} - 1;
    if (right < v.x0 || x >= v.x1 || bottom < v.y0 || y >= v.y1) return;
    // A wholly visible natural-size cell: each of its rows is one byte of
    // ink shifted to the row's bit offset, so it touches the byte holding
    // column 0 and, when the offset is above 2, the next one, which then
    // holds column 5 and lies inside the raster.
    if (scale == 1 && x >= v.x0 && right < v.x1 && y >= v.y0 && bottom < v.y1) {
        uint64_t columns = 0;
        for (int i = 0; i < 6; ++i) columns |= uint64_t{glyph[i]} << (8 * i);
        const int64_t first = y * width + x;
        QUORREL_ASSERT(first >= 0 && ((first + 5 + 7 * int64_t{width}) >> 3) < byte_size());
        for (int j = 0; j < 8; ++j) {
            const int64_t bit = first + j * int64_t{width};
            const auto offset = static_cast<unsigned>(bit & 7);
            const auto ink = static_cast<unsigned>(glyph_row(columns, j)) << (8 - offset);
            uint8_t* const p = buffer + (bit >> 3);
            if (text_color) {
                p[0] = static_cast<uint8_t>(p[0] | (ink >> 8));
                if (offset > 2) p[1] = static_cast<uint8_t>(p[1] | ink);
            } else {
                p[0] = static_cast<uint8_t>(p[0] & ~(ink >> 8));
                if (offset > 2) p[1] = static_cast<uint8_t>(p[1] & ~ink);
            }
        }
        return;
    }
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
            fill_box(x + i * scale, top, x + k * scale - 1, end, text_color);
            i = k;
        }
    }
}

void LowLevelRenderer::draw_char_vcol(int32_t x, int32_t y, char c) { char_at(x, y, c, 1); }

void LowLevelRenderer::draw_char_scaled(int32_t x, int32_t y, char c, int32_t scale) {
    char_at(x, y, c, std::max(scale, 1));
}

// Pen positions wrap in 32 bits: x_k = x + k * (6 + spacing), low 32 bits.
void LowLevelRenderer::draw_string(int32_t x, int32_t y, std::string_view text, int32_t spacing) {
    const uint32_t pitch = 6u + static_cast<uint32_t>(spacing);
    for (std::size_t k = 0; k < text.size(); ++k) {
        const auto pen = static_cast<int32_t>(static_cast<uint32_t>(x) + static_cast<uint32_t>(k) * pitch);
        char_at(pen, y, text[k], 1);
    }
}

// Stops at the first NUL. The pitch uses scale as passed, the glyph at least 1;
// x_k = x + k * (spacing + 6) * scale in wrap-around 32-bit arithmetic.
void LowLevelRenderer::draw_string_scaled(int32_t x, int32_t y, const char* text, int32_t scale,
                                          int32_t spacing) {
    const uint32_t pitch = (static_cast<uint32_t>(spacing) + 6u) * static_cast<uint32_t>(scale);
    const int32_t glyph_scale = std::max(scale, 1);
    for (uint32_t k = 0; text[k] != '\0'; ++k) {
        const auto pen = static_cast<int32_t>(static_cast<uint32_t>(x) + k * pitch);
        char_at(pen, y, text[k], glyph_scale);
    }
}
