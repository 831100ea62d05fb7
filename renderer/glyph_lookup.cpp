// Finding a bitmap font's glyph for a code point.
#include <algorithm>

#include <quorrel/fonts/bitmap_font.h>

namespace quorrel {

// Binary-searches a glyph table that must be sorted by ascending code point, substitutes the
// font's replacement on a miss, and separately checks that a glyph's bitmap fits the font's bytes.
const BitmapGlyph* find_glyph(const BitmapFont& font, char32_t code_point) {
    if (font.glyphs == nullptr) return nullptr;
    const BitmapGlyph* end = font.glyphs + font.glyph_count;
    const BitmapGlyph* g = std::lower_bound(font.glyphs, end, code_point,
                                            [](const BitmapGlyph& a, char32_t c) { return a.code_point < c; });
    // With glyphs 65 and 67, a search for 66 stops at 67, so equality is still tested.
    return g != end && g->code_point == code_point ? g : nullptr;
}

const BitmapGlyph& glyph_or_replacement(const BitmapFont& font, char32_t code_point) {
    const BitmapGlyph* g = find_glyph(font, code_point);
    return g != nullptr ? *g : font.replacement;
}

bool glyph_bitmap_in_bounds(const BitmapFont& font, const BitmapGlyph& g) {
    if (g.width == 0 || g.height == 0) return false;
    // Testing the offset first keeps the subtraction below from passing zero.
    return font.bitmaps != nullptr && g.bitmap_offset <= font.bitmap_bytes &&
           glyph_bitmap_bytes(g) <= font.bitmap_bytes - g.bitmap_offset;
}

}  // namespace quorrel
