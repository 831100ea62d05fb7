/*
 * Measures a column font by reading its table: which codes, columns and rows carry ink, which
 * glyphs repeat, and how a glyph looks as text. The table starts at code 32, and a glyph is six
 * column bytes in which bit r is row r, so a code passed in must be at least 32. The final check
 * goes through the renderer instead and counts lit pixels, using the table only to illustrate a
 * failure.
 */
#include "tests/support/font_facts.h"

#include "tests/support/raster_art.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <sstream>

namespace quorrel {

std::set<int> codes_of(std::string_view chars) { return {chars.begin(), chars.end()}; }

Glyph glyph_of(const FontTable& font, int code) {
    Glyph g;
    // The copy turns the six bytes into a value that compares and orders, which lets the functions
    // below use glyphs as set and map keys.
    std::memcpy(g.data(), font[code - 32], 6);
    return g;
}

bool is_blank(const FontTable& font, int code) { return glyph_of(font, code) == Glyph{}; }

InkBox ink_box(const FontTable& font, int code) {
    InkBox box;
    const Glyph g = glyph_of(font, code);
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r < 8; ++r)
            if (inks(g, c, r)) {
                // The bounds start outside the 6 x 8 cell, so the first inked pixel sets all four:
                // a lone pixel at column 2, row 5 gives columns 2..2 and rows 5..5. A blank glyph
                // keeps the starting values.
                box.empty = false;
                box.min_col = std::min(box.min_col, c);
                box.max_col = std::max(box.max_col, c);
                box.min_row = std::min(box.min_row, r);
                box.max_row = std::max(box.max_row, r);
            }
    return box;
}

unsigned ink_columns(const FontTable& font) {
    unsigned bits = 0;
    for (int code = 32; code < 128; ++code)
        for (int c = 0; c < 6; ++c)
            if (font[code - 32][c]) bits |= 1u << c;
    return bits;
}

unsigned ink_rows(const FontTable& font) {
    unsigned bits = 0;
    // Rows are bits within a column byte, so OR-ing whole bytes collects them: 0x41 and 0x08 give
    // 0x49, rows 0, 3 and 6.
    for (int code = 32; code < 128; ++code)
        for (int c = 0; c < 6; ++c) bits |= font[code - 32][c];
    return bits;
}

std::set<int> codes_inking_column(const FontTable& font, int c) {
    std::set<int> codes;
    for (int code = 32; code < 128; ++code)
        if (font[code - 32][c]) codes.insert(code);
    return codes;
}

std::set<int> codes_inking_row(const FontTable& font, int r) {
    std::set<int> codes;
    for (int code = 32; code < 128; ++code)
        for (int c = 0; c < 6; ++c)
            if ((font[code - 32][c] >> r) & 1) codes.insert(code);
    return codes;
}

std::set<int> blank_codes(const FontTable& font) {
    std::set<int> codes;
    for (int code = 32; code < 128; ++code)
        if (is_blank(font, code)) codes.insert(code);
    return codes;
}

std::size_t distinct_glyph_count(const FontTable& font) {
    std::set<Glyph> glyphs;
    for (int code = 32; code < 128; ++code)
        if (!is_blank(font, code)) glyphs.insert(glyph_of(font, code));
    return glyphs.size();
}

std::vector<std::string> repeated_glyph_groups(const FontTable& font) {
    std::map<Glyph, std::string> users;
    // Codes are visited in ascending order and appended, which puts each group in code order.
    for (int code = 33; code <= 126; ++code)
        if (!is_blank(font, code)) users[glyph_of(font, code)] += static_cast<char>(code);
    std::vector<std::string> groups;
    for (const auto& [glyph, chars] : users)
        if (chars.size() > 1) groups.push_back(chars);
    // The map orders groups by glyph bytes; sorting by text makes the result independent of the
    // shapes.
    std::sort(groups.begin(), groups.end());
    return groups;
}

std::string glyph_art_of(const FontTable& font, int code) {
    const Glyph g = glyph_of(font, code);
    std::string out;
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 6; ++c) out += inks(g, c, r) ? '#' : '.';
        out += '\n';
    }
    return out;
}

std::string describe_glyph(const FontTable& font, int code) {
    std::ostringstream out;
    out << "glyph " << code << " '" << static_cast<char>(code) << "':\n" << glyph_art_of(font, code);
    return out.str();
}

::testing::AssertionResult DrawsExactlyTheNonBlankCodes(const FontTable& font, const std::set<int>& blanks) {
    for (int code = 32; code <= 127; ++code) {
        // A new one-cell raster for each code keeps ink from an earlier character out of the
        // count.
        TestRaster raster(6, 8);
        raster.r.set_font(font);
        raster.r.draw_char_vcol(0, 0, static_cast<char>(code));
        const bool drew = raster.count_on() > 0;
        // Equality is the failure: ink from a code listed as blank, or no ink from one that isn't
        // listed.
        if (drew == blanks.contains(code))
            return ::testing::AssertionFailure()
                   << describe_glyph(font, code) << (drew ? "draws ink but should be blank" : "draws nothing");
    }
    return ::testing::AssertionSuccess();
}

}  // namespace quorrel
