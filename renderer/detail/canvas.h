// Internal: the renderer's state as its drawing code reaches it, and the
// helpers every shape shares. Each call takes a Canvas of its renderer (a
// copy of a few words: drawing never changes the state) and draws through it.
#pragma once

#include <cstdint>

#include <quorrel/renderer/low_level_renderer.h>
#include "renderer/detail/row_targets.h"
#include "renderer/detail/spans.h"
#include "renderer/detail/writable_area.h"

namespace quorrel {

namespace detail {

class Canvas {
public:
    explicit Canvas(const LowLevelRenderer& r)
        : buffer(r.buffer),
          width(r.width),
          height(r.height),
          font(r.font),
          clipping_enabled(r.clipping_enabled),
          clip_x(r.clip_x),
          clip_y(r.clip_y),
          clip_w(r.clip_w),
          clip_h(r.clip_h),
          text_color(r.text_color) {}

    // The raster cut by the clip rectangle (see WritableArea).
    WritableArea area() const { return area_of(width, height, clipping_enabled, clip_x, clip_y, clip_w, clip_h); }
    // The same, read straight from a renderer: for calls that need nothing
    // else of the state, whose hot loops then keep the few words they use.
    static WritableArea area_of(const LowLevelRenderer& r) {
        return area_of(r.width, r.height, r.clipping_enabled, r.clip_x, r.clip_y, r.clip_w, r.clip_h);
    }
    bool box_visible(int64_t xa, int64_t ya, int64_t xb, int64_t yb) const { return area().holds_box(xa, ya, xb, yb); }
    // The block's length, (width * height + 7) / 8, 0 for an empty raster.
    int64_t bytes() const { return packed::byte_count(width, height); }
    // The writer of points and runs proved inside a non-empty area.
    AreaWriter writer(const WritableArea& v) const { return {buffer, width, bytes(), v}; }
    // The two row targets of filled shapes (row_targets.h).
    SolidRows solid_rows(bool color) const { return {buffer, bytes(), width, area(), color}; }
    ShadeRows shade_rows(const Shade& shade) const { return {buffer, bytes(), width, area(), shade}; }

    // Half-open clip rectangle; the far edges are summed in 64 bits.
    bool in_clip(int64_t x, int64_t y) const {
        return x >= clip_x && x < int64_t{clip_x} + clip_w && y >= clip_y && y < int64_t{clip_y} + clip_h;
    }
    // The one pixel writer; coordinates are 64-bit so callers never overflow.
    void plot(int64_t x, int64_t y, bool color) const;
    // draw_line's walk (lines.cpp).
    void line(int64_t x0, int64_t y0, int64_t x1, int64_t y1, bool color) const;
    // The pixels of row y from xa to xb (either order), clipped once.
    void span(int64_t y, int64_t xa, int64_t xb, bool color) const { fill_box(xa, y, xb, y, color); }
    // Rows ya..yb (ya <= yb) of columns xa..xb (either order), clipped once.
    void fill_box(int64_t xa, int64_t ya, int64_t xb, int64_t yb, bool color) const;

    static WritableArea area_of(int32_t width, int32_t height, bool clipping, int32_t cx, int32_t cy, int32_t cw,
                                int32_t ch) {
        if (width <= 0 || height <= 0) return {0, 0, 0, 0};
        if (!clipping) return {0, 0, width, height};
        const int64_t x1 = int64_t{cx} + cw, y1 = int64_t{cy} + ch;
        return {cx > 0 ? cx : 0, cy > 0 ? cy : 0, x1 < width ? x1 : width, y1 < height ? y1 : height};
    }

    uint8_t* buffer;
    int32_t width;
    int32_t height;
    const ColumnFont* font;
    bool clipping_enabled;
    int32_t clip_x;
    int32_t clip_y;
    int32_t clip_w;
    int32_t clip_h;
    bool text_color;
};

}  // namespace detail

}  // namespace quorrel
