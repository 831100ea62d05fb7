// Draws built-in fonts into one enlarged PNG so that glyph shapes and their
// placement in the 6 x 8 cell can be judged by eye. Per font: a label, the
// codes 32..126 on tinted cells, and a sentence set in the font itself.
//
// Usage: font_sheet OUT.png [FONT_NAME...]   (all fonts when none is named)
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <quorrel/fonts/fonts.h>
#include <quorrel/renderer/low_level_renderer.h>
#include "scripts/generators/rgba_canvas.h"
#include "tools/cli/arguments.h"

using namespace quorrel;

namespace {

constexpr int32_t kScale = 4;    // screen pixels per raster pixel
constexpr int32_t kMargin = 4;   // raster pixels around everything
constexpr int32_t kPitchX = 8;   // grid cell: 6 columns plus a gap of 2
constexpr int32_t kPitchY = 10;  // grid cell: 8 rows plus a gap of 2
constexpr int32_t kPerRow = 32;
constexpr int32_t kGridRows = 3;                       // 95 codes in rows of 32
constexpr int32_t kBlock = kPitchY * (kGridRows + 3);  // label, grid, sentence, gap
constexpr uint32_t kPaper = 0xF6F4EEFF, kCell = 0xDDE6EEFF, kInk = 0x1E1E28FF;

std::string sentence(const NamedFont& f) {
    return "font_" + std::string(f.name) + ": The quick brown fox jumps over the lazy dog 0123456789";
}

}  // namespace

int main(int argc, char** argv) {
    std::string out_path;
    std::vector<std::string> names;
    cli::Arguments args("font_sheet",
                        "Draws built-in fonts, enlarged, into one PNG: every code from 32 to 126 and a\n"
                        "sentence in each font.");
    args.positional_output("OUT.png", out_path, {".png"}, "the picture to write");
    args.remaining("FONT_NAME", names, "the fonts to draw, by name without font_ (all when none is named)");
    if (const auto status = args.parse(argc, argv)) return *status;

    std::vector<const NamedFont*> chosen;
    for (const std::string& name : names) {
        const auto& fonts = builtin_fonts();
        const auto found = std::find_if(fonts.begin(), fonts.end(), [&](const NamedFont& f) { return f.name == name; });
        if (found == fonts.end()) {
            std::string known;
            for (const auto& f : fonts) known.append(" ").append(f.name);  // appends: GCC 12 misreads a sum
            return args.refuse("unknown font " + name + "; known:" + known);
        }
        chosen.push_back(&*found);
    }
    if (names.empty())
        for (const auto& f : builtin_fonts()) chosen.push_back(&f);

    int32_t width = kPerRow * kPitchX;
    for (const auto* f : chosen) width = std::max<int32_t>(width, int32_t(sentence(*f).size()) * 7);
    width += 2 * kMargin;
    const int32_t height = int32_t(chosen.size()) * kBlock + 2 * kMargin;

    std::vector<uint8_t> bits(static_cast<std::size_t>(packed::byte_count(width, height)), 0);
    LowLevelRenderer r(bits.data(), width, height);
    RgbaCanvas image(width * kScale, height * kScale, kPaper);

    int32_t y = kMargin;
    for (const auto* f : chosen) {
        r.set_font(font_zxpix);  // labels in a face whose glyphs are all distinct
        r.draw_string(kMargin, y, "font_" + std::string(f->name), 1);
        r.set_font(f->table);
        for (int code = 32; code < 127; ++code) {
            const int32_t cx = kMargin + (code - 32) % kPerRow * kPitchX;
            const int32_t cy = y + kPitchY * (1 + (code - 32) / kPerRow);
            image.fill_rect(cx * kScale, cy * kScale, 6 * kScale, 8 * kScale, kCell);
            r.draw_char_vcol(cx, cy, char(code));
        }
        r.draw_string(kMargin, y + kPitchY * (1 + kGridRows), sentence(*f), 1);
        y += kBlock;
    }

    for (int32_t py = 0; py < height; ++py)
        for (int32_t px = 0; px < width; ++px) {
            if (r.get_pixel(px, py)) image.fill_rect(px * kScale, py * kScale, kScale, kScale, kInk);
        }
    if (!write_png(out_path, image)) return args.fail("could not write " + out_path);
    return 0;
}
