// Construction, clip state, whole-raster operations and the one pixel writer.
#include "tests/support/reference/reference_bits.h"
#include "tests/support/reference/reference_renderer.h"

#include <quorrel/fonts/fonts.h>

namespace quorrel {

ReferenceRenderer::ReferenceRenderer(uint8_t* buffer_, int32_t width_, int32_t height_)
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

void ReferenceRenderer::set_font(const ColumnFont& new_font) { font = &new_font; }

void ReferenceRenderer::set_text_color(bool color) { text_color = color; }

void ReferenceRenderer::set_clip_rect(int32_t x, int32_t y, int32_t w, int32_t h) {
    clip_x = x;
    clip_y = y;
    clip_w = w;
    clip_h = h;
    clipping_enabled = true;
}

void ReferenceRenderer::reset_clip_rect() {
    clipping_enabled = false;
    clip_x = 0;
    clip_y = 0;
    clip_w = width;
    clip_h = height;
}

bool ReferenceRenderer::is_clipping_enabled() const { return clipping_enabled; }

// Half-open rectangle; the far edges are summed in 64 bits so no rectangle wraps.
bool ReferenceRenderer::in_clip(int64_t x, int64_t y) const {
    return x >= clip_x && x < int64_t{clip_x} + clip_w && y >= clip_y && y < int64_t{clip_y} + clip_h;
}

bool ReferenceRenderer::is_point_in_clip_rect(int32_t x, int32_t y) const { return !clipping_enabled || in_clip(x, y); }

// A raster with a width or height of 0 or less has no bytes, even when the
// product of two negative sizes would be positive.
static int64_t byte_count(int32_t width, int32_t height) {
    if (width <= 0 || height <= 0) return 0;
    return (int64_t{width} * height + 7) / 8;
}

void ReferenceRenderer::clear_buffer() {
    const int64_t n = byte_count(width, height);
    for (int64_t i = 0; i < n; ++i) buffer[i] = 0;
}

void ReferenceRenderer::invert_buffer() {
    const int64_t n = byte_count(width, height);
    for (int64_t i = 0; i < n; ++i) buffer[i] = static_cast<uint8_t>(~buffer[i]);
}

void ReferenceRenderer::set_pixel(int32_t x, int32_t y, bool color) { plot(x, y, color); }

bool ReferenceRenderer::get_pixel(int32_t x, int32_t y) const {
    if (x < 0 || x >= width || y < 0 || y >= height) return false;
    return reference_bits::get(buffer, reference_bits::index(x, y, width));
}

// Raster bounds first, then the clip rectangle, so clipping can only narrow
// the writable area.
void ReferenceRenderer::plot(int64_t x, int64_t y, bool color) {
    if (x < 0 || x >= width || y < 0 || y >= height) return;
    if (clipping_enabled && !in_clip(x, y)) return;
    reference_bits::set(buffer, reference_bits::index(x, y, width), color);
}

}  // namespace quorrel
