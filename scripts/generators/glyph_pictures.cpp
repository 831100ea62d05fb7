// glyph_pictures: every built-in glyph as a text picture, one file per font,
// committed in tests/fonts/glyphs/ and compared with the tables by
// tests/fonts/test_glyph_pictures.cpp, so a change of one pixel shows.
//
//   glyph_pictures OUT_DIR     writes OUT_DIR/<font>.txt for all thirteen fonts
//
// Each file: '%' comment lines, then per code 32..127 a line "code N" (and the
// character, where it prints) and the glyph's 8 rows of 6 columns, '#' ink and
// '.' clear. Each file is written beside its place and then renamed over it,
// so a failed run leaves the old picture whole.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <quorrel/fonts/fonts.h>
#include "tools/cli/arguments.h"

using namespace quorrel;

namespace {

std::string picture(const NamedFont& f) {
    std::string out = "% font_" + std::string(f.name) +
                      ": every glyph, codes 32..127, 8 rows of 6 columns ('#' ink, '.' clear).\n"
                      "% Written by scripts/generators/glyph_pictures.cpp (the regenerate target); "
                      "tests/fonts/test_glyph_pictures.cpp compares it with the table.\n";
    for (int code = 32; code < 128; ++code) {
        out += "code " + std::to_string(code);
        if (code > 32 && code < 127) out += std::string(" ") + static_cast<char>(code);
        out += '\n';
        const uint8_t* columns = f.table[code - 32];
        for (int row = 0; row < 8; ++row) {
            for (int col = 0; col < 6; ++col) out += ((columns[col] >> row) & 1) ? '#' : '.';
            out += '\n';
        }
    }
    return out;
}

bool write_whole(const std::filesystem::path& path, const std::string& text) {
    const std::filesystem::path temporary = path.string() + ".partial";
    {
        std::ofstream out(temporary, std::ios::binary);
        out << text;
        out.flush();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) std::filesystem::remove(temporary, error);
    return !error;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out_dir;
    cli::Arguments args("glyph_pictures",
                        "Writes every glyph of the thirteen built-in fonts as text pictures, OUT_DIR/<font>.txt.");
    args.positional("OUT_DIR", out_dir, "an existing folder to write into");
    if (const auto status = args.parse(argc, argv)) return *status;
    if (!std::filesystem::is_directory(out_dir)) return args.fail(out_dir + " is not a folder");
    for (const NamedFont& f : builtin_fonts()) {
        const auto path = std::filesystem::path(out_dir) / (std::string(f.name) + ".txt");
        if (!write_whole(path, picture(f))) return args.fail("could not write " + path.string());
    }
    return 0;
}
