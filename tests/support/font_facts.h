// Test support: measurements of column fonts, for the fonts' fact tests.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include <quorrel/fonts/fonts.h>

namespace quorrel {

using FontTable = ColumnFont;  // the fonts' fact tests' spelling of it
using Glyph = std::array<uint8_t, 6>;

struct InkBox {  // the inked columns and rows of a glyph; empty when blank
    bool empty = true;
    int min_col = 6, max_col = -1, min_row = 8, max_row = -1;
};

inline constexpr std::string_view kCapitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
inline constexpr std::string_view kDigits = "0123456789";
inline constexpr std::string_view kLowerCase = "abcdefghijklmnopqrstuvwxyz";
inline constexpr std::string_view kCapitalsAndDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

std::set<int> codes_of(std::string_view chars);

Glyph glyph_of(const FontTable& font, int code);
// Whether the glyph inks column `col` (0..5) in row `row` (0..7).
inline bool inks(const Glyph& g, int col, int row) { return (g[static_cast<std::size_t>(col)] >> row) & 1; }
bool is_blank(const FontTable& font, int code);
InkBox ink_box(const FontTable& font, int code);

// Bit c (0..5) set when some glyph of the font inks column c; likewise rows 0..7.
unsigned ink_columns(const FontTable& font);
unsigned ink_rows(const FontTable& font);
// The codes whose glyphs ink column c (or row r).
std::set<int> codes_inking_column(const FontTable& font, int c);
std::set<int> codes_inking_row(const FontTable& font, int r);
std::set<int> blank_codes(const FontTable& font);
// How many different glyphs the non-blank codes have.
std::size_t distinct_glyph_count(const FontTable& font);
// The codes 33..126 that share a glyph with another, grouped, each group in
// code order and the groups sorted: {"0Oo", "5Ss"}. Blank glyphs are left out.
std::vector<std::string> repeated_glyph_groups(const FontTable& font);
// A glyph as 8 rows of '#'/'.', for failure messages.
std::string glyph_art_of(const FontTable& font, int code);
// The code, the character and its art: "glyph 65 'A':" and the rows.
std::string describe_glyph(const FontTable& font, int code);

// Draws every code 32..127 through the renderer: the codes in `blanks` must
// change no pixel and every other code must draw something.
::testing::AssertionResult DrawsExactlyTheNonBlankCodes(const FontTable& font, const std::set<int>& blanks);

}  // namespace quorrel
