// Bitmap-font text over several lines: breaking at line breaks and wrapping
// at spaces to a width, measuring the lines, and drawing them in a box.
// Nothing is stored: each line is found again from where the last one ended.
#include <quorrel/renderer/low_level_renderer.h>
#include "renderer/detail/canvas.h"
#include "renderer/detail/text_ink.h"
#include "renderer/detail/text_place.h"

namespace quorrel {

namespace {

using Style = LowLevelRenderer::TextStyle;

int64_t digit_cell_of(const BitmapFont& face, const Style& style) {
    return style.tabular_digits ? detail::widest_digit(face) : 0;
}

struct Break {
    std::size_t end;   // the line's last byte + 1, spaces at its end left out
    std::size_t next;  // where the next line starts
};

// The one line-breaking walk: from `from`, glyph by glyph, until a line
// break, the end, or the first glyph that would take the line past `width`.
Break find_break(std::string_view text, std::size_t from, const BitmapFont& face, int64_t width, int64_t cell) {
    int64_t pen = 0;             // the advance from the line's start to `at`
    std::size_t content = from;  // past the last glyph that is not a space
    bool inked = false;          // the line holds a glyph that is not a space
    bool wrap_found = false;     // a space after a word: the line may end there
    std::size_t wrap_end = from, wrap_next = from;
    bool in_spaces = false;
    for (std::size_t at = from; at < text.size();) {
        const utf8::Step s = utf8::decode(text, at);
        if (s.valid && s.code_point == U'\n') return {content, at + s.length};
        if (s.valid && s.code_point == U'\r' && at + 1 < text.size() && text[at + 1] == '\n') return {content, at + 2};
        const int64_t advance = detail::glyph_step(face, s, cell).advance;
        if (s.valid && s.code_point == U' ') {
            if (inked && !in_spaces) {
                wrap_found = true;
                wrap_end = content;
            }
            in_spaces = true;
            pen += advance;
            at += s.length;
            continue;
        }
        if (in_spaces && wrap_found && wrap_end == content) wrap_next = at;
        in_spaces = false;
        if (width > 0 && inked && pen + advance > width) {
            if (wrap_found) return {wrap_end, wrap_next};
            return {content, at};  // a word wider than the line: broken here
        }
        pen += advance;
        at += s.length;
        content = at;
        inked = true;
    }
    return {content, text.size()};
}

}  // namespace

LowLevelRenderer::TextLine LowLevelRenderer::next_text_line(std::string_view utf8, std::size_t from,
                                                            const BitmapFont& face, int32_t width,
                                                            const TextStyle& style) {
    TextLine line;
    if (from >= utf8.size()) {
        line.begin = line.end = line.next = utf8.size();
        return line;
    }
    const int64_t cell = digit_cell_of(face, style);
    const Break b = find_break(utf8, from, face, width, cell);
    line.begin = from;
    line.end = b.end;
    line.next = b.next;
    line.metrics = detail::metrics_of(detail::lay_out_text(utf8.substr(from, b.end - from), face, cell), face,
                                      TextOrigin::baseline);
    return line;
}

LowLevelRenderer::TextBlockMetrics LowLevelRenderer::measure_text_block(std::string_view utf8, const BitmapFont& face,
                                                                        int32_t width, const TextStyle& style) {
    TextBlockMetrics m;
    for (std::size_t at = 0; at < utf8.size();) {
        const TextLine line = next_text_line(utf8, at, face, width, style);
        m.width = std::max(m.width, line.metrics.advance);
        ++m.lines;
        at = line.next;
    }
    m.next = utf8.size();
    if (m.lines > 0)
        m.height = detail::saturate32(int64_t{m.lines - 1} * face.line_height + face.ascent + face.descent);
    return m;
}

LowLevelRenderer::TextBlockMetrics LowLevelRenderer::draw_text_block(int32_t x, int32_t y, int32_t w, int32_t h,
                                                                     std::string_view utf8, const BitmapFont& face,
                                                                     const TextStyle& style, TextVAlign valign) {
    const int64_t box = int64_t{face.ascent} + face.descent;
    // First the lines the height holds, for the block's height and place.
    TextBlockMetrics m;
    std::size_t at = 0;
    while (at < utf8.size()) {
        if (h > 0 && int64_t{m.lines} * face.line_height + box > h) break;
        const TextLine line = next_text_line(utf8, at, face, w, style);
        m.width = std::max(m.width, line.metrics.advance);
        ++m.lines;
        at = line.next;
    }
    m.next = at;
    if (m.lines == 0) return m;
    const int64_t block = int64_t{m.lines - 1} * face.line_height + box;
    m.height = detail::saturate32(block);
    int64_t top = y;
    if (h > 0 && valign == TextVAlign::middle) top = int64_t{y} + ((int64_t{h} - block) >> 1);
    if (h > 0 && valign == TextVAlign::bottom) top = int64_t{y} + h - block;

    if (style.opaque && w > 0 && h > 0)
        detail::Canvas(*this).fill_box(x, y, int64_t{x} + w - 1, int64_t{y} + h - 1, !style.color);
    const bool kept = text_color;
    text_color = style.color;
    const int64_t cell = digit_cell_of(face, style);
    int64_t baseline = top + face.ascent;
    for (std::size_t from = 0; from < m.next; baseline += face.line_height) {
        const TextLine line = next_text_line(utf8, from, face, w, style);
        const std::string_view text = utf8.substr(line.begin, line.end - line.begin);
        const detail::PlacedRun run = detail::placed_run(detail::lay_out_text(text, face, cell), style.align_by);
        const int64_t pen =
            w > 0 ? detail::pen_in_width(x, w, run, style.align) : detail::pen_on_point(x, run, style.align);
        detail::text_at(*this, pen, baseline, text, face, cell);
        from = line.next;
    }
    text_color = kept;
    return m;
}

}  // namespace quorrel
