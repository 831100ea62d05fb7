// The second font format: per-glyph bitmaps of any size, for larger and
// proportional faces and for any set of Unicode code points. Drawn by
// LowLevelRenderer::draw_text (UTF-8); written by tools/quorrel_font.
//
// Coordinates are on screen, y growing downwards, relative to the pen: the
// pen sits on the baseline at the left of the glyph's advance. A glyph's ink
// box has its top-left pixel at (pen_x + x_offset, baseline + y_offset), so a
// letter standing on the baseline has y_offset = -height. The box is tight:
// unless it is 0 x 0 (a space), its first and last row and its first and last
// column each hold ink, so the boxes are exactly what is drawn.
//
// A glyph's bitmap is a packed width x height raster like draw_bitmap's (rows
// unaligned, most significant bit first, 1 = ink), starting at byte
// bitmap_offset of the font's `bitmaps`, (width * height + 7) / 8 bytes long.
#pragma once

#include <cstdint>
#include <string_view>

namespace quorrel {

struct BitmapGlyph {
    uint32_t code_point = 0;
    uint32_t bitmap_offset = 0;
    uint16_t width = 0;
    uint16_t height = 0;
    int16_t x_offset = 0;
    int16_t y_offset = 0;
    int16_t advance = 0;  // how far the pen moves after this glyph
    bool operator==(const BitmapGlyph&) const = default;
};

struct BitmapFont {
    const char* name = "";
    int16_t line_height = 0;  // baseline to baseline
    int16_t ascent = 0;       // rows above the baseline that the line box holds
    int16_t descent = 0;      // rows below it; line_height >= ascent + descent is usual
    uint32_t glyph_count = 0;
    const BitmapGlyph* glyphs = nullptr;  // sorted by code point, strictly ascending
    // Drawn for malformed UTF-8 and for every code point the set lacks; its
    // code_point is U+FFFD by convention.
    BitmapGlyph replacement{};
    const uint8_t* bitmaps = nullptr;
    uint32_t bitmap_bytes = 0;
};

// The glyph of `code_point`, found by binary search, or nullptr when the set
// lacks it. A null glyph table counts as empty.
const BitmapGlyph* find_glyph(const BitmapFont& font, char32_t code_point);
// The glyph drawn for `code_point`: its own, or the font's replacement.
const BitmapGlyph& glyph_or_replacement(const BitmapFont& font, char32_t code_point);
// Bytes of a glyph's bitmap: (width * height + 7) / 8.
constexpr uint32_t glyph_bitmap_bytes(const BitmapGlyph& g) { return (uint32_t{g.width} * g.height + 7) / 8; }
// True when the glyph's bitmap lies inside the font's bitmap block; a glyph
// that does not is drawn and measured as if it had no ink.
bool glyph_bitmap_in_bounds(const BitmapFont& font, const BitmapGlyph& g);

}  // namespace quorrel
