// Larger fonts in the bitmap format (fonts/bitmap_font.h), generated at build
// time by tools/quorrel_font from fonts that Debian ships under free
// licences: DejaVu Sans (fonts-dejavu-core) at 10, 12, 16 and 24 pixels and
// the Terminus bitmap face (xfonts-terminus) at 16 pixels. Each covers the
// converter's default set: ASCII, Latin-1, common signs, arrows and box
// drawing, as far as the face has them.
//
// quorrel::textfonts exists only where FreeType and those font files were
// found at build time (QUORREL_HAVE_TEXTFONTS is then defined).
#pragma once

#include <span>
#include <string_view>

#include <quorrel/fonts/bitmap_font.h>

namespace quorrel {

extern const BitmapFont font_dejavu_sans_10;
extern const BitmapFont font_dejavu_sans_12;
extern const BitmapFont font_dejavu_sans_16;
extern const BitmapFont font_dejavu_sans_24;
extern const BitmapFont font_terminus_16;

struct NamedBitmapFont {
    std::string_view name;  // without the font_ prefix, e.g. "dejavu_sans_12"
    const BitmapFont& font;
};

// All five, in the order above.
std::span<const NamedBitmapFont> builtin_text_fonts();

}  // namespace quorrel
