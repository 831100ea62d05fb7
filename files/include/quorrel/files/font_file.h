// Bitmap fonts (fonts/bitmap_font.h) that own their tables, and the binary
// font file that tools/quorrel_font writes for loading at run time.
//
// The file (".qfont"), all numbers little-endian:
//   "QFNT", u16 version (1), u16 0,
//   i16 line_height, i16 ascent, i16 descent, u16 name length,
//   u32 glyph count, u32 bitmap bytes,
//   the name (printable ASCII), the replacement glyph, the glyphs, the bitmaps;
// each glyph is 20 bytes: u32 code point, u32 bitmap offset, u16 width,
// u16 height, i16 x_offset, i16 y_offset, i16 advance, u16 0.
// The file ends exactly where the bitmaps do.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <quorrel/fonts/bitmap_font.h>

namespace quorrel {

struct OwnedBitmapFont {
    std::string name;
    int16_t line_height = 0;
    int16_t ascent = 0;
    int16_t descent = 0;
    std::vector<BitmapGlyph> glyphs;  // sorted by code point
    BitmapGlyph replacement{};
    std::vector<uint8_t> bitmaps;

    // A view for drawing; valid while this font lives unchanged.
    BitmapFont view() const;
};

// Limits a font file may reach; beyond them it is refused as damaged.
constexpr uint32_t kMaxFontGlyphs = 0x110000;
constexpr uint32_t kMaxFontBitmapBytes = 64u << 20;
constexpr uint16_t kMaxGlyphSide = 4096;

// Empty when `font` keeps every rule of the format, else the first broken
// rule, naming the glyph: sorted distinct Unicode scalar values, bitmaps
// inside the block, tight boxes (0 x 0 or ink on each edge), a positive line
// height and ascent and descent not negative.
std::string check_bitmap_font(const BitmapFont& font);

std::vector<uint8_t> encode_font_file(const OwnedBitmapFont& font);
// Nothing, with the reason in *why, unless `bytes` is a whole valid file.
std::optional<OwnedBitmapFont> decode_font_file(std::span<const uint8_t> bytes, std::string* why = nullptr);

std::optional<OwnedBitmapFont> read_font_file(const std::string& path, std::string* why = nullptr);
// Refuses a font that check_bitmap_font rejects; writes all or nothing.
bool write_font_file(const std::string& path, const OwnedBitmapFont& font, std::string* why = nullptr);

}  // namespace quorrel
