// The straightforward reference renderer: the same interface and pixels as
// LowLevelRenderer, with every pixel through the bounds-and-clip check and no
// shortcut. The differential tests and the benchmarks compare against it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "renderer/low_level_renderer.h"

class ReferenceRenderer {
public:
    // `buffer` must hold (width * height + 7) / 8 bytes and outlive the renderer.
    // A width or height of 0 or less gives a raster with no pixels: nothing is
    // ever written. The font starts as font_acme_5_outlines, the text colour
    // as true, clipping off with the rectangle (0, 0, width, height).
    ReferenceRenderer(uint8_t* buffer, int32_t width, int32_t height);

    // ---- State ---------------------------------------------------------
    void set_font(const ColumnFont& font);  // the table itself: set_font(font_SUPERDIG)
    void set_text_color(bool color);

    // Stored exactly as passed, not normalised or intersected with the raster;
    // w <= 0 or h <= 0 contains no point, so nothing is written until reset.
    // The edges x + w and y + h are exact (no 32-bit overflow).
    void set_clip_rect(int32_t x, int32_t y, int32_t w, int32_t h);
    void reset_clip_rect();  // clipping off, rectangle back to (0, 0, width, height)
    bool is_clipping_enabled() const;
    // True everywhere while clipping is off, inside the raster or not.
    bool is_point_in_clip_rect(int32_t x, int32_t y) const;

    int32_t get_width() const { return width; }
    int32_t get_height() const { return height; }
    const uint8_t* get_buffer() const { return buffer; }
    const ColumnFont& get_font() const { return *font; }
    bool get_text_color() const { return text_color; }
    ClipRect get_clip_rect() const { return {clip_x, clip_y, clip_w, clip_h}; }

    // ---- Whole raster ----------------------------------------------------
    // Whole bytes, ignoring the clip rectangle: the spare bits of the last
    // byte are cleared or flipped too. Nothing is written for an empty raster.
    void clear_buffer();
    void invert_buffer();

    // ---- Pixels ----------------------------------------------------------
    // Writes at most the one bit of (x, y): only inside the raster and, while
    // clipping is on, inside the clip rectangle (raster tested first).
    void set_pixel(int32_t x, int32_t y, bool color);

    // ---- Lines and outlines ------------------------------------------------
    // Bresenham walk over all octants, both end points included; the minor
    // coordinate rounds to nearest and a tie goes to the pixel nearer (x1, y1),
    // so a line and its reverse may differ. Any int32 end points are exact.
    void draw_line(int32_t x0, int32_t y0, int32_t x1, int32_t y1, bool color);
    // Four lines: top, bottom, left, right, with xe = x + w - 1, ye = y + h - 1.
    // Sizes are not tested: w = 0 draws columns x - 1 and x, a negative w
    // reaches left of x (likewise h).
    void draw_rectangle(int32_t x, int32_t y, int32_t w, int32_t h, bool color);
    // One line per row i < h, from (x, y + i) to (x + w - 1, y + i). h <= 0
    // draws nothing; w is not tested (w = 0 draws columns x - 1 and x).
    void draw_filled_rectangle(int32_t x, int32_t y, int32_t w, int32_t h, bool color);
    // Lines p0-p1, p1-p2, p2-p0.
    void draw_triangle(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool color);
    // Closed outline in list order; fewer than 3 vertices draw nothing.
    void draw_polygon(VertexList points, bool color);
    void draw_polygon(std::initializer_list<Vertex> points, bool color) { draw_polygon(VertexList(points.begin(), points.size()), color); }

    // ---- Filled triangles and polygons ---------------------------------------
    // Sorted by row, then a flat-bottom fill, a flat-top fill, or a split at the
    // middle vertex's row (split x truncated toward zero). Edges are followed by
    // single-precision cursors truncated toward zero, so rounding accumulates
    // exactly as float arithmetic gives. A flat-topped triangle lacks its top
    // row; all three vertices on one row draw only the first vertex given.
    // Exact for |x| up to 2^24 (floats); beyond that the cursors lose digits.
    void draw_filled_triangle(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                              bool color);
    // A fan of filled triangles around points[0]; fewer than 3 draw nothing.
    // A concave outline is covered as its fan covers it.
    void draw_filled_polygon(VertexList points, bool color);
    void draw_filled_polygon(std::initializer_list<Vertex> points, bool color) {
        draw_filled_polygon(VertexList(points.begin(), points.size()), color);
    }
    // Rows y0..y1 of the triangle with apex p0 over the flat edge p1-p2 (y1 == y2).
    void fill_bottom_flat_triangle(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                   bool color);
    // Rows y2 up to y0 + 1 of the triangle with flat top p0-p1 (y0 == y1), apex p2.
    void fill_top_flat_triangle(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                bool color);

