// Copies, scrolls and turns, one pixel at a time.
#include <vector>

#include "tests/support/reference/reference_bits.h"
#include "tests/support/reference/reference_renderer.h"

namespace quorrel {

// Works out each output pixel on its own. copy_from and scroll_rect walk the target raster, trace
// each position back to the bit it takes and write through plot, so the clip rectangle holds.
// reference_turn_raster walks the source instead and sets bits straight in a separate target. Only
// scroll_rect takes a snapshot first, because it reads and writes the same raster.
void ReferenceRenderer::copy_from(const uint8_t* source, int32_t source_width, int32_t source_height, int32_t sx,
                                  int32_t sy, int32_t w, int32_t h, int32_t x, int32_t y, CopyMode mode) {
    if (width <= 0 || height <= 0) return;
    for (int64_t py = 0; py < height; ++py)
        for (int64_t px = 0; px < width; ++px) {
            const int64_t i = px - x, j = py - y;
            if (i < 0 || i >= w || j < 0 || j >= h) continue;
            const int64_t qx = sx + i, qy = sy + j;
            if (qx < 0 || qx >= source_width || qy < 0 || qy >= source_height) continue;
            const bool bit = reference_bits::get(source, reference_bits::index(qx, qy, source_width));
            if (mode == CopyMode::transparent) {
                if (bit) plot(px, py, true);
            } else {
                plot(px, py, mode == CopyMode::inverted ? !bit : bit);
            }
        }
}

void ReferenceRenderer::scroll_rect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t dx, int32_t dy, bool fill) {
    if (width <= 0 || height <= 0 || w <= 0 || h <= 0) return;
    // Reads come from this copy, so a pixel already moved is not moved again and one loop order
    // serves either sign of dx and dy.
    const std::vector<uint8_t> old(buffer, buffer + (int64_t{width} * height + 7) / 8);
    // The region is the rectangle cut by the raster and the clip. The raster bounds are tested
    // before the casts, so narrowing to 32 bits loses nothing.
    auto in_region = [&](int64_t px, int64_t py) {
        return px >= x && px < int64_t{x} + w && py >= y && py < int64_t{y} + h && px >= 0 && px < width && py >= 0 &&
               py < height && is_point_in_clip_rect(static_cast<int32_t>(px), static_cast<int32_t>(py));
    };
    for (int64_t py = 0; py < height; ++py)
        for (int64_t px = 0; px < width; ++px) {
            if (!in_region(px, py)) continue;
            // With x = 0, w = 4 and dx = 1, column 3 takes old column 2, while column 0 looks at
            // -1 and gets fill. Pixels outside the region are not pulled in.
            const int64_t qx = px - dx, qy = py - dy;
            plot(px, py,
                 in_region(qx, qy) ? reference_bits::get(old.data(), reference_bits::index(qx, qy, width)) : fill);
        }
}

void reference_turn_raster(const uint8_t* source, int32_t width, int32_t height, uint8_t* target, RasterTurn turn) {
    if (width <= 0 || height <= 0) return;
    const int64_t w = width, h = height;
    for (int64_t y = 0; y < h; ++y)
        for (int64_t x = 0; x < w; ++x) {
            int64_t tx = x, ty = y, tw = w;  // target position and width
            switch (turn) {
                // For a source 3 wide and 2 high, pixel (0, 0) goes to (1, 0) in a target 2 wide,
                // which is bit 1. Turns that swap the axes need h as the row width.
                case RasterTurn::rotate_90:
                    tx = h - 1 - y, ty = x, tw = h;
                    break;
                case RasterTurn::rotate_180:
                    tx = w - 1 - x, ty = h - 1 - y;
                    break;
                case RasterTurn::rotate_270:
                    tx = y, ty = w - 1 - x, tw = h;
                    break;
                case RasterTurn::mirror_x:
                    tx = w - 1 - x;
                    break;
                case RasterTurn::mirror_y:
                    ty = h - 1 - y;
                    break;
                case RasterTurn::transpose:
                    tx = y, ty = x, tw = h;
                    break;
                case RasterTurn::anti_transpose:
                    tx = h - 1 - y, ty = w - 1 - x, tw = h;
                    break;
                default:
                    break;
            }
            reference_bits::set(target, reference_bits::index(tx, ty, tw),
                                reference_bits::get(source, reference_bits::index(x, y, w)));
        }
}

}  // namespace quorrel
