// Fuzzes the .qfont loader: any bytes are refused with a reason or give a
// font, and a font it accepts keeps every promise the renderer relies on:
// the text drawn with it stays in the raster's block and inside the box
// measure_text reports, which equals the drawn one (the loader insists on
// tight boxes). The seeds are small valid files, so mutations reach past
// the header checks.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <quorrel/files/font_file.h>
#include <quorrel/renderer/low_level_renderer.h>
#include <quorrel/renderer/utf8.h>
#include "tests/fuzz/guarded_block.h"

using namespace quorrel;

namespace {

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "font_file_fuzzer: %s\n", what);
        std::abort();
    }
}

// A few code points of the font itself (the first, middle and last glyph)
// and a malformed byte, so the replacement is drawn too.
std::string sample(const OwnedBitmapFont& f) {
    std::string s = "A \xFF";
    for (const std::size_t i : {std::size_t{0}, f.glyphs.size() / 2, f.glyphs.size() - 1}) {
        if (f.glyphs.empty()) break;
        const uint32_t cp = f.glyphs[i].code_point;
        if (cp < 0x80) {
            s += static_cast<char>(cp);
        } else if (cp < 0x800) {
            s += static_cast<char>(0xC0 | (cp >> 6));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            s += static_cast<char>(0xE0 | (cp >> 12));
            s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            s += static_cast<char>(0xF0 | (cp >> 18));
            s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::string why;
    const auto font = decode_font_file(std::span<const uint8_t>(data, size), &why);
    if (!font) {
        check(!why.empty(), "refused without a reason");
        return 0;
    }
    check(check_bitmap_font(font->view()).empty(), "accepted a font that breaks the rules");
    const BitmapFont view = font->view();
    const std::string text = sample(*font);
    const auto m = LowLevelRenderer::measure_text(text, view);
    // Glyphs are at most 4096 a side but the seeds' are small; skip the
    // drawing for a font too large for a quick raster.
    if (m.ink_width > 2000 || m.ink_height > 2000 || m.advance > 20000 || m.advance < -20000) return 0;
    const int32_t w = m.ink_width + 8, h = m.ink_height + 8;
    const std::size_t n = static_cast<std::size_t>(packed::byte_count(w, h));
    GuardedBlock block(n);
    std::memset(block.data(), 0, n);
    LowLevelRenderer r(block.data(), w, h);
    r.draw_text(4 - m.ink_x, 4 - m.ink_y, text, view);
    check(block.fences_intact(), "a write outside the raster's block");
    int32_t x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            if (r.get_pixel(x, y))
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    if (m.ink_width == 0) {
        check(x1 < 0, "ink where measure_text found none");
        return 0;
    }
    check(x0 == 4 && y0 == 4 && x1 == 3 + m.ink_width && y1 == 3 + m.ink_height,
          "the drawn box differs from the measured one");
    return 0;
}
