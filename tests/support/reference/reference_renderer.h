// The straightforward reference renderer: a second road to every pixel.
//
// It has the same contract as LowLevelRenderer (renderer/low_level_renderer.h
// says what each method draws, including for odd values) and the same public
// interface, proven by the static_assert below. Its bodies are the plain
// per-pixel form of each algorithm, every pixel through the bounds-and-clip
// check, sharing no drawing code with the fast paths: the differential tests,
// the fuzzer and the benchmarks compare the two.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include <quorrel/renderer/low_level_renderer.h>
#include "tests/support/reference/drawing_interface.h"

namespace quorrel {

// Draws into a packed 1-bit raster that the caller owns, under a clip rectangle, a font and a text
// colour that stay in force until changed. Public calls take 32-bit coordinates and widen them for
// private helpers such as line, corner_arc and arc_piece, which decide the points and leave bounds
// and clipping to plot. Shapes given as a yes-or-no rule go through paint instead, which asks the
// rule at each raster pixel. Clearing and inverting work on the bytes directly and ignore the
// clip.
class ReferenceRenderer {
public:
    // Keeps the pointer without copying or clearing the bytes, so the buffer must outlive the
    // renderer and hold (width * height + 7) / 8 bytes: 10 by 3 is 30 bits, hence 4 bytes.
    // Clipping starts off and the text colour starts true.
    ReferenceRenderer(uint8_t* buffer, int32_t width, int32_t height);

    // Stores the address of the font, so the object passed in must live as long as it is in use; a
    // temporary would leave the pointer dangling.
    void set_font(const ColumnFont& font);
    void set_text_color(bool color);
    // Also switches clipping on. The values are kept as given, not cut to the raster, and a w or h
    // of 0 or less makes an empty rectangle that blocks every write through plot.
    void set_clip_rect(int32_t x, int32_t y, int32_t w, int32_t h);
    // Puts the rectangle back to the full raster as well as clearing the flag, so get_clip_rect
    // does not report the old one.
    void reset_clip_rect();
    bool is_clipping_enabled() const;
    // True for every point while clipping is off, even one outside the raster, so callers that go
    // on to touch bits must test the bounds themselves.
    bool is_point_in_clip_rect(int32_t x, int32_t y) const;

    int32_t get_width() const { return width; }
    int32_t get_height() const { return height; }
    const uint8_t* get_buffer() const { return buffer; }
    const ColumnFont& get_font() const { return *font; }
    bool get_text_color() const { return text_color; }
    ClipRect get_clip_rect() const { return {clip_x, clip_y, clip_w, clip_h}; }

    // Both calls treat whole bytes, including the unused bits at the end of the last one.
    void clear_buffer();
    void invert_buffer();

    void set_pixel(int32_t x, int32_t y, bool color);
    // Reading ignores the clip rectangle; a point outside the raster reads as false.
    bool get_pixel(int32_t x, int32_t y) const;

    void draw_line(int32_t x0, int32_t y0, int32_t x1, int32_t y1, bool color);
    void draw_rectangle(int32_t x, int32_t y, int32_t w, int32_t h, bool color);
    void draw_filled_rectangle(int32_t x, int32_t y, int32_t w, int32_t h, bool color);
    void draw_triangle(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool color);
    void draw_polygon(VertexList points, bool color);
    // The VertexList is built explicitly to pick the other overload; passing points on as it is
    // would call this one again without end.
    void draw_polygon(std::initializer_list<Vertex> points, bool color) {
        draw_polygon(VertexList(points.begin(), points.size()), color);
    }

    void draw_filled_triangle(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool color);
    void draw_filled_polygon(VertexList points, bool color);
    void draw_filled_polygon(std::initializer_list<Vertex> points, bool color) {
        draw_filled_polygon(VertexList(points.begin(), points.size()), color);
    }
    // Neither flat fill sorts its vertices as draw_filled_triangle does: here p0 must be the top
    // and y1 must equal y2. With y1 above y0 no row is drawn.
    void fill_bottom_flat_triangle(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool color);
    void fill_top_flat_triangle(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool color);

    void draw_circle(int32_t cx, int32_t cy, int32_t r, bool color);
    void draw_filled_circle(int32_t cx, int32_t cy, int32_t r, bool color);
    void draw_corner_arc(int32_t cx, int32_t cy, int32_t r, int32_t quadrant, bool color);
    void draw_rounded_rectangle(int32_t x, int32_t y, int32_t w, int32_t h, int32_t r, bool color);

