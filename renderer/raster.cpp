// Construction, clip state, whole-raster operations and the one pixel writer.
#include <quorrel/renderer/low_level_renderer.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include <quorrel/fonts/fonts.h>
#include <quorrel/renderer/packed_layout.h>
#include "renderer/detail/canvas.h"
#include "renderer/detail/spans.h"

namespace quorrel {

// The raster is used in place through the caller's pointer, and its pixels keep their values until
// something draws. Clipping starts off, with the clip fields already spanning the whole raster.
LowLevelRenderer::LowLevelRenderer(uint8_t* buffer_, int32_t width_, int32_t height_)
    : buffer(buffer_),
      width(width_),
      height(height_),
      font(&font_acme_5_outlines),
      clipping_enabled(false),
      clip_x(0),
      clip_y(0),
      clip_w(width_),
      clip_h(height_),
      text_color(true) {}

// Only the address is kept, so the font must outlive its use here.
void LowLevelRenderer::set_font(const ColumnFont& new_font) { font = &new_font; }

void LowLevelRenderer::set_text_color(bool color) { text_color = color; }

// The rectangle is stored as given, even if it reaches past the raster: plot() tests the raster
// bounds separately.
void LowLevelRenderer::set_clip_rect(int32_t x, int32_t y, int32_t w, int32_t h) {
    clip_x = x;
    clip_y = y;
    clip_w = w;
    clip_h = h;
    clipping_enabled = true;
}

void LowLevelRenderer::reset_clip_rect() {
    clipping_enabled = false;
    clip_x = 0;
    clip_y = 0;
    clip_w = width;
    clip_h = height;
}

bool LowLevelRenderer::is_clipping_enabled() const { return clipping_enabled; }

// With clipping off this is true for every point, even one outside the raster, so it can't stand
// in for a bounds test.
bool LowLevelRenderer::is_point_in_clip_rect(int32_t x, int32_t y) const {
    return !clipping_enabled || detail::Canvas(*this).in_clip(x, y);
}

// Ignores the clip rectangle.
void LowLevelRenderer::clear_buffer() {
    const int64_t n = packed::byte_count(width, height);
    if (n > 0) std::memset(buffer, 0, static_cast<std::size_t>(n));
}

// Eight bytes at a time (any alignment, through memcpy), then the rest.
void LowLevelRenderer::invert_buffer() {
    // Also ignores the clip rectangle. A 10 x 3 raster has 30 bits in 4 bytes, so only the tail
    // loop runs, and it flips the 2 unused bits too.
    const int64_t n = packed::byte_count(width, height);
    int64_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t word;
        std::memcpy(&word, buffer + i, 8);
        word = ~word;
        std::memcpy(buffer + i, &word, 8);
    }
    for (; i < n; ++i) buffer[i] = static_cast<uint8_t>(~buffer[i]);
}

void LowLevelRenderer::set_pixel(int32_t x, int32_t y, bool color) { detail::Canvas(*this).plot(x, y, color); }

bool LowLevelRenderer::get_pixel(int32_t x, int32_t y) const { return packed::get_pixel(buffer, width, height, x, y); }

// Raster bounds first, then the clip rectangle, so clipping can only narrow
// the writable area.
void detail::Canvas::plot(int64_t x, int64_t y, bool color) const {
    // Rows are unpadded, so without the x test x = width would hit the next row's first pixel.
    if (x < 0 || x >= width || y < 0 || y >= height) return;
    if (clipping_enabled && !in_clip(x, y)) return;
    packed::set_bit(buffer, packed::bit_index(x, y, width), color);
}

// Both corners are inclusive. xa and xb may come in either order, but ya > yb draws nothing.
void detail::SolidRows::box(int64_t xa, int64_t ya, int64_t xb, int64_t yb) const {
    if (xa > xb) std::swap(xa, xb);
    // The swap must come first, since each clamp assumes its end. v is half-open, hence the - 1.
    xa = std::max(xa, v.x0);
    xb = std::min(xb, v.x1 - 1);
    ya = std::max(ya, v.y0);
    yb = std::min(yb, v.y1 - 1);
    if (xa > xb || ya > yb) return;
    // Full-width rows are contiguous: at width 10, rows 2 to 4 are the single run of bits 20 to
    // 49.
    if (kFastPaths && xa == 0 && xb == width - 1) {
        fill_bits(buffer, ya * width, yb * width + xb, color);
        return;
    }
    for (int64_t y = ya; y <= yb; ++y) fill_bits(buffer, y * width + xa, y * width + xb, color);
}

// Out of line: text and outlines call it in loops.
void detail::Canvas::fill_box(int64_t xa, int64_t ya, int64_t xb, int64_t yb, bool color) const {
    solid_rows(color).box(xa, ya, xb, yb);
}

}  // namespace quorrel
