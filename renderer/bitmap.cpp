// Transparent blitting of packed 1-bit bitmaps.
#include <algorithm>

#include <quorrel/renderer/low_level_renderer.h>
#include "renderer/detail/canvas.h"
#include "renderer/detail/spans.h"

namespace quorrel {

// Row by row, left to right: bit n = i * w + j of the packed bitmap (MSB
// first, rows unaligned) is lit when it differs from `invert`; lit pixels are
// written in the text colour, unlit ones never. The index is 64-bit.
//
// Only the writable rows i and columns j are visited. Bitmap row i, columns
// j0..j1, is the contiguous bit run from i * w + j0, and it lands on the
// contiguous raster run from (y + i) * width + x + j0, so each row is one run
// copy, 8 bits per raster byte.
void LowLevelRenderer::draw_bitmap(const uint8_t* bitmap, int32_t x, int32_t y, int32_t w, int32_t h, bool invert) {
    if (w <= 0 || h <= 0) return;
    const detail::WritableArea v = detail::Canvas::area_of(*this);
    const int64_t j0 = std::max<int64_t>(0, v.x0 - x);
    const int64_t j1 = std::min<int64_t>(int64_t{w} - 1, v.x1 - 1 - x);
    const int64_t i0 = std::max<int64_t>(0, v.y0 - y);
    const int64_t i1 = std::min<int64_t>(int64_t{h} - 1, v.y1 - 1 - y);
    if (j0 > j1 || i0 > i1) return;
    if constexpr (!detail::kFastPaths) {
        // Bit by bit into the visible pixels: the same bits, less code.
        for (int64_t i = i0; i <= i1; ++i)
            for (int64_t j = j0; j <= j1; ++j) {
                const int64_t n = i * w + j;
                if (((bitmap[n >> 3] >> (7 - (n & 7))) & 1) != static_cast<int>(invert))
                    detail::put_bit(buffer, (y + i) * width + x + j, text_color);
            }
        return;
    }
    // Whole bitmap rows as wide as the raster's rows follow one another on
    // both sides, so all the rows are a single run.
    if (j0 == 0 && j1 == int64_t{w} - 1 && w == width && x == 0) {
        detail::blit_bits(buffer, (y + i0) * width, bitmap, i0 * w, (i1 - i0 + 1) * w, invert, text_color);
        return;
    }
    for (int64_t i = i0; i <= i1; ++i)
        detail::blit_bits(buffer, (y + i) * width + x + j0, bitmap, i * w + j0, j1 - j0 + 1, invert, text_color);
}

}  // namespace quorrel
