// Bitmap-font text: drawing, measuring and aligning UTF-8 strings.
//
// One walk over the string serves both drawing and measuring, so what
// measure_text reports is by construction what draw_text inks.
#include <algorithm>
#include <limits>

#include <quorrel/renderer/low_level_renderer.h>
#include <quorrel/renderer/utf8.h>
#include "renderer/detail/canvas.h"
#include "renderer/detail/text_ink.h"
#include "renderer/detail/text_place.h"
#include "renderer/detail/text_walk.h"

namespace quorrel {

namespace {

using detail::baseline_of;
using detail::Layout;
using detail::saturate32;

Layout lay_out(std::string_view utf8, const BitmapFont& font) { return detail::lay_out_text(utf8, font, 0); }

// By the ink (by the advance when there is none).
int64_t aligned_pen(int64_t x, const Layout& l, LowLevelRenderer::TextAlign align) {
    return detail::pen_on_point(x, detail::placed_run(l, LowLevelRenderer::TextAlignBy::ink), align);
}

}  // namespace

// The glyphs through draw_bitmap, skipping those wholly outside the writable area.
int64_t detail::text_at(LowLevelRenderer& r, int64_t x, int64_t baseline, std::string_view utf8, const BitmapFont& face,
                        int64_t digit_cell) {
    const WritableArea v = Canvas::area_of(r);
    const int64_t advance = walk_text(utf8, face, digit_cell, [&](const BitmapGlyph& g, int64_t left, int64_t top) {
        const int64_t gx = x + left, gy = baseline + top;
        // A glyph that misses the writable area is skipped before it is
        // narrowed to draw_bitmap's int32 arguments; one that meets it lies
        // within the raster's int32 plane, give or take its own size.
        if (gx >= v.x1 || gy >= v.y1 || gx + g.width <= v.x0 || gy + g.height <= v.y0) return;
        r.draw_bitmap(face.bitmaps + g.bitmap_offset, static_cast<int32_t>(gx), static_cast<int32_t>(gy), g.width,
                      g.height, false);
    });
    return x + advance;
}

int32_t LowLevelRenderer::draw_text(int32_t x, int32_t y, std::string_view utf8, const BitmapFont& face,
                                    TextOrigin origin) {
    return saturate32(detail::text_at(*this, x, baseline_of(y, face, origin), utf8, face));
}

LowLevelRenderer::TextMetrics LowLevelRenderer::measure_text(std::string_view utf8, const BitmapFont& face,
                                                             TextOrigin origin) {
    return detail::metrics_of(lay_out(utf8, face), face, origin);
}

int32_t LowLevelRenderer::draw_text_aligned(int32_t x, int32_t y, std::string_view utf8, const BitmapFont& face,
                                            TextAlign align, TextOrigin origin) {
    const Layout l = lay_out(utf8, face);
    return saturate32(detail::text_at(*this, aligned_pen(x, l, align), baseline_of(y, face, origin), utf8, face));
}

int32_t LowLevelRenderer::draw_text_in_box(int32_t x, int32_t y, int32_t w, int32_t h, std::string_view utf8,
                                           const BitmapFont& face, TextAlign align, TextVAlign valign) {
    const Layout l = lay_out(utf8, face);
    const int64_t at = detail::pen_in_width(x, w, detail::placed_run(l, TextAlignBy::ink), align);
    const int64_t line = int64_t{face.ascent} + face.descent;
    int64_t top = y;
    if (valign == TextVAlign::middle) top = int64_t{y} + ((int64_t{h} - line) >> 1);
    if (valign == TextVAlign::bottom) top = int64_t{y} + h - line;
    return saturate32(detail::text_at(*this, at, top + face.ascent, utf8, face));
}

}  // namespace quorrel
