/*
 * Hands out a span over a function-local static array, so the view stays valid after the call and
 * its order follows the header.
 */
#include <quorrel/textfonts/textfonts.h>

namespace quorrel {

std::span<const NamedBitmapFont> builtin_text_fonts() {
    static const NamedBitmapFont fonts[] = {
        {"dejavu_sans_10", font_dejavu_sans_10}, {"dejavu_sans_12", font_dejavu_sans_12},
        {"dejavu_sans_16", font_dejavu_sans_16}, {"dejavu_sans_24", font_dejavu_sans_24},
        {"terminus_16", font_terminus_16},
    };
    return fonts;
}

}  // namespace quorrel
