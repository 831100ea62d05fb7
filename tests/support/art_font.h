// Test support: small bitmap fonts (fonts/bitmap_font.h) drawn as pixel art,
// and the check that measure_text equals what draw_text inks.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <quorrel/fonts/bitmap_font.h>

namespace quorrel {

// One glyph as rows of '#' and '.'; (x_offset, y_offset) is where the rows'
// top-left lands relative to the pen on the baseline. Blank margins are
// trimmed away when the font is built, as the format asks.
struct ArtGlyph {
    char32_t code_point;
    int16_t x_offset;
    int16_t y_offset;
    int16_t advance;
    std::vector<std::string> rows;
};

class ArtFont {
public:
    ArtFont(int16_t line_height, int16_t ascent, int16_t descent, const std::vector<ArtGlyph>& glyphs,
            const ArtGlyph& replacement);
    ArtFont(const ArtFont&) = delete;
    ArtFont& operator=(const ArtFont&) = delete;
    const BitmapFont& font() const { return font_; }

private:
    BitmapGlyph add(const ArtGlyph& g);
    std::vector<BitmapGlyph> glyphs_;
    std::vector<uint8_t> bits_;
    BitmapFont font_;
};

// A proportional face for layout tests: 'A' (5 wide), 'i' (1 wide, with a
// dot), 'g' (a descender), ' ' (no ink), U+00B0 degree, U+2192 arrow, and a
// replacement box. Ascent 7, descent 2, line height 10.
const ArtFont& layout_font();
// A face whose glyphs reach left of the pen and past their advance, with a
// negative advance, so boxes and advances disagree.
const ArtFont& overhang_font();

// Draws `utf8` at a pen far from the raster's edges and checks that the
// bounding box of the ink, and the returned pen, equal measure_text.
::testing::AssertionResult MeasureMatchesDrawing(const BitmapFont& font, std::string_view utf8);

}  // namespace quorrel
