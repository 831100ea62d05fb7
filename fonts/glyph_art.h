// Compile-time conversion of glyph pictures into column bytes.
//
// A glyph is drawn as 8 rows of 6 characters, '#' for ink and '.' for clear,
// written as one string literal of 48 characters (one literal per row,
// concatenated). GLYPH turns it into the six column bytes of the font format:
// byte i is column i, bit j is row j from the top. A picture of the wrong size
// or with another character does not compile.
#pragma once

#include <cstddef>
#include <cstdint>

namespace glyph_art {

inline constexpr int kColumns = 6;
inline constexpr int kRows = 8;

template <std::size_t N>
consteval uint8_t column(const char (&art)[N], int col) {
    static_assert(N == kColumns * kRows + 1, "a glyph picture is 8 rows of 6 characters");
    unsigned byte = 0;
    for (int row = 0; row < kRows; ++row) {
        const char c = art[row * kColumns + col];
        if (c == '#')
            byte |= 1u << row;
        else if (c != '.')
            throw "a glyph picture holds only '#' and '.'";
    }
    return static_cast<uint8_t>(byte);
}

}  // namespace glyph_art

#define GLYPH(art)                                                                                  \
    {                                                                                               \
        glyph_art::column(art, 0), glyph_art::column(art, 1), glyph_art::column(art, 2),            \
            glyph_art::column(art, 3), glyph_art::column(art, 4), glyph_art::column(art, 5)         \
    }
