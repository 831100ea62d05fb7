// Rendering a font file (anything FreeType opens: TTF, OTF, BDF, PCF, also
// gzip-compressed) at one pixel size in monochrome into a bitmap font, and
// placing a small bitmap font into the 6 x 8 column format.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "fonts/convert/char_set.h"
#include <quorrel/files/font_file.h>
#include <quorrel/fonts/fonts.h>  // ColumnFont

namespace quorrel {

// A gzipped font is inflated once, up to this much.
constexpr std::size_t kMaxInflatedFontBytes = std::size_t{64} << 20;

struct ConvertRequest {
    std::string path;
    int32_t pixel_size = 0;  // em size for outlines; a bitmap font needs one of its strikes
    CharSet chars;
    std::string name;  // stored in the font
};

struct ConvertReport {
    uint64_t asked = 0;                    // code points in the set
    uint64_t missing = 0;                  // of those, not in the font (left out)
    bool synthesised_replacement = false;  // the font has no U+FFFD: a box is drawn instead
};

// Nothing, with the reason in *why, when the file cannot be read as a font,
// has no Unicode character map, lacks the size or holds none of the set.
std::optional<OwnedBitmapFont> convert_font(const ConvertRequest& request, std::string* why = nullptr,
                                            ConvertReport* report = nullptr);

// The codes 33..126 of `font` placed on its baseline at row `ascent` of the
// 6 x 8 cell, column = x_offset; 32 and 127 stay blank, as in the built-in
// fonts, and so do codes the font lacks. Nothing, naming the glyph, when a
// glyph does not fit the cell.
struct ColumnFontTable {
    ColumnFont table{};
};
std::optional<ColumnFontTable> to_column_font(const OwnedBitmapFont& font, std::string* why = nullptr);

}  // namespace quorrel
