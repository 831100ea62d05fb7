// Column-font text: characters and strings, natural size and magnified.
#include <algorithm>

#include "renderer/low_level_renderer.h"
#include "renderer/spans.h"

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
    if (scale == 1 && x >= v.x0 && right < v.x1 && y >= v.y0 && bottom < v.y1) {
        for (int64_t i = 0; i < 6; ++i)
            for (int64_t j = 0; j < 8; ++j)
                if ((glyph[i] >> j) & 1) quorrel_detail::put_bit(buffer, (y + j) * width + x + i, text_color);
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
