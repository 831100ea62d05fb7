// Raster operations: copying a rectangle from another packed raster, and
// scrolling a rectangle of this one.
#include <algorithm>

#include "renderer/detail/bit_copy.h"
#include <quorrel/renderer/low_level_renderer.h>
#include "renderer/detail/canvas.h"
#include "renderer/detail/row_targets.h"

namespace quorrel {

namespace {

using detail::BitCopy;

// Moves n bits from bit s to bit d of one block, the runs possibly
// overlapping: through a small buffer, a chunk at a time, starting from the
// end that the move runs toward, so no chunk is read after it was written.
void move_bits(uint8_t* block, int64_t d, int64_t s, int64_t n) {
    constexpr int64_t kChunk = 2048;
    uint8_t chunk[kChunk / 8];
    const bool backward = d > s;
    for (int64_t done = 0; done < n;) {
        const int64_t k = std::min(kChunk, n - done);
        const int64_t o = backward ? n - done - k : done;
        detail::copy_bits(chunk, 0, block, s + o, k, BitCopy::opaque);
        detail::copy_bits(block, d + o, chunk, 0, k, BitCopy::opaque);
        done += k;
    }
}

}  // namespace

// The visible part of the copy in both rasters' terms: offsets i0..i1 and
// j0..j1 inside the rectangle, the source and the writable area at once.
void LowLevelRenderer::copy_from(const uint8_t* source, int32_t source_width, int32_t source_height, int32_t sx,
                                 int32_t sy, int32_t w, int32_t h, int32_t x, int32_t y, CopyMode mode) {
    const detail::Canvas c(*this);
    if (w <= 0 || h <= 0 || source_width <= 0 || source_height <= 0) return;
    const auto b = c.area();
    const int64_t i0 = std::max({int64_t{0}, -int64_t{sx}, b.x0 - x});
    const int64_t i1 = std::min({int64_t{w} - 1, int64_t{source_width} - 1 - sx, b.x1 - 1 - x});
    const int64_t j0 = std::max({int64_t{0}, -int64_t{sy}, b.y0 - y});
    const int64_t j1 = std::min({int64_t{h} - 1, int64_t{source_height} - 1 - sy, b.y1 - 1 - y});
    if (i0 > i1 || j0 > j1) return;
    const BitCopy how = mode == CopyMode::transparent ? BitCopy::transparent
                        : mode == CopyMode::inverted  ? BitCopy::inverted
                                                      : BitCopy::opaque;
    const int64_t sw = source_width, n = i1 - i0 + 1;
    // Whole rows of equal width on both sides follow one another: one run.
    if (n == width && n == sw && x + i0 == 0 && sx + i0 == 0) {
        detail::copy_bits(buffer, (y + j0) * width, source, (sy + j0) * sw, (j1 - j0 + 1) * n, how);
        return;
    }
    for (int64_t j = j0; j <= j1; ++j)
        detail::copy_bits(buffer, (y + j) * width + x + i0, source, (sy + j) * sw + sx + i0, n, how);
}

// Rows are taken in the order that reads every source row before it is
// overwritten: from the bottom when moving down, from the top otherwise.
void LowLevelRenderer::scroll_rect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t dx, int32_t dy, bool fill) {
    const detail::Canvas c(*this);
    if (w <= 0 || h <= 0) return;
    const auto b = c.area();
    const int64_t xa = std::max<int64_t>(x, b.x0), xb = std::min(int64_t{x} + w - 1, b.x1 - 1);
    const int64_t ya = std::max<int64_t>(y, b.y0), yb = std::min(int64_t{y} + h - 1, b.y1 - 1);
    if (xa > xb || ya > yb) return;
    const int64_t rw = xb - xa + 1, shift = dx < 0 ? -int64_t{dx} : dx;
    const auto target = c.solid_rows(fill);
    for (int64_t k = 0; k <= yb - ya; ++k) {
        const int64_t row = dy > 0 ? yb - k : ya + k;
        const int64_t from = row - dy;
        if (from < ya || from > yb || shift >= rw) {
            target(row, xa, xb);
            continue;
        }
        const int64_t lo = xa + std::max<int64_t>(dx, 0);
        move_bits(buffer, row * width + lo, from * width + lo - dx, rw - shift);
        if (dx > 0) target(row, xa, xa + dx - 1);
        if (dx < 0) target(row, xb + dx + 1, xb);
    }
}

}  // namespace quorrel
