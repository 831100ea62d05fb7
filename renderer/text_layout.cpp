// Bitmap-font text: drawing, measuring and aligning UTF-8 strings.
//
// One walk over the string serves both drawing and measuring, so what
// measure_text reports is by construction what draw_text inks.
#include <algorithm>
#include <limits>

#include <quorrel/renderer/low_level_renderer.h>
#include <quorrel/renderer/utf8.h>

namespace quorrel {

namespace {

constexpr int64_t kMin32 = std::numeric_limits<int32_t>::min();
constexpr int64_t kMax32 = std::numeric_limits<int32_t>::max();

int32_t saturate(int64_t v) { return static_cast<int32_t>(std::clamp(v, kMin32, kMax32)); }

// Calls ink(glyph, left, top) for every glyph with ink, at its box's top-left
// relative to a pen starting at 0 on a baseline at 0; returns the advance.
// Positions are 64-bit: a glyph moves the pen at most 32767, so even a
// string of 2^40 bytes stays far inside the range.
template <typename Ink>
int64_t walk(std::string_view utf8, const BitmapFont& font, Ink&& ink) {
    int64_t pen = 0;
    utf8::for_each_step(utf8, [&](const utf8::Step& s) {
        const BitmapGlyph& g = s.valid ? glyph_or_replacement(font, s.code_point) : font.replacement;
        if (glyph_bitmap_in_bounds(font, g)) ink(g, pen + g.x_offset, int64_t{g.y_offset});
        pen += g.advance;
    });
    return pen;
}

struct InkBox {
    int64_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // half-open
    bool empty = true;
};

struct Layout {
    int64_t advance;
    InkBox ink;  // relative to the pen's start on the baseline
};

Layout lay_out(std::string_view utf8, const BitmapFont& font) {
    InkBox box;
    const int64_t advance = walk(utf8, font, [&](const BitmapGlyph& g, int64_t left, int64_t top) {
        const int64_t right = left + g.width, bottom = top + g.height;
        if (box.empty) {
            box = {left, top, right, bottom, false};
            return;
        }
        box.x0 = std::min(box.x0, left);
        box.y0 = std::min(box.y0, top);
        box.x1 = std::max(box.x1, right);
        box.y1 = std::max(box.y1, bottom);
    });
    return {advance, box};
}

int64_t baseline_of(int64_t y, const BitmapFont& font, LowLevelRenderer::TextOrigin origin) {
    return origin == LowLevelRenderer::TextOrigin::top ? y + font.ascent : y;
}

// The pen's start that puts the text's ink (or, with no ink, its advance) at
// x as `align` says.
int64_t aligned_pen(int64_t x, const Layout& l, LowLevelRenderer::TextAlign align) {
    const int64_t left = l.ink.empty ? 0 : l.ink.x0;
    const int64_t width = l.ink.empty ? l.advance : l.ink.x1 - l.ink.x0;
    switch (align) {
        case LowLevelRenderer::TextAlign::left:
            return x - left;
        case LowLevelRenderer::TextAlign::center:
            return x - left - (width >> 1);
        case LowLevelRenderer::TextAlign::right:
            return x - left - width;
    }
    return x - left;
}

}  // namespace

int64_t LowLevelRenderer::text_at(int64_t x, int64_t baseline, std::string_view utf8, const BitmapFont& face) {
    const Window v = window();
    const int64_t advance = walk(utf8, face, [&](const BitmapGlyph& g, int64_t left, int64_t top) {
        const int64_t gx = x + left, gy = baseline + top;
        // A glyph that misses the writable area is skipped before it is
        // narrowed to draw_bitmap's int32 arguments; one that meets it lies
        // within the raster's int32 plane, give or take its own size.
        if (gx >= v.x1 || gy >= v.y1 || gx + g.width <= v.x0 || gy + g.height <= v.y0) return;
        draw_bitmap(face.bitmaps + g.bitmap_offset, static_cast<int32_t>(gx), static_cast<int32_t>(gy), g.width,
                    g.height, false);
    });
    return x + advance;
}

int32_t LowLevelRenderer::draw_text(int32_t x, int32_t y, std::string_view utf8, const BitmapFont& face,
                                    TextOrigin origin) {
    return saturate(text_at(x, baseline_of(y, face, origin), utf8, face));
}

LowLevelRenderer::TextMetrics LowLevelRenderer::measure_text(std::string_view utf8, const BitmapFont& face,
                                                             TextOrigin origin) {
    const Layout l = lay_out(utf8, face);
    TextMetrics m;
    m.advance = saturate(l.advance);
    if (!l.ink.empty) {
        const int64_t dy = baseline_of(0, face, origin);
        m.ink_x = saturate(l.ink.x0);
        m.ink_y = saturate(l.ink.y0 + dy);
        m.ink_width = saturate(l.ink.x1 - l.ink.x0);
        m.ink_height = saturate(l.ink.y1 - l.ink.y0);
    }
    return m;
}

int32_t LowLevelRenderer::draw_text_aligned(int32_t x, int32_t y, std::string_view utf8, const BitmapFont& face,
                                            TextAlign align, TextOrigin origin) {
    const Layout l = lay_out(utf8, face);
    return saturate(text_at(aligned_pen(x, l, align), baseline_of(y, face, origin), utf8, face));
}

int32_t LowLevelRenderer::draw_text_in_box(int32_t x, int32_t y, int32_t w, int32_t h, std::string_view utf8,
                                           const BitmapFont& face, TextAlign align, TextVAlign valign) {
    const Layout l = lay_out(utf8, face);
    const int64_t ink_w = l.ink.empty ? l.advance : l.ink.x1 - l.ink.x0;
    int64_t at = x;
    if (align == TextAlign::center) at = int64_t{x} + ((int64_t{w} - ink_w) >> 1);
    if (align == TextAlign::right) at = int64_t{x} + w - ink_w;
    const int64_t line = int64_t{face.ascent} + face.descent;
    int64_t top = y;
    if (valign == TextVAlign::middle) top = int64_t{y} + ((int64_t{h} - line) >> 1);
    if (valign == TextVAlign::bottom) top = int64_t{y} + h - line;
    return saturate(text_at(aligned_pen(at, l, TextAlign::left), top + face.ascent, utf8, face));
}

}  // namespace quorrel
