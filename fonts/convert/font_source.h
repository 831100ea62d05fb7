// Fonts written as C++ source, to be compiled into a program.
#pragma once

#include <string>
#include <string_view>

#include "fonts/convert/freetype_font.h"
#include <quorrel/files/font_file.h>

namespace quorrel {

// What a written font holds: its definition (a .cpp, with the extern
// declaration at its top), the whole font as a header that any number of
// files may include (guarded, inline constexpr tables), or only the
// declaration that goes with a definition compiled elsewhere.
enum class FontSourceKind { definition, header, declaration };

// Whether `name` can be a C++ identifier (letters, digits, '_', not first a digit).
bool is_identifier(std::string_view name);

// `extern const quorrel::BitmapFont <name>;` and its definition, with its tables in
// `<name>_bitmaps` and `<name>_glyphs`; `origin` goes into the heading comment.
// With a namespace, all of it is declared inside that namespace.
std::string bitmap_font_source(const OwnedBitmapFont& font, std::string_view name, std::string_view origin,
                               std::string_view name_space = {}, FontSourceKind kind = FontSourceKind::definition);
// `extern const uint8_t <name>[96][6];` and its table in the built-in fonts'
// format, each glyph's bytes under a comment naming its code; in `name_space`
// when one is given.
std::string column_font_source(const ColumnFontTable& font, std::string_view name, std::string_view origin,
                               std::string_view name_space = {}, FontSourceKind kind = FontSourceKind::definition);

}  // namespace quorrel