    // Angles grow from straight right toward larger y, which is downward. 350 to 10 is drawn as
    // 350..360 and 0..10, while 0 to 360 reduces to 0..0 and leaves just the point straight right.
    void draw_arc(int32_t cx, int32_t cy, int32_t r, int32_t start_angle, int32_t end_angle, bool color);

    void draw_ellipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, bool color);
    void draw_filled_ellipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, bool color);

    void draw_bitmap(const uint8_t* bitmap, int32_t x, int32_t y, int32_t w, int32_t h, bool invert);

    void draw_char_vcol(int32_t x, int32_t y, char c);
    void draw_string(int32_t x, int32_t y, std::string_view text, int32_t spacing);
    void draw_char_scaled(int32_t x, int32_t y, char c, int32_t scale);
    void draw_string_scaled(int32_t x, int32_t y, const char* text, int32_t scale, int32_t spacing);

    // Polylines, sectors, rings, thick strokes, shades and raster operations:
    // each is its rule from the
    // interface tested directly at every pixel of the raster (lines and
    // outlines: their walks).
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
    void draw_thick_line(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t stroke_width, StrokeCap cap,
                         bool color);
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
    void draw_filled_arc(int32_t cx, int32_t cy, int32_t r, int32_t start_angle, int32_t end_angle, const Shade& shade);
    void draw_filled_ring(int32_t cx, int32_t cy, int32_t r_inner, int32_t r_outer, const Shade& shade);
    void draw_ring_segment(int32_t cx, int32_t cy, int32_t r_inner, int32_t r_outer, int32_t start_angle,
                           int32_t end_angle, const Shade& shade);
    void copy_from(const uint8_t* source, int32_t source_width, int32_t source_height, int32_t sx, int32_t sy,
                   int32_t w, int32_t h, int32_t x, int32_t y, CopyMode mode);
    void scroll_rect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t dx, int32_t dy, bool fill);

private:
    // The one pixel writer; coordinates are 64-bit so callers never overflow.
    void plot(int64_t x, int64_t y, bool color);
    // Tests the rectangle alone and does not look at clipping_enabled, so callers check that flag
    // first.
    bool in_clip(int64_t x, int64_t y) const;
    // Takes 64-bit ends because far edges such as x + w - 1 can pass the 32-bit range. It steps
    // through points off the raster too, so the time grows with the full length, not the visible
    // part.
    void line(int64_t x0, int64_t y0, int64_t x1, int64_t y1, bool color);
    void fill_bottom_flat(int64_t x0, int64_t y0, int64_t x1, int64_t y1, int64_t x2, int64_t y2, bool color);
    void fill_top_flat(int64_t x0, int64_t y0, int64_t x1, int64_t y1, int64_t x2, int64_t y2, bool color);
    void corner_arc(int64_t cx, int64_t cy, int32_t r, int32_t quadrant, bool color);
    // Needs a <= b, both within 0..360; draw_arc splits a wrapping arc to keep to this, since a
    // reversed range matches no direction.
    void arc_piece(int32_t cx, int32_t cy, int32_t r, int32_t a, int32_t b, bool color);
    void char_at(int64_t x, int64_t y, char c, int32_t scale);

    // Every pixel of the raster for which inside(x, y) holds, in a colour or
    // a shade, through plot().
    template <class Inside>
    void paint(Inside&& inside, bool color) {
        if (width <= 0 || height <= 0) return;
        // The rule is also asked at clipped pixels, as the clip is applied later in plot. Each
        // pixel is visited once, so no shape writes one twice.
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
                // Unlit pixels are written as false in opaque mode alone; in other modes they keep
                // what the raster already held.
                if (shade.lit(x, y))
                    plot(x, y, true);
                else if (shade.mode == ShadeMode::opaque)
                    plot(x, y, false);
            }
    }

    uint8_t* buffer;
    int32_t width;
    int32_t height;
    // A pointer rather than a reference, so that set_font can switch it. The constructor and
    // set_font both store the address of an object, which lets get_font dereference it without a
    // test.
    const ColumnFont* font;
    // plot consults the four clip values below only while this is set.
    bool clipping_enabled;
    int32_t clip_x;
    int32_t clip_y;
    int32_t clip_w;
    int32_t clip_h;
    bool text_color;
};

// turn_raster pixel by pixel, each source pixel sent where its turn says.
void reference_turn_raster(const uint8_t* source, int32_t width, int32_t height, uint8_t* target, RasterTurn turn);

// Checking LowLevelRenderer too ties the concept to the real interface: a signature changed in one
// class but not the other stops the build wherever this header is included.
static_assert(DrawingInterface<LowLevelRenderer> && DrawingInterface<ReferenceRenderer>,
              "the reference offers exactly the drawing interface of LowLevelRenderer");

}  // namespace quorrel
