// The one walk over a UTF-8 string in a bitmap font: which glyph each step
// draws, where, and how far the pen moves. Drawing, measuring and breaking
// lines all go through it, so they agree by construction.
#pragma once

#include <cstdint>
#include <string_view>

#include <quorrel/fonts/bitmap_font.h>
#include <quorrel/renderer/utf8.h>

namespace quorrel::detail {

// Where one step's glyph goes: `shift` more than its own x_offset, and how
// far the pen moves after it.
struct GlyphStep {
    const BitmapGlyph* glyph;
    int64_t shift;
    int64_t advance;
};

// `digit_cell` 0: every glyph by its own advance; otherwise the digits 0-9
// take that advance, each glyph centred in it (rounded left).
inline GlyphStep glyph_step(const BitmapFont& font, const utf8::Step& s, int64_t digit_cell) {
    const BitmapGlyph& g = s.valid ? glyph_or_replacement(font, s.code_point) : font.replacement;
    if (digit_cell > 0 && s.valid && s.code_point >= U'0' && s.code_point <= U'9')
        return {&g, (digit_cell - g.advance) >> 1, digit_cell};
    return {&g, 0, int64_t{g.advance}};
}

// The widest advance among the digits 0-9 as the font draws them (a digit it
// lacks draws the replacement).
inline int64_t widest_digit(const BitmapFont& font) {
    int64_t widest = 0;
    for (char32_t c = U'0'; c <= U'9'; ++c) {
        const int64_t a = glyph_or_replacement(font, c).advance;
        widest = a > widest ? a : widest;
    }
    return widest;
}

// Calls ink(glyph, left, top) for every glyph with ink, at its box's top-left
// relative to a pen starting at 0 on a baseline at 0; returns the advance.
// Positions are 64-bit: a glyph moves the pen at most 32767, so even a
// string of 2^40 bytes stays far inside the range.
template <typename Ink>
int64_t walk_text(std::string_view utf8, const BitmapFont& font, int64_t digit_cell, Ink&& ink) {
    int64_t pen = 0;
    utf8::for_each_step(utf8, [&](const utf8::Step& s) {
        const GlyphStep step = glyph_step(font, s, digit_cell);
        const BitmapGlyph& g = *step.glyph;
        if (glyph_bitmap_in_bounds(font, g)) ink(g, pen + step.shift + g.x_offset, int64_t{g.y_offset});
        pen += step.advance;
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

inline Layout lay_out_text(std::string_view utf8, const BitmapFont& font, int64_t digit_cell) {
    InkBox box;
    const int64_t advance = walk_text(utf8, font, digit_cell, [&](const BitmapGlyph& g, int64_t left, int64_t top) {
        const int64_t right = left + g.width, bottom = top + g.height;
        if (box.empty) {
            box = {left, top, right, bottom, false};
            return;
        }
        box.x0 = box.x0 < left ? box.x0 : left;
        box.y0 = box.y0 < top ? box.y0 : top;
        box.x1 = box.x1 > right ? box.x1 : right;
        box.y1 = box.y1 > bottom ? box.y1 : bottom;
    });
    return {advance, box};
}

}  // namespace quorrel::detail
