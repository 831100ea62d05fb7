// One line of bitmap-font text in a style: its own colour, an opaque
// background, alignment by the ink or the advance, tabular digits.
#include <quorrel/renderer/low_level_renderer.h>
#include "renderer/detail/canvas.h"
#include "renderer/detail/text_ink.h"
#include "renderer/detail/text_place.h"

namespace quorrel {

namespace {

int64_t digit_cell_of(const BitmapFont& face, const LowLevelRenderer::TextStyle& style) {
    return style.tabular_digits ? detail::widest_digit(face) : 0;
}

}  // namespace

LowLevelRenderer::TextMetrics LowLevelRenderer::measure_text(std::string_view utf8, const BitmapFont& face,
                                                             const TextStyle& style) {
    return detail::metrics_of(detail::lay_out_text(utf8, face, digit_cell_of(face, style)), face, style.origin);
}

int32_t LowLevelRenderer::draw_text(int32_t x, int32_t y, std::string_view utf8, const BitmapFont& face,
                                    const TextStyle& style) {
    const int64_t cell = digit_cell_of(face, style);
    const detail::Layout l = detail::lay_out_text(utf8, face, cell);
    const int64_t pen = detail::pen_on_point(x, detail::placed_run(l, style.align_by), style.align);
    const int64_t baseline = detail::baseline_of(y, face, style.origin);
    if (style.opaque) {
        // The line box over the advance, grown to hold every inked pixel.
        int64_t x0 = pen, x1 = pen + l.advance;
        int64_t y0 = baseline - face.ascent, y1 = baseline + face.descent;
        if (!l.ink.empty) {
            x0 = std::min(x0, pen + l.ink.x0);
            x1 = std::max(x1, pen + l.ink.x1);
            y0 = std::min(y0, baseline + l.ink.y0);
            y1 = std::max(y1, baseline + l.ink.y1);
        }
        if (x0 < x1 && y0 < y1) detail::Canvas(*this).fill_box(x0, y0, x1 - 1, y1 - 1, !style.color);
    }
    const bool kept = text_color;
    text_color = style.color;
    const int64_t end = detail::text_at(*this, pen, baseline, utf8, face, cell);
    text_color = kept;
    return detail::saturate32(end);
}

}  // namespace quorrel
