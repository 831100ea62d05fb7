/*
 * Builds bitmap fonts from glyphs drawn as text rows, and checks text measurement against the
 * pixels that drawing leaves. Each glyph is trimmed to its ink and packed into one bit buffer
 * shared by the whole font; the font table then points into that buffer and into the sorted glyph
 * list, so both must be complete before the pointers are taken. Two fixed fonts are built on first
 * use and live until the program ends. The check draws on a blank raster, finds the ink's bounding
 * box by scanning it, and compares box and advance with the measured ones.
 */
#include "tests/support/art_font.h"

#include <algorithm>
#include <cstdlib>

#include <quorrel/renderer/low_level_renderer.h>
#include <quorrel/renderer/packed_layout.h>
#include <quorrel/renderer/utf8.h>

namespace quorrel {

ArtFont::ArtFont(int16_t line_height, int16_t ascent, int16_t descent, const std::vector<ArtGlyph>& glyphs,
                 const ArtGlyph& replacement) {
    for (const ArtGlyph& g : glyphs) glyphs_.push_back(add(g));
    // Sorting moves only the glyph records; each keeps its own bitmap_offset, so the order of the
    // bits doesn't matter.
    std::sort(glyphs_.begin(), glyphs_.end(),
              [](const BitmapGlyph& a, const BitmapGlyph& b) { return a.code_point < b.code_point; });
    font_.name = "art";
    font_.line_height = line_height;
    font_.ascent = ascent;
    font_.descent = descent;
    // The replacement stays out of glyphs_ and its count, but its bits go into the same buffer. It
    // must be added before bits_.data() is read below, since growing the vector can move its
    // storage.
    font_.replacement = add(replacement);
    font_.glyph_count = static_cast<uint32_t>(glyphs_.size());
    font_.glyphs = glyphs_.data();
    font_.bitmaps = bits_.data();
    font_.bitmap_bytes = static_cast<uint32_t>(bits_.size());
}

BitmapGlyph ArtFont::add(const ArtGlyph& g) {
    // The starting values lie outside any drawing, so the first '#' sets all four edges, and x1
    // still at -1 afterwards means there was no ink.
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
    for (int y = 0; y < static_cast<int>(g.rows.size()); ++y)
        for (int x = 0; x < static_cast<int>(g.rows[static_cast<std::size_t>(y)].size()); ++x)
            if (g.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#') {
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
    BitmapGlyph out;
    out.code_point = g.code_point;
    out.advance = g.advance;
    out.bitmap_offset = static_cast<uint32_t>(bits_.size());
    // A blank glyph such as the space keeps its advance but adds no bits.
    if (x1 < 0) return out;
    out.width = static_cast<uint16_t>(x1 - x0 + 1);
    out.height = static_cast<uint16_t>(y1 - y0 + 1);
    // Trimming must not move the ink: a single row ".#." at x_offset 0 becomes 1 pixel wide at
    // x_offset 1.
    out.x_offset = static_cast<int16_t>(g.x_offset + x0);
    out.y_offset = static_cast<int16_t>(g.y_offset + y0);
    std::vector<uint8_t> bits(glyph_bitmap_bytes(out), 0);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            const std::string& row = g.rows[static_cast<std::size_t>(y0 + y)];
            const auto col = static_cast<std::size_t>(x0 + x);
            // Rows may differ in length, and a missing column counts as blank. Bits run on from
            // row to row without padding: in the 5-wide 'A', the first ink of row 1 is bit 1 * 5 +
            // 1 = 6.
            if (col < row.size() && row[col] == '#') packed::set_bit(bits.data(), y * out.width + x, true);
        }
    bits_.insert(bits_.end(), bits.begin(), bits.end());
    return out;
}

const ArtFont& layout_font() {
    static const ArtFont font(10, 7, 2,
                              {
                                  {'A', 0, -7, 6, {"..#..", ".#.#.", "#...#", "#...#", "#####", "#...#", "#...#"}},
                                  {'i', 1, -7, 3, {"#", ".", "#", "#", "#", "#", "#"}},
                                  {'g', 0, -5, 5, {".###", "#..#", "#..#", ".###", "...#", "#..#", ".##."}},
                                  {' ', 0, 0, 4, {}},
                                  // clang-format off
                                  {0xB0, 0, -7, 4, {".#.", "#.#", ".#."}},
                                  {0x2192, 0, -5, 6, {"...#.", "....#", "#####", "....#", "...#."}},
                                  // clang-format on
                              },
                              {0xFFFD, 0, -7, 5, {"####", "#..#", "#..#", "#..#", "#..#", "#..#", "####"}});
    return font;
}

const ArtFont& overhang_font() {
    // The 'f' inks columns -2 to 2 but advances 3, '-' moves the pen back by 2, and '.' inks
    // column 3 with an advance of 1.
    static const ArtFont font(8, 6, 2,
                              {
                                  // clang-format off
                                  {'f', -2, -6, 3, {"...##", "..#..", "#####", "..#..", "..#..", "..#..", "##..."}},
                                  {'-', 0, -3, -2, {"###"}},
                                  // clang-format on
                                  {'.', 3, -1, 1, {"#"}},
                              },
                              {0xFFFD, 0, -4, 0, {"##", "##"}});
    return font;
}

::testing::AssertionResult MeasureMatchesDrawing(const BitmapFont& font, std::string_view utf8) {
    // Far enough from every edge for any glyph of the fonts under test.
    int64_t steps = 0;
    utf8::for_each_step(utf8, [&](const utf8::Step&) { ++steps; });
    const int32_t margin = 200;
    // Allows 80 pixels of pen travel for each decoded step, besides the margins.
    const auto width = static_cast<int32_t>(2 * margin + steps * 80);
    const int32_t height = 2 * margin;
    std::vector<uint8_t> bits(static_cast<std::size_t>(packed::byte_count(width, height)), 0);
    LowLevelRenderer r(bits.data(), width, height);
    for (const auto origin : {LowLevelRenderer::TextOrigin::baseline, LowLevelRenderer::TextOrigin::top}) {
        // Ink left from the other origin would widen the box found below.
        std::fill(bits.begin(), bits.end(), uint8_t{0});
        const int32_t pen = r.draw_text(margin, margin, utf8, font, origin);
        const LowLevelRenderer::TextMetrics m = LowLevelRenderer::measure_text(utf8, font, origin);
        int32_t x0 = width, y0 = height, x1 = -1, y1 = -1;
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x)
                if (r.get_pixel(x, y))
                    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        LowLevelRenderer::TextMetrics drawn;
        drawn.advance = pen - margin;
        // The box is relative to the pen's start: ink in columns 200 to 204 gives ink_x 0 and
        // ink_width 5. Without ink, the box keeps its default values.
        if (x1 >= 0) drawn = {pen - margin, x0 - margin, y0 - margin, x1 - x0 + 1, y1 - y0 + 1};
        if (!(drawn == m))
            return ::testing::AssertionFailure()
                   << "origin " << (origin == LowLevelRenderer::TextOrigin::top ? "top" : "baseline")
                   << ": drawn advance " << drawn.advance << " box " << drawn.ink_x << "," << drawn.ink_y << " "
                   << drawn.ink_width << "x" << drawn.ink_height << ", measured advance " << m.advance << " box "
                   << m.ink_x << "," << m.ink_y << " " << m.ink_width << "x" << m.ink_height;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace quorrel
