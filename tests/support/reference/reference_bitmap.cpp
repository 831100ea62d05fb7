// Transparent blitting of packed 1-bit bitmaps.
#include "tests/support/reference/reference_bits.h"
#include "tests/support/reference/reference_renderer.h"

namespace quorrel {

// Row by row, left to right: bit n = i * w + j of the packed bitmap (MSB
// first, rows unaligned) is lit when it differs from `invert`; lit pixels are
// written in the text colour, unlit ones never. The index is 64-bit.
void ReferenceRenderer::draw_bitmap(const uint8_t* bitmap, int32_t x, int32_t y, int32_t w, int32_t h, bool invert) {
    if (w <= 0 || h <= 0) return;
    for (int64_t i = 0; i < h; ++i) {
        for (int64_t j = 0; j < w; ++j) {
            const bool bit = reference_bits::get(bitmap, reference_bits::index(j, i, w));
            if (bit != invert) plot(x + j, y + i, text_color);
        }
    }
}

}  // namespace quorrel
