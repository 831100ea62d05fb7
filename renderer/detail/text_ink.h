// Internal: the one writer of bitmap-font text, shared by the plain, styled
// and block text calls.
#pragma once

#include <cstdint>
#include <string_view>

#include <quorrel/fonts/bitmap_font.h>
#include <quorrel/renderer/low_level_renderer.h>

namespace quorrel {

namespace detail {

// Inks `utf8` with its pen starting at x on `baseline`, each glyph through
// draw_bitmap (so in the text colour and clipped like it); digit_cell: 0, or
// the advance every digit takes (tabular digits). Returns the pen's x after it.
int64_t text_at(LowLevelRenderer& r, int64_t x, int64_t baseline, std::string_view utf8, const BitmapFont& face,
                int64_t digit_cell = 0);

}  // namespace detail

}  // namespace quorrel
