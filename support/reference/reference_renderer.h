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

#include "renderer/low_level_renderer.h"
#include "support/reference/drawing_interface.h"

// Font, text colour and clip persist between calls, so a comparison with LowLevelRenderer has to
// put both objects through the same setters before drawing.
class ReferenceRenderer {
public:
    // The buffer is borrowed: the class has no destructor to free it, and it must outlive the
    // renderer and its copies, which share it.
    ReferenceRenderer(uint8_t* buffer, int32_t width, int32_t height);

    // The class holds its font by pointer, so the font must outlive its use here; a temporary
    // would leave get_font with a dangling reference.
    void set_font(const ColumnFont& font);
    void set_text_color(bool color);
    void set_clip_rect(int32_t x, int32_t y, int32_t w, int32_t h);
    void reset_clip_rect();
    bool is_clipping_enabled() const;
    bool is_point_in_clip_rect(int32_t x, int32_t y) const;

    int32_t get_width() const { return width; }
    int32_t get_height() const { return height; }
    const uint8_t* get_buffer() const { return buffer; }
    const ColumnFont& get_font() const { return *font; }
    bool get_text_color() const { return text_color; }
    // A snapshot by value that leaves out clipping_enabled, so ask is_clipping_enabled() as well
    // to learn whether a clip applies.
    ClipRect get_clip_rect() const { return {clip_x, clip_y, clip_w, clip_h}; }

    void clear_buffer();
    void invert_buffer();

    void set_pixel(int32_t x, int32_t y, bool color);
    bool get_pixel(int32_t x, int32_t y) const;

    void draw_line(int32_t x0, int32_t y0, int32_t x1, int32_t y1, bool color);
    void draw_rectangle(int32_t x, int32_t y, int32_t w, int32_t h, bool color);
    void draw_filled_rectangle(int32_t x, int32_t y, int32_t w, int32_t h, bool color);
    void draw_triangle(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool color);
    void draw_polygon(VertexList points, bool color);
    // Lets callers write the vertices in braces; their array lives until the end of the caller's
    // full expression, which covers this call.
    void draw_polygon(std::initializer_list<Vertex> points, bool color) { draw_polygon(VertexList(points.begin(), points.size()), color); }

    void draw_filled_triangle(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                              bool color);
    void draw_filled_polygon(VertexList points, bool color);
    void draw_filled_polygon(std::initializer_list<Vertex> points, bool color) {
        draw_filled_polygon(VertexList(points.begin(), points.size()), color);
    }
    void fill_bottom_flat_triangle(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                   bool color);
    void fill_top_flat_triangle(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                bool color);

    void draw_circle(int32_t cx, int32_t cy, int32_t r, bool color);
    void draw_filled_circle(int32_t cx, int32_t cy, int32_t r, bool color);
    void draw_corner_arc(int32_t cx, int32_t cy, int32_t r, int32_t quadrant, bool color);
    void draw_rounded_rectangle(int32_t x, int32_t y, int32_t w, int32_t h, int32_t r, bool color);

    void draw_arc(int32_t cx, int32_t cy, int32_t r, int32_t start_angle, int32_t end_angle, bool color);

    void draw_ellipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, bool color);
    void draw_filled_ellipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, bool color);

    // No length is passed, so the caller must make sure the bitmap holds all the data that w and h
    // call for.
    void draw_bitmap(const uint8_t* bitmap, int32_t x, int32_t y, int32_t w, int32_t h, bool invert);

    void draw_char_vcol(int32_t x, int32_t y, char c);
    void draw_string(int32_t x, int32_t y, std::string_view text, int32_t spacing);
    void draw_char_scaled(int32_t x, int32_t y, char c, int32_t scale);
    // Unlike draw_string, which gets its length with the view, this takes a bare pointer, so the
    // text itself has to mark its end.
    void draw_string_scaled(int32_t x, int32_t y, const char* text, int32_t scale, int32_t spacing);

private:
    // The one pixel writer; coordinates are 64-bit so callers never overflow.
    void plot(int64_t x, int64_t y, bool color);
    // Takes 64-bit values so that a far point is tested as it is: 4294967301 narrowed to 32 bits
    // would become 5 and could pass as inside.
    bool in_clip(int64_t x, int64_t y) const;
    // 64-bit ends leave room for sums of 32-bit arguments: x = 2147483647 with w = 10 has its last
    // column at 2147483656, which int32_t cannot hold.
    void line(int64_t x0, int64_t y0, int64_t x1, int64_t y1, bool color);
    void fill_bottom_flat(int64_t x0, int64_t y0, int64_t x1, int64_t y1, int64_t x2, int64_t y2, bool color);
    void fill_top_flat(int64_t x0, int64_t y0, int64_t x1, int64_t y1, int64_t x2, int64_t y2, bool color);
    void corner_arc(int64_t cx, int64_t cy, int32_t r, int32_t quadrant, bool color);
    void arc_piece(int32_t cx, int32_t cy, int32_t r, int32_t a, int32_t b, bool color);
    // Takes a scale but no spacing, so the step from one character to the next is up to the
    // caller.
    void char_at(int64_t x, int64_t y, char c, int32_t scale);

    uint8_t* buffer;
    int32_t width;
    int32_t height;
    // A pointer rather than a reference, so that the font can be changed after construction; it is
    // not owned.
    const ColumnFont* font;
    bool clipping_enabled;
    int32_t clip_x;
    int32_t clip_y;
    int32_t clip_w;
    int32_t clip_h;
    bool text_color;
};

// A concept tests only what it lists, so a new drawing method must be added to DrawingInterface as
// well as to both classes before this check covers it.
static_assert(DrawingInterface<LowLevelRenderer> && DrawingInterface<ReferenceRenderer>,
              "the reference offers exactly the drawing interface of LowLevelRenderer");
