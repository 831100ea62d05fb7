// Every pixel of every built-in glyph, pinned: tests/fonts/glyphs/<font>.txt
// holds each font's 96 glyphs drawn as '#' and '.' rows (written by the
// glyph_pictures generator of the regenerate target), and the tables must
// match them bit for bit. The fonts' other tests check properties; this one
// fails on a one-pixel change anywhere. A change meant to be made is
// committed with its regenerated picture, where review sees it drawn.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <quorrel/fonts/fonts.h>

namespace quorrel {

namespace {

using Columns = std::array<std::array<uint8_t, 6>, 96>;

struct GlyphPicture {
    Columns columns{};
    std::string error;  // empty when the text is a whole picture
};

// Reads a picture on its own terms (not by the generator's code): '%' lines
// are comments, then for each code 32..127 in order a line "code N..." and 8
// rows of exactly 6 '#' or '.', and nothing after code 127.
GlyphPicture read_glyph_picture(std::string_view text) {
    GlyphPicture p;
    std::vector<std::string> lines;
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '%') lines.push_back(line);
    std::size_t at = 0;
    for (int code = 32; code < 128; ++code) {
        const std::string header = "code " + std::to_string(code);
        if (at >= lines.size()) {
            p.error = "ends before code " + std::to_string(code);
            return p;
        }
        const std::string& h = lines[at++];
        if (h.compare(0, header.size(), header) != 0 || (h.size() > header.size() && h[header.size()] != ' ')) {
            p.error = "expected \"" + header + "\", found \"" + h + "\"";
            return p;
        }
        for (int row = 0; row < 8; ++row) {
            if (at >= lines.size()) {
                p.error = "code " + std::to_string(code) + " ends after " + std::to_string(row) + " rows";
                return p;
            }
            const std::string& r = lines[at++];
            if (r.size() != 6 || r.find_first_not_of("#.") != std::string::npos) {
                p.error = "code " + std::to_string(code) + " row " + std::to_string(row) + " is \"" + r +
                          "\", not 6 of '#' and '.'";
                return p;
            }
            for (int col = 0; col < 6; ++col)
                if (r[static_cast<std::size_t>(col)] == '#')
                    p.columns[static_cast<std::size_t>(code - 32)][static_cast<std::size_t>(col)] |=
                        static_cast<uint8_t>(1u << row);
        }
    }
    if (at != lines.size()) p.error = "text after code 127: \"" + lines[at] + "\"";
    return p;
}

std::string picture_path(std::string_view font) {
    return std::string(QUORREL_SOURCE_DIR) + "/tests/fonts/glyphs/" + std::string(font) + ".txt";
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return in ? all.str() : std::string();
}

// The pixels where the table and the picture differ, one line each.
std::vector<std::string> differences(const uint8_t (&table)[96][6], const Columns& picture) {
    std::vector<std::string> found;
    for (int code = 32; code < 128; ++code)
        for (int col = 0; col < 6; ++col)
            for (int row = 0; row < 8; ++row) {
                const bool in_table = (table[code - 32][col] >> row) & 1;
                const bool in_picture =
                    (picture[static_cast<std::size_t>(code - 32)][static_cast<std::size_t>(col)] >> row) & 1;
                if (in_table != in_picture)
                    found.push_back("code " + std::to_string(code) + " column " + std::to_string(col) + " row " +
                                    std::to_string(row) + ": the table has " + (in_table ? "ink" : "no ink"));
            }
    return found;
}

TEST(GlyphPictures, EveryGlyphOfEveryFontMatchesItsPicture) {
    for (const NamedFont& f : builtin_fonts()) {
        SCOPED_TRACE("font_" + std::string(f.name) + " against " + picture_path(f.name));
        const std::string text = read_file(picture_path(f.name));
        ASSERT_FALSE(text.empty()) << "no picture; `cmake --build build/dev --target regenerate` writes it";
        const GlyphPicture p = read_glyph_picture(text);
        ASSERT_EQ(p.error, "");
        const auto diff = differences(f.table, p.columns);
        for (const auto& d : diff) ADD_FAILURE() << d;
        EXPECT_TRUE(diff.empty()) << "a glyph changed: if meant, regenerate the picture and commit it";
    }
}

// The comparison sees one pixel: the committed picture of SUPERDIG with the
// one pixel of its '8' at column 2, row 2 flipped reads cleanly and differs
// from the table in exactly that pixel.
TEST(GlyphPictures, OneFlippedPixelIsTheOneDifference) {
    std::string text = read_file(picture_path("SUPERDIG"));
    ASSERT_FALSE(text.empty());
    const std::size_t header = text.find("code 56 8\n");
    ASSERT_NE(header, std::string::npos);
    const std::size_t pixel = header + std::string("code 56 8\n").size() + 2 * 7 + 2;  // row 2, column 2
    text[pixel] = text[pixel] == '#' ? '.' : '#';
    const GlyphPicture p = read_glyph_picture(text);
    ASSERT_EQ(p.error, "");
    const auto diff = differences(font_SUPERDIG, p.columns);
    ASSERT_EQ(diff.size(), 1u);
    EXPECT_EQ(diff[0].rfind("code 56 column 2 row 2:", 0), 0u) << diff[0];
}

// A damaged picture is refused with a reason, never read as blank glyphs.
TEST(GlyphPictures, ADamagedPictureIsRefused) {
    const std::string whole = read_file(picture_path("zxpix"));
    ASSERT_FALSE(whole.empty());
    ASSERT_EQ(read_glyph_picture(whole).error, "");
    const std::size_t code_65 = whole.find("code 65 A\n");
    ASSERT_NE(code_65, std::string::npos);
    const std::size_t row_0 = code_65 + std::string("code 65 A\n").size();
    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    };
    const Case cases[] = {
        {"cut short", whole.substr(0, row_0 + 7 * 3), "code 65 ends after 3 rows"},
        {"empty", "", "ends before code 32"},
        {"a code missing", whole.substr(0, code_65) + whole.substr(row_0 + 7 * 8), "expected \"code 65\""},
        {"a stray character", whole.substr(0, row_0) + "#x...." + whole.substr(row_0 + 6), "row 0 is \"#x....\""},
        {"a short row", whole.substr(0, row_0) + "#...." + whole.substr(row_0 + 6), "row 0 is \"#....\""},
        {"a long row", whole.substr(0, row_0) + "#......" + whole.substr(row_0 + 6), "row 0 is \"#......\""},
        {"text after the end", whole + "code 128\n", "text after code 127"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string error = read_glyph_picture(c.text).error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

}  // namespace

}  // namespace quorrel