    // ---- Circles -----------------------------------------------------------
    // Midpoint walk over one eighth, mirrored eight ways. r < 0 draws nothing;
    // r = 0 draws the centre.
    void draw_circle(int32_t cx, int32_t cy, int32_t r, bool color);
    // Every point with dx^2 + dy^2 <= r^2 (inclusive). r < 0 draws nothing.
    // Exact for every radius (the squares are formed in 64 bits).
    void draw_filled_circle(int32_t cx, int32_t cy, int32_t r, bool color);
    // One quarter of draw_circle: 0 bottom-right, 1 top-right, 2 top-left,
    // 3 bottom-left, both axis points included; any other quadrant draws nothing.
    void draw_corner_arc(int32_t cx, int32_t cy, int32_t r, int32_t quadrant, bool color);
    // Radius clamped to min(w, h) / 2, then to at least 0; a side is drawn only
    // while 2r is below its length. r = 0 equals draw_rectangle.
    void draw_rounded_rectangle(int32_t x, int32_t y, int32_t w, int32_t h, int32_t r, bool color);

    // ---- Arcs --------------------------------------------------------------
    // The points of draw_circle whose direction atan2(dy, dx), in [0, 2pi),
    // lies in [start, end] (whole degrees, clockwise on screen, 0 = +x,
    // 90 = down). Angles reduce into 0..359; start > end wraps past 0 as the
    // two pieces [start, 360] and [0, end]. So 0..360 reduces to 0..0 and draws
    // only the 0-degree point. r < 0 draws nothing.
    void draw_arc(int32_t cx, int32_t cy, int32_t r, int32_t start_angle, int32_t end_angle, bool color);

    // ---- Ellipses ----------------------------------------------------------
    // Two-region midpoint walk with a 64-bit decision value, mirrored four
    // ways. One zero radius gives three pixels (the ends and the centre);
    // thin ellipses leave gaps between the regions. Negative radii keep their
    // sign in the start points: rx = 2, ry = -3 draws 10 pixels, rx = -2,
    // ry = 3 draws 6, both negative draw nothing. Exact beyond |r| = 46340.
    void draw_ellipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, bool color);
    // The centre row, then rows above and below in pairs, each half-width the
    // largest x with x^2 ry^2 + y^2 rx^2 <= rx^2 ry^2 (stepped search). A
    // negative ry draws only the centre row; a negative rx draws as |rx|.
    // Exact for every radius (wide products).
    void draw_filled_ellipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, bool color);

    // ---- Bitmaps -----------------------------------------------------------
    // A packed w x h raster (rows unaligned, MSB first) drawn transparently in
    // the text colour: invert false lights the 1 bits, true the 0 bits. Unlit
    // pixels are never written. w <= 0 or h <= 0 reads and draws nothing.
    // The caller provides (w * h + 7) / 8 bytes.
    void draw_bitmap(const uint8_t* bitmap, int32_t x, int32_t y, int32_t w, int32_t h, bool invert);

    // ---- Text ----------------------------------------------------------------
    // Glyph c - 32 of the current font in its 6 x 8 cell at (x, y), ink only,
    // in the text colour. Only bytes 32..127 have glyphs: control codes and
    // bytes 128..255 (negative as char) draw nothing.
    void draw_char_vcol(int32_t x, int32_t y, char c);
    // Every byte, NUL included, takes a cell of 6 + spacing columns; bytes
    // without a glyph leave the cell empty. spacing may be 0 or negative
    // (-6 stacks every character on x). The pen position wraps in 32 bits.
    void draw_string(int32_t x, int32_t y, std::string_view text, int32_t spacing);
    // Each ink bit becomes a scale x scale block; scale below 1 draws as 1.
    void draw_char_scaled(int32_t x, int32_t y, char c, int32_t scale);
    // Stops at the first NUL. Character k sits at x + k * (spacing + 6) * scale
    // with scale as passed (0 stacks every character on x, negative runs left),
    // while each glyph is drawn with scale raised to at least 1. The pen
    // position wraps in 32 bits, as in draw_string.
    void draw_string_scaled(int32_t x, int32_t y, const char* text, int32_t scale, int32_t spacing);

    // ---- Calls added beside the first set ------------------------------------
    // Each is its rule from renderer/low_level_renderer.h tested directly at
    // every pixel of the raster (lines and outlines: their walks).
    using StrokeCap = LowLevelRenderer::StrokeCap;
    using CopyMode = LowLevelRenderer::CopyMode;
    void draw_polyline(VertexList points, bool color);
    void draw_polyline(std::initializer_list<Vertex> points, bool color) {
        draw_polyline(VertexList(points.begin(), points.size()), color);
    }
    void draw_filled_rounded_rectangle(int32_t x, int32_t y, int32_t w, int32_t h, int32_t r, bool color);
    void draw_filled_arc(int32_t cx, int32_t cy, int32_t r, int32_t start_angle, int32_t end_angle, bool color);
    void draw_filled_ring(int32_t cx, int32_t cy, int32_t r_inner, int32_t r_outer, bool color);
    void draw_ring(int32_t cx, int32_t cy, int32_t r_inner, int32_t r_outer, bool color);
    void draw_ring_segment(int32_t cx, int32_t cy, int32_t r_inner, int32_t r_outer, int32_t start_angle,
                           int32_t end_angle, bool color);
    void draw_thick_line(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t stroke_width, StrokeCap cap, bool color);
    void draw_thick_polyline(VertexList points, int32_t stroke_width, bool color);
    void draw_thick_rectangle(int32_t x, int32_t y, int32_t w, int32_t h, int32_t stroke_width, bool color);
    void draw_thick_rounded_rectangle(int32_t x, int32_t y, int32_t w, int32_t h, int32_t r, int32_t stroke_width,
                                      bool color);
    void draw_thick_circle(int32_t cx, int32_t cy, int32_t r, int32_t stroke_width, bool color);
    void draw_thick_ellipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, int32_t stroke_width, bool color);
    void draw_thick_arc(int32_t cx, int32_t cy, int32_t r, int32_t start_angle, int32_t end_angle, int32_t stroke_width,
                        bool color);
    void draw_filled_rectangle(int32_t x, int32_t y, int32_t w, int32_t h, const Shade& shade);
    void draw_filled_circle(int32_t cx, int32_t cy, int32_t r, const Shade& shade);
    void draw_filled_ellipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, const Shade& shade);
    void draw_filled_rounded_rectangle(int32_t x, int32_t y, int32_t w, int32_t h, int32_t r, const Shade& shade);
    void draw_filled_arc(int32_t cx, int32_t cy, int32_t r, int32_t start_angle, int32_t end_angle,
                         const Shade& shade);
    void draw_filled_ring(int32_t cx, int32_t cy, int32_t r_inner, int32_t r_outer, const Shade& shade);
    void draw_ring_segment(int32_t cx, int32_t cy, int32_t r_inner, int32_t r_outer, int32_t start_angle,
                           int32_t end_angle, const Shade& shade);
    void copy_from(const uint8_t* source, int32_t source_width, int32_t source_height, int32_t sx, int32_t sy,
                   int32_t w, int32_t h, int32_t x, int32_t y, CopyMode mode);
    void scroll_rect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t dx, int32_t dy, bool fill);

