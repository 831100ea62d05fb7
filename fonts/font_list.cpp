// The list of built-in fonts by name.
#include <quorrel/fonts/fonts.h>

namespace quorrel {

// The span points into a static array, so it stays valid after the call. Names drop the font_
// prefix of their tables and stand in byte order, capitals before small letters.
std::span<const NamedFont> builtin_fonts() {
    static const NamedFont fonts[] = {
        {"5x5", font_5x5},           {"7linedigital", font_7linedigital},
        {"BMplain", font_BMplain},   {"Blokus", font_Blokus},
        {"HISKYF21", font_HISKYF21}, {"Minimum", font_Minimum},
        {"SUPERDIG", font_SUPERDIG}, {"acme_5_outlines", font_acme_5_outlines},
        {"aztech", font_aztech},     {"crackers", font_crackers},
        {"haiku", font_haiku},       {"sloth", font_sloth},
        {"zxpix", font_zxpix},
    };
    return fonts;
}

}  // namespace quorrel
