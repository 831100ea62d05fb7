#include "scripts/generators/text_pictures.h"

#include <string_view>

#include <quorrel/fonts/fonts.h>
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

using Style = LowLevelRenderer::TextStyle;
using By = LowLevelRenderer::TextAlignBy;

Style styled(Align align, By by, bool tabular = false) {
    Style s;
    s.align = align;
    s.align_by = by;
    s.tabular_digits = tabular;
    return s;
}

// Colour and background, and a clock centred by the ink and by the advance
// over two minutes: the ink moves its hours, the advance keeps them.
TextPicture style_picture() {
    const BitmapFont& font = font_dejavu_sans_16;
    const BitmapFont& big = font_dejavu_sans_24;
    const BitmapFont& label = font_dejavu_sans_10;
    Canvas c(400, 200);
    // A dark bar with light text, and an opaque label over a pattern.
    c.r.draw_filled_rectangle(8, 8, 184, 26, true);
    Style light;
    light.color = false;
    c.r.draw_text(16, 27, "color = false", font, light);
    for (int32_t x = 188; x < 392; x += 4) c.r.draw_line(x + 20, 8, x + 40, 34, true);
    Style opaque;
    opaque.opaque = true;
    opaque.align = Align::center;
    c.r.draw_text(300, 27, " opaque = true ", font, opaque);
    c.r.draw_text(8, 40, "its own colour", label, Origin::top);
    c.r.draw_text(208, 40, "the line box cleared, then the ink", label, Origin::top);

    // Two minutes of a clock, one above the other, centred on the dotted
    // column: by the ink the hours step sideways, by the advance they stay.
    struct Column {
        int32_t x;
        Style style;
        const char* name;
    };
    const Column columns[] = {
        {100, styled(Align::center, By::ink), "centred by the ink: the hours step when a minute changes"},
        {300, styled(Align::center, By::advance, true),
         "by the advance, tabular digits: they stay, so only the minutes need a refresh"}};
    for (const Column& col : columns) {
        dotted_column(c.r, col.x, 66, 130);
        c.r.draw_text(col.x, 92, "10:00", big, col.style);
        c.r.draw_text(col.x, 122, "10:11", big, col.style);
        Style centred = styled(Align::center, By::ink);
        c.r.draw_text_block(col.x - 90, 140, 180, 0, col.name, label, centred);
    }
    return {"text_style", std::move(c.raster)};
}

// One paragraph wrapped in three boxes, by the ink and left, centred and
// right; each line's advance is marked under it.
TextPicture block_picture() {
    const BitmapFont& font = font_dejavu_sans_12;
    const BitmapFont& label = font_dejavu_sans_10;
    const char* text = "Rain by noon, then clearing.\nWind NW 12 km/h, gusting to 30 at the lakeside station.";
    Canvas c(400, 170);
    const char* names[] = {"left", "center", "right"};
    for (int i = 0; i < 3; ++i) {
        const int32_t bx = 8 + i * 131, by = 8, bw = 123, bh = 126;
        c.r.draw_rectangle(bx, by, bw, bh, true);
        const Style s = styled(static_cast<Align>(i), By::ink);
        const auto m = c.r.draw_text_block(bx + 5, by + 5, bw - 10, bh - 10, text, font, s);
        // Each line's advance, a dotted rule under its baseline.
        int32_t baseline = by + 5 + font.ascent;
        for (std::size_t at = 0; at < m.next; baseline += font.line_height) {
            const auto line = LowLevelRenderer::next_text_line(text, at, font, bw - 10, s);
            const int32_t run = line.metrics.ink_width;
            const int32_t left = i == 0 ? bx + 5 : i == 1 ? bx + 5 + (bw - 10 - run) / 2 : bx + bw - 5 - run;
            dotted_row(c.r, left, left + run - 1, baseline + 2);
            at = line.next;
        }
        c.r.draw_text(bx, 150, std::string("TextAlign::") + names[i] + ", " + std::to_string(m.lines) + " lines", label,
                      Origin::top);
    }
    return {"text_block", std::move(c.raster)};
}

// The built-in column fonts through the same calls: centred, opaque,
// several lines.
TextPicture column_picture() {
    static const LowLevelRenderer::ColumnBitmapFont zxpix(font_zxpix, "zxpix");
    static const LowLevelRenderer::ColumnBitmapFont bmplain(font_BMplain, "BMplain");
    const BitmapFont& label = font_dejavu_sans_10;
    Canvas c(400, 96);
    // A dark title bar, its title centred in light ink; an opaque label over
    // a hatched strip.
    c.r.draw_filled_rectangle(8, 8, 180, 16, true);
    Style title = styled(Align::center, By::advance);
    title.origin = Origin::top;
    title.color = false;
    c.r.draw_text(98, 12, "Living room 21.5 C", zxpix, title);
    for (int32_t x = 200; x < 392; x += 3) c.r.draw_line(x, 8, x + 8, 23, true);
    Style boxed = styled(Align::center, By::advance);
    boxed.opaque = true;
    boxed.origin = Origin::top;
    c.r.draw_text(296, 12, " opaque label ", bmplain, boxed);
    // A paragraph wrapped and centred in a box.
    c.r.draw_rectangle(8, 32, 180, 56, true);
    c.r.draw_text_block(12, 36, 172, 48, "Column fonts wrap, align and take a colour in boxes like any other font.",
                        bmplain, styled(Align::center, By::ink), VAlign::middle);
    c.r.draw_text_block(200, 36, 192, 0,
                        "ColumnBitmapFont face(font_zxpix);\nr.draw_text(x, y, \"21.5 C\", face, style);\n"
                        "r.draw_text_block(x, y, w, h, s, face, style);",
                        label, Style{});
    return {"text_column_fonts", std::move(c.raster)};
}

}  // namespace

std::vector<TextPicture> text_pictures() {
    std::vector<TextPicture> out;
    for (const NamedBitmapFont& f : builtin_text_fonts()) out.push_back(sample(f));
    out.push_back(origin_picture());
    out.push_back(align_picture());
    out.push_back(measure_picture());
    out.push_back(style_picture());
    out.push_back(block_picture());
    out.push_back(column_picture());
    return out;
}

}  // namespace quorrel
