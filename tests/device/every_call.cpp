/*
 * Draws one fixed picture on the renderer it is given and reduces raster bytes to a single 32-bit
 * number. The sequence clears the buffer first and then layers its shapes, so later calls cover or
 * cut into earlier ones, and both the order and the arguments are part of the result. Font, text
 * colour and clip rectangle are set on the way and stay in force until they are changed, so moving
 * a call can alter what it draws. The small font and the arrow bitmap are constants here, which
 * keeps that input the same on every target.
 */
#include "tests/device/every_call.h"

#include <quorrel/fonts/fonts.h>

namespace quorrel {

namespace {

// A two-glyph bitmap font of our own ('A' and '!'), so the UTF-8 text calls
// run where the generated text fonts are not built.
constexpr uint8_t kGlyphBits[] = {
    // 'A', 5 x 7
    0x22,
    0xA3,
    0x1F,
    0xC6,
    0x31,
    0x80,
    // '!', 1 x 7
    0xFA,
};
// The entries run in order of character code while the bits are stored the other way round. The
// second field bridges that: '!' starts at byte 6, after the six bytes of 'A'.
constexpr BitmapGlyph kGlyphs[] = {
    {'!', 6, 1, 7, 1, -7, 3},
    {'A', 0, 5, 7, 0, -7, 6},
};
constexpr BitmapFont kTinyFace{"tiny", 9, 7, 2, 2, kGlyphs, {0xFFFD, 0, 5, 7, 0, -7, 6}, kGlyphBits, sizeof kGlyphBits};

constexpr uint8_t kArrow[] = {0x18, 0x3C, 0x7E, 0xFF, 0x18, 0x18, 0x18, 0x18};  // 8 x 8

}  // namespace

void draw_every_call(LowLevelRenderer& r) {
    using TA = LowLevelRenderer::TextAlign;
    r.clear_buffer();
    r.set_pixel(1, 1, true);
    // Corner to corner of the 203 x 77 raster; the next line begins and ends outside it, so it has
    // to be clipped.
    r.draw_line(0, 0, 202, 76, true);
    r.draw_line(-40, 70, 250, 3, true);
    r.draw_rectangle(3, 3, 60, 30, true);
    r.draw_filled_rectangle(70, 5, 21, 9, true);
    r.draw_triangle(10, 70, 40, 40, 60, 74, true);
    r.draw_filled_triangle(100, 70, 130, 40, 150, 74, true);
    r.draw_polygon({{150, 5}, {190, 12}, {180, 30}, {160, 25}}, true);
    r.draw_filled_polygon({{120, 10}, {140, 20}, {128, 36}, {110, 28}}, true);
    r.draw_circle(40, 40, 17, true);
    r.draw_filled_circle(180, 50, 12, true);
    // Cuts a hole into the disc just drawn, so it must come second.
    r.draw_filled_circle(180, 50, 5, false);
    r.draw_corner_arc(100, 40, 14, 1, true);
    r.draw_rounded_rectangle(60, 45, 40, 25, 6, true);
    r.draw_filled_rounded_rectangle(150, 60, 30, 14, 4, true);
    r.draw_arc(100, 38, 30, 20, 250, true);
    r.draw_filled_arc(20, 60, 15, 300, 40, true);
    r.draw_ellipse(100, 38, 60, 22, true);
    r.draw_filled_ellipse(30, 20, 14, 7, true);
    r.draw_ring(160, 38, 6, 11, true);
    r.draw_filled_ring(130, 20, 3, 8, true);
    r.draw_ring_segment(75, 60, 8, 14, 45, 200, true);
    r.draw_polyline({{0, 76}, {20, 50}, {40, 76}, {60, 50}}, true);
    r.draw_thick_line(5, 50, 80, 70, 5, LowLevelRenderer::StrokeCap::round, true);
    r.draw_thick_line(190, 2, 120, 60, 4, LowLevelRenderer::StrokeCap::square, true);
    r.draw_thick_polyline({{90, 2}, {110, 12}, {96, 30}}, 3, true);
    r.draw_thick_rectangle(140, 30, 30, 20, 3, true);
    r.draw_thick_rounded_rectangle(8, 8, 50, 20, 6, 2, true);
    r.draw_thick_circle(60, 30, 9, 3, true);
    r.draw_thick_ellipse(150, 30, 25, 10, 3, true);
    r.draw_thick_arc(100, 40, 24, 200, 340, 4, true);
    r.draw_filled_rectangle(110, 50, 30, 20, Shade::dither(6));
    r.draw_filled_circle(195, 15, 10, Shade::dither(10, ShadeMode::transparent));
    r.draw_filled_ellipse(50, 65, 12, 6, Shade::dither(8));
    r.draw_filled_rounded_rectangle(160, 2, 30, 12, 4, Shade::dither(4));
    r.draw_filled_arc(90, 60, 14, 90, 180, Shade::dither(12));
    r.draw_filled_ring(140, 65, 4, 9, Shade::dither(8));
    r.draw_ring_segment(40, 40, 4, 9, 0, 90, Shade::dither(14));
    r.draw_bitmap(kArrow, 171, 21, 8, 8, false);
    r.draw_bitmap(kArrow, 5, 5, 8, 8, true);
    r.set_font(font_5x5);
    r.draw_string(2, 60, "Quorrel 23", 1);
    r.set_font(font_acme_5_outlines);
    r.draw_char_vcol(120, 2, 'Q');
    r.draw_char_scaled(180, 40, 'x', 2);
    r.draw_string_scaled(2, 35, "hi!", 2, 0);
    // Cleared text needs set pixels beneath it: (70, 6) lies in the rectangle filled at (70, 5)
    // above. The colour is set back afterwards, or the text calls below would clear as well.
    r.set_text_color(false);
    r.draw_string(70, 6, "ink", 0);
    r.set_text_color(true);
    r.draw_text(150, 75, "A!A", kTinyFace);
    r.draw_text_aligned(100, 20, "AA", kTinyFace, TA::center);
    // The middle character is U+20AC in three bytes of UTF-8. kGlyphs has no entry for it, so the
    // call also covers a character that the font lacks.
    r.draw_text_in_box(0, 0, 203, 77, "A\xE2\x82\xAC!", kTinyFace, TA::right, LowLevelRenderer::TextVAlign::bottom);
    r.set_clip_rect(20, 10, 100, 40);
    r.draw_filled_circle(30, 30, 30, false);
    r.draw_line(0, 10, 202, 50, true);
    // Without this the scroll and the copies below would still run under the small clip rectangle.
    r.reset_clip_rect();
    r.scroll_rect(100, 0, 50, 40, 3, -2, false);
    // Static storage starts at zero and keeps its content between calls. Drawing the same circle
    // again sets the same pixels, so a second run copies the same patch.
    static uint8_t patch[8 * 8 / 8];
    LowLevelRenderer small(patch, 8, 8);
    small.draw_circle(3, 3, 3, true);
    r.copy_from(patch, 8, 8, 0, 0, 8, 8, 192, 66, LowLevelRenderer::CopyMode::transparent);
    r.copy_from(patch, 8, 8, 1, 1, 6, 6, 0, 70, LowLevelRenderer::CopyMode::inverted);
    r.invert_buffer();
    // Comes after the inversion, so the top three rows end up cleared.
    r.draw_filled_rectangle(0, 0, 203, 3, false);
}

uint32_t raster_checksum(const uint8_t* bytes, std::size_t count) {
    uint32_t h = 2166136261u;
    // The product wraps modulo 2^32, which unsigned arithmetic defines. Reading single bytes keeps
    // the result independent of the target's byte order. With count 0 the start value is returned.
    for (std::size_t i = 0; i < count; ++i) h = (h ^ bytes[i]) * 16777619u;
    return h;
}

}  // namespace quorrel
