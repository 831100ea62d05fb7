// Column-font text: characters and strings, natural size and magnified.
#include <algorithm>

#include "tests/support/reference/reference_renderer.h"

namespace quorrel {

// Glyph c - 32 of the current font, for signed c in 32..127 only; byte i is
// column i, bit j row j from the top. Each ink bit becomes a scale x scale
// block in the text colour; clear bits write nothing. Coordinates are 64-bit.
void ReferenceRenderer::char_at(int64_t x, int64_t y, char c, int32_t scale) {
    const int code = static_cast<signed char>(c);
    if (code < 32) return;
    const uint8_t* glyph = (*font)[code - 32];
    for (int64_t i = 0; i < 6; ++i) {
        for (int64_t j = 0; j < 8; ++j) {
            if (!((glyph[i] >> j) & 1)) continue;
            for (int64_t k = 0; k < scale; ++k)
                for (int64_t l = 0; l < scale; ++l) plot(x + i * scale + l, y + j * scale + k, text_color);
        }
    }
}

void ReferenceRenderer::draw_char_vcol(int32_t x, int32_t y, char c) { char_at(x, y, c, 1); }

void ReferenceRenderer::draw_char_scaled(int32_t x, int32_t y, char c, int32_t scale) {
    char_at(x, y, c, std::max(scale, 1));
}

// Pen positions wrap in 32 bits: x_k = x + k * (6 + spacing), low 32 bits.
void ReferenceRenderer::draw_string(int32_t x, int32_t y, std::string_view text, int32_t spacing) {
    const uint32_t pitch = 6u + static_cast<uint32_t>(spacing);
    for (std::size_t k = 0; k < text.size(); ++k) {
        const auto pen = static_cast<int32_t>(static_cast<uint32_t>(x) + static_cast<uint32_t>(k) * pitch);
        char_at(pen, y, text[k], 1);
    }
}

// Stops at the first NUL. The pitch uses scale as passed, the glyph at least 1;
// x_k = x + k * (spacing + 6) * scale in wrap-around 32-bit arithmetic.
void ReferenceRenderer::draw_string_scaled(int32_t x, int32_t y, const char* text, int32_t scale, int32_t spacing) {
    const uint32_t pitch = (static_cast<uint32_t>(spacing) + 6u) * static_cast<uint32_t>(scale);
    const int32_t glyph_scale = std::max(scale, 1);
    for (uint32_t k = 0; text[k] != '\0'; ++k) {
        const auto pen = static_cast<int32_t>(static_cast<uint32_t>(x) + k * pitch);
        char_at(pen, y, text[k], glyph_scale);
    }
}

}  // namespace quorrel
