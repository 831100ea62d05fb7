// The picture gallery's cases: one small raster per primitive and per odd
// value worth seeing. The gallery tool writes them as PNGs into docs/gallery/,
// and a test checks the committed PNGs against them, so the two stay in step.
// Header-only so that the test needs no tool library.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include <quorrel/headless/headless.h>
#include <quorrel/panel/panel_look.h>
#include <quorrel/fonts/fonts.h>
#include <quorrel/renderer/low_level_renderer.h>
#include <quorrel/renderer/packed_layout.h>

namespace quorrel {

// Keeps a compile-time table of small drawings and renders any one of them on demand.
// gallery_cases hands out the table as a span; render_gallery_case takes one entry, makes a blank
// raster of its size, puts a new renderer over the raster's bits and lets the entry's function
// draw. A font, text colour or clip set by one case therefore stays with that case's renderer, and
// the cases can be rendered in any order. The look is applied only when a raster is written out,
// not while it is drawn.
struct GalleryCase {
    std::string_view name;  // the file is docs/gallery/<name>.png
    int32_t width;
    int32_t height;
    // A plain function pointer, so a case's lambda must capture nothing; shared data has to be
    // static or at namespace scope.
    void (*draw)(LowLevelRenderer&);
};

// Light ink on dark paper, each panel pixel an 8 x 8 block whose last column
// and row are grid.
inline constexpr PanelLook kGalleryLook{8, 0xF0F0F0FF, 0x202830FF, true, 0x3C4650FF};

namespace gallery_detail {
using R = LowLevelRenderer;
// A width of 8 fills a byte exactly, so four rows take four bytes and no row starts inside a byte.
inline constexpr uint8_t kArrow[4] = {0x18, 0x3C, 0x7E, 0x18};  // 8 x 4, a small arrow head
}  // namespace gallery_detail

inline std::span<const GalleryCase> gallery_cases() {
    using gallery_detail::R;
    // Static, so the returned span stays valid after the call. Its length follows the table, and a
    // new case needs no count changed.
    static constexpr GalleryCase cases[] = {
        {"set_pixel", 12, 8,
         [](R& r) {
             // The last two points lie outside the 12 x 8 raster. With a bit index of y * width +
             // x, an unclipped (12, 3) would be bit 48, which is column 0 of row 4, so a missed
             // clip would show as a stray pixel.
             r.set_pixel(1, 1, true), r.set_pixel(5, 3, true), r.set_pixel(10, 6, true), r.set_pixel(12, 3, true),
                 r.set_pixel(-1, 0, true);
         }},
        {"draw_line", 17, 13,
         [](R& r) {
             // The ends lie on different sides of (8, 6) and mix shallow, steep and level lines:
             // (0, 3) is 8 across and 3 up, (5, 0) is 3 across and 6 up.
             for (const auto& [x, y] : {Vertex{16, 0}, Vertex{16, 6}, Vertex{16, 12}, Vertex{11, 12}, Vertex{0, 12},
                                        Vertex{0, 3}, Vertex{5, 0}})
                 r.draw_line(8, 6, x, y, true);
         }},
        {"draw_line_reverse", 10, 5, [](R& r) { r.draw_line(0, 0, 9, 1, true), r.draw_line(9, 4, 0, 3, true); }},
        {"draw_line_off_raster", 12, 8, [](R& r) { r.draw_line(-6, -2, 14, 9, true); }},
        {"draw_rectangle", 14, 9, [](R& r) { r.draw_rectangle(2, 1, 10, 7, true); }},
        {"draw_rectangle_zero_width", 8, 8, [](R& r) { r.draw_rectangle(4, 1, 0, 6, true); }},
        {"draw_rectangle_negative_width", 12, 8, [](R& r) { r.draw_rectangle(9, 1, -5, 6, true); }},
        {"draw_filled_rectangle", 14, 9,
         [](R& r) { r.draw_filled_rectangle(2, 1, 10, 7, true), r.draw_filled_rectangle(4, 3, 6, 3, false); }},
        {"draw_triangle", 14, 10, [](R& r) { r.draw_triangle(1, 8, 7, 1, 12, 6, true); }},
        {"draw_polygon", 14, 11,
         [](R& r) {
             r.draw_polygon({{1, 1}, {12, 1}, {12, 9}, {7, 5}, {1, 9}}, true);
         }},
        {"draw_polygon_two_vertices", 8, 6,
         [](R& r) {
             // Two vertices enclose no area, so the closing edge runs back over the first.
             r.draw_polygon({{1, 1}, {6, 4}}, true);
         }},
        {"draw_filled_triangle", 14, 10, [](R& r) { r.draw_filled_triangle(1, 8, 7, 1, 12, 6, true); }},
        {"draw_filled_triangle_flat_top", 14, 8, [](R& r) { r.draw_filled_triangle(1, 1, 12, 1, 6, 6, true); }},
        {"draw_filled_triangle_one_row", 14, 5, [](R& r) { r.draw_filled_triangle(3, 2, 10, 2, 12, 2, true); }},
        {"draw_filled_polygon", 14, 11,
         [](R& r) {
             // The notch at (7, 5) opens downwards, so lower rows need two runs: row 7 meets the
             // outline at x = 1, 4, 9.5 and 12, and the part from 4 to 9.5 must stay paper.
             r.draw_filled_polygon({{1, 1}, {12, 1}, {12, 9}, {7, 5}, {1, 9}}, true);
         }},
        {"draw_filled_polygon_concave", 14, 11,
         [](R& r) {
             // The same five points in another order put the notch on the left. Here a row has one
             // run, but its start moves in and out again: x = 4 on row 3, 7 on row 5.
             r.draw_filled_polygon({{7, 5}, {1, 1}, {12, 1}, {12, 9}, {1, 9}}, true);
         }},
        {"draw_circle", 15, 15, [](R& r) { r.draw_circle(7, 7, 6, true); }},
        {"draw_circle_small", 16, 6,
         [](R& r) {
             // Radii 0, 1, 2 and -1. The circle of radius 2 ends at column 13, so anything drawn
             // for the negative radius at column 14 would stand apart from it.
             r.draw_circle(2, 2, 0, true), r.draw_circle(6, 2, 1, true), r.draw_circle(11, 2, 2, true),
                 r.draw_circle(14, 2, -1, true);
         }},
        {"draw_circle_off_raster", 12, 10, [](R& r) { r.draw_circle(10, 1, 6, true); }},
        {"draw_filled_circle", 15, 15, [](R& r) { r.draw_filled_circle(7, 7, 6, true); }},
        {"draw_corner_arc", 15, 15,
         [](R& r) {
             // The radius grows with q, from 2 to 6, so each arc can be told from the others. The
             // last q, 4, is one past the four quarters of a circle.
             for (int32_t q = 0; q < 5; ++q) r.draw_corner_arc(7, 7, 2 + q, q, true);
         }},
        {"draw_rounded_rectangle", 16, 10, [](R& r) { r.draw_rounded_rectangle(1, 1, 14, 8, 3, true); }},
        {"draw_rounded_rectangle_large_radius", 16, 10, [](R& r) { r.draw_rounded_rectangle(1, 1, 14, 8, 20, true); }},
        {"draw_arc", 15, 15, [](R& r) { r.draw_arc(7, 7, 6, 0, 90, true), r.draw_arc(7, 7, 3, 180, 270, true); }},
        {"draw_arc_wrapped", 15, 15, [](R& r) { r.draw_arc(7, 7, 6, 300, 60, true); }},
        {"draw_arc_full_turn", 15, 15,
         [](R& r) { r.draw_arc(7, 7, 6, 0, 360, true), r.draw_arc(7, 7, 3, 0, 359, true); }},
        {"draw_arc_negative_angles", 15, 15, [](R& r) { r.draw_arc(7, 7, 6, -90, 0, true); }},
        {"draw_ellipse", 19, 11, [](R& r) { r.draw_ellipse(9, 5, 8, 4, true); }},
        {"draw_ellipse_zero_radius", 15, 9,
         [](R& r) { r.draw_ellipse(3, 4, 0, 3, true), r.draw_ellipse(10, 4, 3, 0, true); }},
        {"draw_ellipse_negative_radius", 18, 9,
         [](R& r) {
             // The three sign pairs with at least one negative radius; the sizes are equal, so the
             // three pictures can be compared directly.
             r.draw_ellipse(3, 4, 2, -3, true), r.draw_ellipse(9, 4, -2, 3, true), r.draw_ellipse(15, 4, -2, -3, true);
         }},
        {"draw_ellipse_thin", 21, 5, [](R& r) { r.draw_ellipse(10, 2, 9, 1, true); }},
        {"draw_filled_ellipse", 19, 11, [](R& r) { r.draw_filled_ellipse(9, 5, 8, 4, true); }},
        {"draw_filled_ellipse_negative_radius", 19, 9,
         [](R& r) { r.draw_filled_ellipse(4, 4, 3, -3, true), r.draw_filled_ellipse(13, 4, -4, 3, true); }},
        {"draw_bitmap", 20, 6,
         [](R& r) {
             r.draw_bitmap(gallery_detail::kArrow, 1, 1, 8, 4, false),
                 r.draw_bitmap(gallery_detail::kArrow, 11, 1, 8, 4, true);
         }},
        {"draw_bitmap_text_color_false", 12, 6,
         [](R& r) {
             // The raster starts blank, so drawing with false would leave no trace on it. The ink
             // has to go down first.
             r.draw_filled_rectangle(0, 0, 12, 6, true), r.set_text_color(false),
                 r.draw_bitmap(gallery_detail::kArrow, 2, 1, 8, 4, false);
         }},
        {"draw_char_vcol", 20, 10,
         [](R& r) {
             // The first letter uses the new renderer's initial font. The comma operator runs the
             // calls left to right, so each set_font affects only the letters after it.
             r.draw_char_vcol(1, 1, 'A'), r.set_font(font_SUPERDIG), r.draw_char_vcol(7, 1, 'A'),
                 r.set_font(font_haiku), r.draw_char_vcol(13, 1, 'A');
         }},
        {"draw_string", 40, 10,
         [](R& r) { r.set_font(font_zxpix), r.draw_string(1, 1, "Hi!", 1), r.draw_string(23, 1, "Hi!", -2); }},
        {"draw_string_scaled", 40, 18,
         [](R& r) {
             r.set_font(font_BMplain), r.draw_string_scaled(1, 1, "Ok", 2, 0), r.draw_string_scaled(28, 1, "Ok", 0, 0);
         }},
        {"clip_rect", 16, 12,
         [](R& r) {
             // The clip covers columns 3 to 12 and rows 2 to 9. The disc reaches past it on all
             // sides and even covers its corners: (3, 2) is about 6.4 from the centre, within the
             // radius of 7. The rectangle runs one pixel outside the clip, so without the reset
             // before it none of it would appear.
             r.set_clip_rect(3, 2, 10, 8), r.draw_filled_circle(8, 6, 7, true), r.reset_clip_rect(),
                 r.draw_rectangle(2, 1, 12, 10, true);
         }},
        {"invert_buffer", 14, 10, [](R& r) { r.draw_circle(7, 5, 4, true), r.invert_buffer(); }},
        {"draw_polyline", 16, 10,
         [](R& r) {
             r.draw_polyline({{1, 8}, {4, 1}, {8, 7}, {11, 2}, {14, 8}}, true);
         }},
        {"draw_filled_rounded_rectangle", 16, 10, [](R& r) { r.draw_filled_rounded_rectangle(1, 1, 14, 8, 3, true); }},
        {"draw_filled_rounded_rectangle_large_radius", 16, 10,
         [](R& r) { r.draw_filled_rounded_rectangle(1, 1, 14, 8, 20, true); }},
        {"draw_filled_arc", 31, 15,
         [](R& r) { r.draw_filled_arc(7, 7, 6, 0, 90, true), r.draw_filled_arc(23, 7, 6, 135, 45, true); }},
        {"draw_filled_arc_small", 20, 6,
         [](R& r) {
             // Radius 0 first, then three of radius 2: a quarter, a sweep of 20 degrees that
             // passes through 0, and a full turn.
             r.draw_filled_arc(2, 2, 0, 0, 90, true), r.draw_filled_arc(7, 2, 2, 0, 90, true),
                 r.draw_filled_arc(13, 2, 2, 350, 10, true), r.draw_filled_arc(17, 2, 2, 0, 360, true);
         }},
        {"draw_filled_ring", 31, 15,
         [](R& r) { r.draw_filled_ring(7, 7, 4, 6, true), r.draw_filled_ring(23, 7, 6, 6, true); }},
        {"draw_ring", 15, 15, [](R& r) { r.draw_ring(7, 7, 3, 6, true); }},
        {"draw_ring_segment", 31, 15,
         [](R& r) {
             // In the second segment the start is greater than the end, so the sweep goes on
             // through 360 to 60, which makes 120 degrees.
             r.draw_ring_segment(7, 7, 4, 6, 180, 360, true), r.draw_ring_segment(23, 7, 3, 6, 300, 60, true);
         }},
        {"draw_thick_line", 24, 14,
         [](R& r) {
             r.draw_thick_line(2, 2, 21, 6, 1, R::StrokeCap::round, true),
                 r.draw_thick_line(3, 7, 20, 12, 3, R::StrokeCap::round, true);
         }},
        {"draw_thick_line_caps", 20, 13,
         [](R& r) {
             // The same line twice with only the cap changed. The width is even, so the stroke
             // can't be centred on a pixel row.
             r.draw_thick_line(4, 3, 15, 3, 4, R::StrokeCap::round, true),
                 r.draw_thick_line(4, 9, 15, 9, 4, R::StrokeCap::square, true);
         }},
        {"draw_thick_line_widths", 26, 8,
         [](R& r) {
             // The width is k itself, so the first line has width 0. The lines slant, and each
             // starts 5 columns after the one before: k = 4 runs from (22, 6) to (24, 1).
             for (int32_t k = 0; k < 5; ++k)
                 r.draw_thick_line(2 + 5 * k, 6, 4 + 5 * k, 1, k, R::StrokeCap::round, true);
         }},
        {"draw_thick_polyline", 20, 12,
         [](R& r) {
             r.draw_thick_polyline({{2, 9}, {6, 2}, {11, 8}, {17, 2}}, 3, true);
         }},
        {"draw_thick_rectangle", 31, 10,
         [](R& r) { r.draw_thick_rectangle(1, 1, 13, 8, 1, true), r.draw_thick_rectangle(16, 1, 14, 8, 3, true); }},
        {"draw_thick_rounded_rectangle", 33, 12,
         [](R& r) {
             r.draw_thick_rounded_rectangle(1, 1, 15, 10, 4, 1, true),
                 r.draw_thick_rounded_rectangle(17, 1, 15, 10, 4, 2, true);
         }},
        {"draw_thick_circle", 37, 15,
         [](R& r) {
             r.draw_thick_circle(6, 7, 5, 1, true), r.draw_thick_circle(18, 7, 5, 2, true),
                 r.draw_thick_circle(30, 7, 5, 3, true);
         }},
        {"draw_thick_ellipse", 41, 13,
         [](R& r) { r.draw_thick_ellipse(10, 6, 8, 4, 1, true), r.draw_thick_ellipse(30, 6, 8, 4, 3, true); }},
        {"draw_thick_arc", 31, 15,
         [](R& r) { r.draw_thick_arc(7, 8, 5, 180, 0, 3, true), r.draw_thick_arc(23, 7, 5, 300, 60, 2, true); }},
        {"shade_levels", 69, 8,
         [](R& r) {
             // Both ends count, so there are 17 levels, from 0 to 16 sixteenths. Swatches 3 wide
             // at a step of 4 leave a paper column between them, and the last fills columns 65 to
             // 67 of 69.
             for (int32_t k = 0; k <= 16; ++k) r.draw_filled_rectangle(1 + 4 * k, 1, 3, 6, Shade::dither(k));
         }},
        {"shade_hatches", 43, 9,
         [](R& r) {
             const Shade hatches[] = {Shade::horizontal_hatch(), Shade::vertical_hatch(),
                                      Shade::diagonal_hatch(),   Shade::back_diagonal_hatch(),
                                      Shade::cross_hatch(),      Shade::diagonal_cross_hatch()};
             // Six swatches at a step of 7 need 1 + 7 * 6 = 43 columns, the raster's width.
             // Another hatch needs a wider raster and a higher loop bound.
             for (int32_t k = 0; k < 6; ++k) r.draw_filled_rectangle(1 + 7 * k, 1, 6, 7, hatches[k]);
         }},
        {"shade_modes", 31, 15,
         [](R& r) {
             // The bar must be drawn first, as the two modes can differ only over ink: on blank
             // paper an off dot looks the same whether it is written or skipped.
             r.draw_filled_rectangle(0, 5, 31, 5, true);
             r.draw_filled_circle(7, 7, 6, Shade::dither(4));
             r.draw_filled_circle(23, 7, 6, Shade::dither(4, ShadeMode::transparent));
         }},
        {"shade_tiling", 24, 12,
         [](R& r) {
             // The two shapes meet at columns 11 and 12 in the same shade. A dither that started
             // afresh at each shape's corner could break at that seam; one fixed to the raster
             // runs on across it.
             r.draw_filled_rectangle(1, 1, 11, 10, Shade::dither(6)),
                 r.draw_filled_arc(12, 6, 10, 270, 90, Shade::dither(6));
         }},
        {"copy_from", 38, 8,
         [](R& r) {
             static constexpr uint8_t arrow[4] = {0x18, 0x3C, 0x7E, 0x18};  // 8 x 4
             // A half-tone ground, so that the three copy modes can be told apart by what they do
             // to the dots under the arrow.
             r.draw_filled_rectangle(0, 0, 38, 8, Shade::dither(8));
             r.copy_from(arrow, 8, 4, 0, 0, 8, 4, 2, 2, R::CopyMode::opaque);
             r.copy_from(arrow, 8, 4, 0, 0, 8, 4, 15, 2, R::CopyMode::transparent);
             r.copy_from(arrow, 8, 4, 0, 0, 8, 4, 28, 2, R::CopyMode::inverted);
         }},
        {"scroll_rect", 16, 12,
         [](R& r) {
             // The frame lies just outside the scrolled area, which is columns 1 to 14 and rows 1
             // to 10, so it should stay put while the disc moves. The disc's top row is 2, and a
             // shift of -2 would take it to row 0, outside the area, so that row is cut off.
             r.draw_rectangle(0, 0, 16, 12, true), r.draw_filled_circle(7, 6, 4, true);
             r.scroll_rect(1, 1, 14, 10, 3, -2, false);
         }},
        {"turn_raster", 40, 12,
         [](R& r) {
             // An "F" of 5 x 7 turned every way a quarter turn can, side by side.
             static constexpr const char* kF[7] = {"#####", "#....", "#....", "####.", "#....", "#....", "#...."};
             // 5 x 7 is 35 bits, which fit in 5 bytes. A quarter turn makes it 7 x 5, still 35
             // bits, so both buffers have the same size.
             uint8_t f[5] = {}, turned[5] = {};
             // Rows follow each other with no padding: row 3 starts at bit 15, inside the second
             // byte. The buffer starts zeroed, so only ink needs setting.
             for (int32_t y = 0; y < 7; ++y)
                 for (int32_t x = 0; x < 5; ++x)
                     if (kF[y][x] == '#') packed::set_bit(f, y * 5 + x, true);
             const RasterTurn turns[] = {RasterTurn::none, RasterTurn::rotate_90, RasterTurn::rotate_180,
                                         RasterTurn::rotate_270, RasterTurn::mirror_x};
             for (int32_t k = 0; k < 5; ++k) {
                 // A quarter turn swaps width and height, and copy_from has to be told the turned
                 // size or it would read the rows at the wrong stride.
                 const bool quarter = turns[k] == RasterTurn::rotate_90 || turns[k] == RasterTurn::rotate_270;
                 turn_raster(f, 5, 7, turned, turns[k]);
                 // The area asked for is 7 x 7 for every turn, two columns or two rows more than
                 // the source has; the source size passed first marks where its bits end. The step
                 // of 8 puts the last copy at column 33, ending at 39.
                 r.copy_from(turned, quarter ? 7 : 5, quarter ? 5 : 7, 0, 0, 7, 7, 1 + 8 * k, 2, R::CopyMode::opaque);
             }
         }},
    };
    return cases;
}

// The case drawn on a zeroed raster of its size.
inline PackedRaster render_gallery_case(const GalleryCase& c) {
    // The renderer draws straight into this raster's storage, so the raster must outlive it and
    // its bits must not be resized while it is in use.
    PackedRaster raster(c.width, c.height);
    LowLevelRenderer renderer(raster.bits.data(), c.width, c.height);
    c.draw(renderer);
    return raster;
}

}  // namespace quorrel
