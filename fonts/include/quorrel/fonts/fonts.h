// The thirteen built-in column fonts.
//
// Format: 96 glyphs for the codes 32..127, each 6 column bytes; byte i is
// column i from the left, bit j of a byte is row j from the top (bit 0 the
// top row); a set bit is ink. Space (32) and code 127 are blank in every font.
// Pass a table itself to LowLevelRenderer::set_font.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace quorrel {

// The one name of a column-font table, as the drawing interface declares it
// (an alias declared twice to the same type is the same alias).
using ColumnFont = uint8_t[96][6];

extern const uint8_t font_5x5[96][6];
extern const uint8_t font_7linedigital[96][6];
extern const uint8_t font_BMplain[96][6];
extern const uint8_t font_Blokus[96][6];
extern const uint8_t font_HISKYF21[96][6];
extern const uint8_t font_Minimum[96][6];
extern const uint8_t font_SUPERDIG[96][6];
extern const uint8_t font_acme_5_outlines[96][6];
extern const uint8_t font_aztech[96][6];
extern const uint8_t font_crackers[96][6];
extern const uint8_t font_haiku[96][6];
extern const uint8_t font_sloth[96][6];
extern const uint8_t font_zxpix[96][6];

struct NamedFont {
    std::string_view name;  // without the font_ prefix, e.g. "SUPERDIG"
    const ColumnFont& table;
};

// All thirteen, in the order above; for font sheets, pickers and tests.
std::span<const NamedFont> builtin_fonts();

}  // namespace quorrel
