// Compile-time conversion of glyph pictures into a font table.
//
// A glyph is its code and a picture of 8 rows of 6 characters, '#' for ink
// and '.' for clear, written as one string literal of 48 characters (one
// literal per row, concatenated): QUORREL_GLYPH('A', "......" ...). GLYPH turns the
// picture into the six column bytes of the font format: byte i is column i,
// bit j is row j from the top. ::quorrel::glyph_art::table takes the 96 glyphs of a font
// and accepts them only when their codes are 32..127 in order, so a glyph
// deleted, doubled or moved is a compile error rather than a font whose later
// glyphs all shift by one. FONT_TABLE then spells the checked table out as the
// initialiser of a plain `const uint8_t font_X[96][6]`.
//
// A picture of the wrong size, with another character, a code out of order
// or a table of other than 96 glyphs does not compile.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace quorrel {

namespace glyph_art {

inline constexpr int kColumns = 6;
inline constexpr int kRows = 8;
inline constexpr int kFirstCode = 32;
inline constexpr int kCodes = 96;  // 32..127

using Columns = std::array<uint8_t, kColumns>;

struct Glyph {
    int code;
    Columns columns;
};

// Never defined as constexpr: calling one in a constant expression is the
// compile error, and its name is what the compiler reports.
void a_glyph_picture_holds_only_hash_and_dot();
void glyph_codes_must_run_from_32_to_127_in_order();

template <std::size_t N>
consteval Glyph glyph(int code, const char (&art)[N]) {
    static_assert(N == kColumns * kRows + 1, "a glyph picture is 8 rows of 6 characters");
    Glyph g{code, {}};
    for (int col = 0; col < kColumns; ++col) {
        unsigned byte = 0;
        for (int row = 0; row < kRows; ++row) {
            const char c = art[row * kColumns + col];
            if (c == '#')
                byte |= 1u << row;
            else if (c != '.')
                a_glyph_picture_holds_only_hash_and_dot();
        }
        g.columns[static_cast<std::size_t>(col)] = static_cast<uint8_t>(byte);
    }
    return g;
}

using Table = std::array<Columns, kCodes>;

// True when the glyphs are exactly the codes 32..127, in order.
constexpr bool codes_run_from_32_to_127(std::span<const Glyph> glyphs) {
    if (glyphs.size() != kCodes) return false;
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        if (glyphs[i].code != kFirstCode + static_cast<int>(i)) return false;
    return true;
}

template <std::size_t N>
consteval Table table(const Glyph (&glyphs)[N]) {
    static_assert(N == kCodes, "a font has 96 glyphs, for the codes 32..127");
    if (!codes_run_from_32_to_127(glyphs)) glyph_codes_must_run_from_32_to_127_in_order();
    Table t{};
    for (std::size_t i = 0; i < N; ++i) t[i] = glyphs[i].columns;
    return t;
}

}  // namespace glyph_art

#define QUORREL_GLYPH(code, art) ::quorrel::glyph_art::glyph(code, art)

// The initialiser of a `uint8_t [96][6]` from a constexpr ::quorrel::glyph_art::Table.
#define QUORREL_GLYPH_ART_ROW(t, i) \
    { t[i][0], t[i][1], t[i][2], t[i][3], t[i][4], t[i][5] }
#define QUORREL_GLYPH_ART_ROWS8(t, i)                                                                      \
    QUORREL_GLYPH_ART_ROW(t, i), QUORREL_GLYPH_ART_ROW(t, i + 1), QUORREL_GLYPH_ART_ROW(t, i + 2),         \
        QUORREL_GLYPH_ART_ROW(t, i + 3), QUORREL_GLYPH_ART_ROW(t, i + 4), QUORREL_GLYPH_ART_ROW(t, i + 5), \
        QUORREL_GLYPH_ART_ROW(t, i + 6), QUORREL_GLYPH_ART_ROW(t, i + 7)
#define QUORREL_FONT_TABLE(t)                                                                               \
    {                                                                                                       \
        QUORREL_GLYPH_ART_ROWS8(t, 0), QUORREL_GLYPH_ART_ROWS8(t, 8), QUORREL_GLYPH_ART_ROWS8(t, 16),       \
            QUORREL_GLYPH_ART_ROWS8(t, 24), QUORREL_GLYPH_ART_ROWS8(t, 32), QUORREL_GLYPH_ART_ROWS8(t, 40), \
            QUORREL_GLYPH_ART_ROWS8(t, 48), QUORREL_GLYPH_ART_ROWS8(t, 56), QUORREL_GLYPH_ART_ROWS8(t, 64), \
            QUORREL_GLYPH_ART_ROWS8(t, 72), QUORREL_GLYPH_ART_ROWS8(t, 80), QUORREL_GLYPH_ART_ROWS8(t, 88)  \
    }

}  // namespace quorrel
