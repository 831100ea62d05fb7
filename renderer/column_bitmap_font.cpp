// A column font's 6 x 8 cells as a bitmap font, for the text calls: each
// glyph trimmed to its ink and packed row by row.
#include <quorrel/renderer/low_level_renderer.h>

namespace quorrel {

LowLevelRenderer::ColumnBitmapFont::ColumnBitmapFont(const ColumnFont& columns, const char* name)
    : glyphs_{}, bitmaps_{}, font_{} {
    constexpr int16_t kAscent = 8;  // the cell stands on the baseline
    uint32_t offset = 0;
    for (int code = 32; code < 128; ++code) {
        const uint8_t* cell = columns[code - 32];
        int x0 = 6, x1 = -1, y0 = 8, y1 = -1;
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 8; ++j)
                if ((cell[i] >> j) & 1) {
                    x0 = i < x0 ? i : x0;
                    x1 = i > x1 ? i : x1;
                    y0 = j < y0 ? j : y0;
                    y1 = j > y1 ? j : y1;
                }
        BitmapGlyph& g = glyphs_[code - 32];
        g.code_point = static_cast<uint32_t>(code);
        g.advance = 6;
        g.bitmap_offset = offset;
        if (x1 < 0) continue;  // no ink: 0 x 0, as a space
        g.width = static_cast<uint16_t>(x1 - x0 + 1);
        g.height = static_cast<uint16_t>(y1 - y0 + 1);
        g.x_offset = static_cast<int16_t>(x0);
        g.y_offset = static_cast<int16_t>(y0 - kAscent);
        uint32_t bit = 0;
        for (int j = y0; j <= y1; ++j)
            for (int i = x0; i <= x1; ++i, ++bit)
                if ((cell[i] >> j) & 1)
                    bitmaps_[offset + bit / 8] =
                        static_cast<uint8_t>(bitmaps_[offset + bit / 8] | (0x80u >> (bit % 8)));
        offset += glyph_bitmap_bytes(g);
    }
    font_.name = name;
    font_.line_height = kAscent + 1;  // one blank row between lines
    font_.ascent = kAscent;
    font_.descent = 0;
    font_.glyph_count = 96;
    font_.glyphs = glyphs_;
    font_.replacement = BitmapGlyph{0xFFFD, 0, 0, 0, 0, 0, 6};  // a blank cell
    font_.bitmaps = bitmaps_;
    font_.bitmap_bytes = offset;
}

}  // namespace quorrel
