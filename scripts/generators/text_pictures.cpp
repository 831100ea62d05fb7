#include "scripts/generators/text_pictures.h"

#include <string_view>

#include <quorrel/renderer/low_level_renderer.h>
#include <quorrel/textfonts/textfonts.h>

namespace quorrel {

namespace {

using Origin = LowLevelRenderer::TextOrigin;
using Align = LowLevelRenderer::TextAlign;
using VAlign = LowLevelRenderer::TextVAlign;

struct Canvas {
    PackedRaster raster;
    LowLevelRenderer r;
    Canvas(int32_t w, int32_t h) : raster(w, h), r(raster.bits.data(), w, h) {}
};

void dotted_row(LowLevelRenderer& r, int32_t x0, int32_t x1, int32_t y) {
    for (int32_t x = x0; x <= x1; x += 2) r.set_pixel(x, y, true);
}
void dotted_column(LowLevelRenderer& r, int32_t x, int32_t y0, int32_t y1) {
    for (int32_t y = y0; y <= y1; y += 2) r.set_pixel(x, y, true);
}
// A small pointer whose tip is just left of the point passed to a call.
void pointer(LowLevelRenderer& r, int32_t x, int32_t y) {
    r.draw_filled_triangle(x - 6, y - 3, x - 2, y, x - 6, y + 3, true);
}
// A small cross marking the point passed to a call.
void cross(LowLevelRenderer& r, int32_t x, int32_t y) {
    r.draw_line(x - 3, y, x - 2, y, true);
    r.draw_line(x + 2, y, x + 3, y, true);
    r.draw_line(x, y - 3, x, y - 2, true);
    r.draw_line(x, y + 2, x, y + 3, true);
}

TextPicture sample(const NamedBitmapFont& f) {
    const BitmapFont& font = f.font;
    const char* lines[] = {
        "The quick brown fox jumps over the lazy dog.",
        "0123456789  21.5\xC2\xB0"
        "C  12 \xC2\xB5s  \xC2\xB1"
        "0.5  3\xC3\x97"
        "4  \xE2\x82\xAC"
        "9.99",
        "\xC3\x80\xC3\x89\xC3\x8E\xC3\x95\xC3\x9C \xC3\xA0\xC3\xA9\xC3\xAE\xC3\xB5\xC3\xBC \xC3\x9F \xC3\xA7 "
        "\xC3\xB1 \xC2\xBF\xC2\xA1 \xC2\xAB\xC2\xBB \xC2\xA9\xC2\xAE",
        "\xE2\x86\x90 \xE2\x86\x91 \xE2\x86\x92 \xE2\x86\x93 \xE2\x86\x94  \xE2\x94\x8C\xE2\x94\x80\xE2\x94\xAC"
        "\xE2\x94\x80\xE2\x94\x90 \xE2\x94\x82 \xE2\x94\x9C\xE2\x94\xBC\xE2\x94\xA4 \xE2\x94\x94\xE2\x94\x80"
        "\xE2\x94\xB4\xE2\x94\x80\xE2\x94\x98  \xE2\x96\x91\xE2\x96\x92\xE2\x96\x93\xE2\x96\x88  "
        "\xE2\x80\xA2 \xE2\x80\xA6 \xE2\x80\x94",
    };
    const BitmapFont& label = font_dejavu_sans_10;
    const std::string title = "font_" + std::string(f.name) + ": line height " + std::to_string(font.line_height) +
                              ", ascent " + std::to_string(font.ascent) + ", descent " + std::to_string(font.descent) +
                              ", " + std::to_string(font.glyph_count) + " glyphs";
    int32_t width = LowLevelRenderer::measure_text(title, label).advance;
    for (const char* line : lines) width = std::max(width, LowLevelRenderer::measure_text(line, font).advance);
    const int32_t height = 6 + label.line_height + 4 + 4 * font.line_height + 6;
    Canvas c(width + 12, height);
    c.r.draw_text(6, 6, title, label, Origin::top);
    int32_t y = 6 + label.line_height + 4;
    for (const char* line : lines) {
        c.r.draw_text(6, y, line, font, Origin::top);
        y += font.line_height;
    }
    return {"sample_" + std::string(f.name), std::move(c.raster)};
}

// The same string at the same point with each origin; dotted lines show the
// baseline and the line box's top and bottom.
TextPicture origin_picture() {
    const BitmapFont& font = font_dejavu_sans_24;
    const BitmapFont& label = font_dejavu_sans_10;
    Canvas c(400, 100);
    struct Shown {
        int32_t x;
        Origin origin;
        const char* name;
    };
    const int32_t y = 44;
    for (const Shown s :
         {Shown{20, Origin::baseline, "TextOrigin::baseline"}, Shown{220, Origin::top, "TextOrigin::top"}}) {
        const int32_t baseline = s.origin == Origin::top ? y + font.ascent : y;
        dotted_row(c.r, s.x - 10, s.x + 160, baseline);
        dotted_row(c.r, s.x - 10, s.x + 160, baseline - font.ascent);
        dotted_row(c.r, s.x - 10, s.x + 160, baseline + font.descent - 1);
        c.r.draw_text(s.x, y, "Quiet\xC2\xB0", font, s.origin);
        pointer(c.r, s.x - 3, y);
        c.r.draw_text(s.x - 10, 84, std::string(s.name) + " at the pointer", label, Origin::top);
    }
    return {"text_origin", std::move(c.raster)};
}

// Aligned on a point (the dotted column) and in boxes.
TextPicture align_picture() {
    const BitmapFont& font = font_dejavu_sans_16;
    const BitmapFont& label = font_dejavu_sans_10;
    Canvas c(400, 190);
    const int32_t x = 200;
    dotted_column(c.r, x, 4, 84);
    const char* names[] = {"left", "center", "right"};
    for (int i = 0; i < 3; ++i) {
        const int32_t y = 24 + i * 26;
        c.r.draw_text_aligned(x, y,
                              "21.5\xC2\xB0"
                              "C",
                              font, static_cast<Align>(i));
        cross(c.r, x, y);
        c.r.draw_text(i == 2 ? 220 : 20, y, std::string("TextAlign::") + names[i], label);
    }
    // Three boxes, each with text placed differently in it.
    struct Boxed {
        Align align;
        VAlign valign;
        const char* text;
    };
    const Boxed boxes[] = {{Align::left, VAlign::top, "left, top"},
                           {Align::center, VAlign::middle, "center, middle"},
                           {Align::right, VAlign::bottom, "right, bottom"}};
    for (int i = 0; i < 3; ++i) {
        const int32_t bx = 8 + i * 131, by = 104, bw = 123, bh = 76;
        c.r.draw_rectangle(bx, by, bw, bh, true);
        c.r.draw_text_in_box(bx + 4, by + 4, bw - 8, bh - 8, boxes[i].text, font, boxes[i].align, boxes[i].valign);
    }
    return {"text_align", std::move(c.raster)};
}

// The ink box measure_text reports, drawn one pixel outside the ink, and the
// advance: from the origin cross to the next pen's cross.
TextPicture measure_picture() {
    const BitmapFont& font = font_dejavu_sans_24;
    const BitmapFont& label = font_dejavu_sans_10;
    Canvas c(400, 96);
    c.r.draw_text(8, 6, "measure_text: the ink box (framed) and the advance (origin to next pen)", label, Origin::top);
    int32_t x = 24;
    const int32_t y = 52;
    for (const char* s : {"Hyphen-", "fj", "\xE2\x86\x92 ok"}) {
        const auto m = LowLevelRenderer::measure_text(s, font);
        c.r.draw_rectangle(x + m.ink_x - 2, y + m.ink_y - 2, m.ink_width + 4, m.ink_height + 4, true);
        c.r.draw_text(x, y, s, font);
        cross(c.r, x, y + 14);
        cross(c.r, x + m.advance, y + 14);
        dotted_row(c.r, x, x + m.advance, y + 14);
        const std::string note = "advance " + std::to_string(m.advance);
        c.r.draw_text(x, y + 22, note, label, Origin::top);
        x += std::max(m.advance, LowLevelRenderer::measure_text(note, label).advance) + 36;
    }
    return {"text_measure", std::move(c.raster)};
}

}  // namespace

std::vector<TextPicture> text_pictures() {
    std::vector<TextPicture> out;
    for (const NamedBitmapFont& f : builtin_text_fonts()) out.push_back(sample(f));
    out.push_back(origin_picture());
    out.push_back(align_picture());
    out.push_back(measure_picture());
    return out;
}

}  // namespace quorrel