private:
    // The one pixel writer; coordinates are 64-bit so callers never overflow.
    void plot(int64_t x, int64_t y, bool color);
    bool in_clip(int64_t x, int64_t y) const;
    void line(int64_t x0, int64_t y0, int64_t x1, int64_t y1, bool color);
    void fill_bottom_flat(int64_t x0, int64_t y0, int64_t x1, int64_t y1, int64_t x2, int64_t y2, bool color);
    void fill_top_flat(int64_t x0, int64_t y0, int64_t x1, int64_t y1, int64_t x2, int64_t y2, bool color);
    void corner_arc(int64_t cx, int64_t cy, int32_t r, int32_t quadrant, bool color);
    void arc_piece(int32_t cx, int32_t cy, int32_t r, int32_t a, int32_t b, bool color);
    void char_at(int64_t x, int64_t y, char c, int32_t scale);

    // Every pixel of the raster for which inside(x, y) holds, in a colour or
    // a shade, through plot().
    template <class Inside>
    void paint(Inside&& inside, bool color) {
        if (width <= 0 || height <= 0) return;
        for (int64_t y = 0; y < height; ++y)
            for (int64_t x = 0; x < width; ++x)
                if (inside(x, y)) plot(x, y, color);
    }
    template <class Inside>
    void paint(Inside&& inside, const Shade& shade) {
        if (width <= 0 || height <= 0) return;
        for (int64_t y = 0; y < height; ++y)
            for (int64_t x = 0; x < width; ++x) {
                if (!inside(x, y)) continue;
                if (shade.lit(x, y))
                    plot(x, y, true);
                else if (shade.mode == ShadeMode::opaque)
                    plot(x, y, false);
            }
    }

    uint8_t* buffer;
    int32_t width;
    int32_t height;
    const ColumnFont* font;
    bool clipping_enabled;
    int32_t clip_x;
    int32_t clip_y;
    int32_t clip_w;
    int32_t clip_h;
    bool text_color;
};

// turn_raster pixel by pixel, each source pixel sent where its turn says.
void reference_turn_raster(const uint8_t* source, int32_t width, int32_t height, uint8_t* target, RasterTurn turn);
