// The drawing interface: one renderer that draws into a packed 1-bit raster.
//
// Raster layout (the bytes a panel driver sends): pixel (x, y) has bit index
// i = y * width + x; it lives in byte i / 8 at bit 7 - (i % 8), so the first
// pixel of a byte is its most significant bit. Rows follow one another with
// no padding; the block holds (width * height + 7) / 8 bytes. 1 is on (shown
// white by the host), 0 is off.
//
// Rules shared by every primitive:
// - Nothing is validated and nothing fails. Each pixel that falls outside the
//   raster, or outside the clip rectangle while clipping is on, is dropped.
// - Nothing is clipped in advance: a partly visible shape sets exactly the
//   pixels that it would set on an unbounded raster.
// - Shapes take an explicit colour and write every pixel of the shape; text
//   and bitmaps write only their ink, in the text colour (transparent).
// - Beyond the documented ranges (where the reference arithmetic would leave
//   32 bits) every coordinate sum and product is formed exactly in wider
//   integers, so no argument can cause undefined behaviour or a write outside
//   the block; pixels that land beyond the 32-bit plane are simply off-raster.
//
// The renderer borrows the raster and the font and allocates nothing.
//
// This header lists the calls grouped by shape, one line each; the exact
// rule of every call and its edge cases are in docs/api.md ("Exact rules,
// call by call").
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include <quorrel/fonts/bitmap_font.h>
#include <quorrel/renderer/packed_layout.h>
#include <quorrel/renderer/shade.h>

namespace quorrel {

namespace detail {
class Canvas;
}  // namespace detail

using ColumnFont = uint8_t[96][6];  // 96 glyphs (codes 32..127) of 6 column bytes, bit 0 = top row
using Vertex = std::pair<int32_t, int32_t>;
using VertexList = std::span<const Vertex>;  // read in place; a std::vector<Vertex> converts to it

struct ClipRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t w = 0;
    int32_t h = 0;
    bool operator==(const ClipRect&) const = default;
};

class LowLevelRenderer {
public:
    // `buffer` must hold (width * height + 7) / 8 bytes and outlive the renderer.
    LowLevelRenderer(uint8_t* buffer, int32_t width, int32_t height);

    // ---- State -------------------------------------------------------------
    void set_font(const ColumnFont& font);                           // the table itself: set_font(font_SUPERDIG)
    void set_text_color(bool color);                                 // the colour of text and bitmaps
    void set_clip_rect(int32_t x, int32_t y, int32_t w, int32_t h);  // stored as passed; clipping on
    void reset_clip_rect();  // clipping off, rectangle back to (0, 0, width, height)
    bool is_clipping_enabled() const;
    bool is_point_in_clip_rect(int32_t x, int32_t y) const;  // true everywhere while clipping is off

    int32_t get_width() const { return width; }
    int32_t get_height() const { return height; }
    const uint8_t* get_buffer() const { return buffer; }
    const ColumnFont& get_font() const { return *font; }
    bool get_text_color() const { return text_color; }
    ClipRect get_clip_rect() const { return {clip_x, clip_y, clip_w, clip_h}; }

    // ---- Whole raster (whole bytes, clip ignored) --------------------------
    void clear_buffer();
    void invert_buffer();

    // ---- Pixels ------------------------------------------------------------
    void set_pixel(int32_t x, int32_t y, bool color);  // raster and clip tested
    bool get_pixel(int32_t x, int32_t y) const;        // false outside; the clip does not apply

    // ---- Lines and polylines -----------------------------------------------
    enum class StrokeCap : uint8_t {
        round,   // the ends are half discs: pixels within w / 2 of the segment
        square,  // the ends are squared off w / 2 beyond each end point
    };
    void draw_line(int32_t x0, int32_t y0, int32_t x1, int32_t y1, bool color);  // Bresenham, both ends
    void draw_thick_line(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t stroke_width, StrokeCap cap,
                         bool color);
    void draw_polyline(VertexList points, bool color);  // open: no closing edge
    void draw_polyline(std::initializer_list<Vertex> points, bool color) {
        draw_polyline(VertexList(points.begin(), points.size()), color);
    }
    void draw_thick_polyline(VertexList points, int32_t stroke_width, bool color);  // round joins and ends
    void draw_thick_polyline(std::initializer_list<Vertex> points, int32_t stroke_width, bool color) {
        draw_thick_polyline(VertexList(points.begin(), points.size()), stroke_width, color);
    }

    // ---- Rectangles ----------------------------------------------------------
    void draw_rectangle(int32_t x, int32_t y, int32_t w, int32_t h, bool color);  // four lines
    void draw_filled_rectangle(int32_t x, int32_t y, int32_t w, int32_t h, bool color);
    void draw_filled_rectangle(int32_t x, int32_t y, int32_t w, int32_t h, const Shade& shade);
    void draw_thick_rectangle(int32_t x, int32_t y, int32_t w, int32_t h, int32_t stroke_width, bool color);

    // ---- Rounded rectangles --------------------------------------------------
    void draw_rounded_rectangle(int32_t x, int32_t y, int32_t w, int32_t h, int32_t r, bool color);
    void draw_filled_rounded_rectangle(int32_t x, int32_t y, int32_t w, int32_t h, int32_t r, bool color);
    void draw_filled_rounded_rectangle(int32_t x, int32_t y, int32_t w, int32_t h, int32_t r, const Shade& shade);
    void draw_thick_rounded_rectangle(int32_t x, int32_t y, int32_t w, int32_t h, int32_t r, int32_t stroke_width,
                                      bool color);

    // ---- Triangles and polygons ----------------------------------------------
    void draw_triangle(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool color);
    void draw_filled_triangle(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool color);
    // The two halves draw_filled_triangle splits a triangle into.
    void fill_bottom_flat_triangle(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool color);
    void fill_top_flat_triangle(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool color);
    void draw_polygon(VertexList points, bool color);  // closed outline in list order
    void draw_polygon(std::initializer_list<Vertex> points, bool color) {
        draw_polygon(VertexList(points.begin(), points.size()), color);
    }
    void draw_filled_polygon(VertexList points, bool color);  // a fan of triangles around points[0]
    void draw_filled_polygon(std::initializer_list<Vertex> points, bool color) {
        draw_filled_polygon(VertexList(points.begin(), points.size()), color);
    }

    // ---- Circles -------------------------------------------------------------
    void draw_circle(int32_t cx, int32_t cy, int32_t r, bool color);         // midpoint walk
    void draw_filled_circle(int32_t cx, int32_t cy, int32_t r, bool color);  // dx^2 + dy^2 <= r^2
    void draw_filled_circle(int32_t cx, int32_t cy, int32_t r, const Shade& shade);
    void draw_thick_circle(int32_t cx, int32_t cy, int32_t r, int32_t stroke_width, bool color);
    // One quarter of draw_circle: 0 bottom-right, 1 top-right, 2 top-left, 3 bottom-left.
    void draw_corner_arc(int32_t cx, int32_t cy, int32_t r, int32_t quadrant, bool color);

    // ---- Ellipses ------------------------------------------------------------
    void draw_ellipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, bool color);
    void draw_filled_ellipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, bool color);
    void draw_filled_ellipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, const Shade& shade);
    void draw_thick_ellipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, int32_t stroke_width, bool color);

    // ---- Arcs and sectors (whole degrees, clockwise on screen from +x) -------
    void draw_arc(int32_t cx, int32_t cy, int32_t r, int32_t start_angle, int32_t end_angle, bool color);
    void draw_thick_arc(int32_t cx, int32_t cy, int32_t r, int32_t start_angle, int32_t end_angle, int32_t stroke_width,
                        bool color);
    void draw_filled_arc(int32_t cx, int32_t cy, int32_t r, int32_t start_angle, int32_t end_angle,
                         bool color);  // a pie
    void draw_filled_arc(int32_t cx, int32_t cy, int32_t r, int32_t start_angle, int32_t end_angle, const Shade& shade);

    // ---- Rings ---------------------------------------------------------------
    void draw_ring(int32_t cx, int32_t cy, int32_t r_inner, int32_t r_outer, bool color);  // two circles
    void draw_filled_ring(int32_t cx, int32_t cy, int32_t r_inner, int32_t r_outer, bool color);
    void draw_filled_ring(int32_t cx, int32_t cy, int32_t r_inner, int32_t r_outer, const Shade& shade);
    void draw_ring_segment(int32_t cx, int32_t cy, int32_t r_inner, int32_t r_outer, int32_t start_angle,
                           int32_t end_angle, bool color);
    void draw_ring_segment(int32_t cx, int32_t cy, int32_t r_inner, int32_t r_outer, int32_t start_angle,
                           int32_t end_angle, const Shade& shade);

    // ---- Bitmaps and raster operations ---------------------------------------
    // A packed w x h raster, its lit bits in the text colour (transparent).
    void draw_bitmap(const uint8_t* bitmap, int32_t x, int32_t y, int32_t w, int32_t h, bool invert);
    enum class CopyMode : uint8_t {
        opaque,       // every copied pixel takes the source's value
        transparent,  // source 1 pixels are set, 0 pixels leave the raster alone
        inverted,     // every copied pixel takes the source's value inverted
    };
    // A rectangle of another packed raster (which must not overlap this one) to (x, y).
    void copy_from(const uint8_t* source, int32_t source_width, int32_t source_height, int32_t sx, int32_t sy,
                   int32_t w, int32_t h, int32_t x, int32_t y, CopyMode mode);
    // Moves the pixels of a region by (dx, dy), filling what is uncovered.
    void scroll_rect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t dx, int32_t dy, bool fill);

    // ---- Text in the column font (6 x 8 cells) -------------------------------
    void draw_char_vcol(int32_t x, int32_t y, char c);                               // bytes 32..127 have glyphs
    void draw_string(int32_t x, int32_t y, std::string_view text, int32_t spacing);  // every byte a cell
    void draw_char_scaled(int32_t x, int32_t y, char c, int32_t scale);              // scale x scale blocks
    void draw_string_scaled(int32_t x, int32_t y, const char* text, int32_t scale, int32_t spacing);  // to NUL

    // ---- Text in bitmap fonts (UTF-8, quorrel/fonts/bitmap_font.h) -----------
    enum class TextOrigin : uint8_t { baseline, top };        // what y is: the baseline or the line box's top
    enum class TextAlign : uint8_t { left, center, right };   // places the ink box, not the advance
    enum class TextVAlign : uint8_t { top, middle, bottom };  // the line box in a box's height
    struct TextMetrics {
        int32_t advance = 0;  // how far the pen moves
        // The bounding box of the ink drawn, relative to the origin of the same
        // TextOrigin; 0 x 0 at (0, 0) when nothing is inked. Saturated to int32.
        int32_t ink_x = 0;
        int32_t ink_y = 0;
        int32_t ink_width = 0;
        int32_t ink_height = 0;
        bool operator==(const TextMetrics&) const = default;
    };
    // Each returns the pen's x after the text, where a following call can go on.
    int32_t draw_text(int32_t x, int32_t y, std::string_view utf8, const BitmapFont& face,
                      TextOrigin origin = TextOrigin::baseline);
    // Exactly what draw_text would ink and advance, drawing nothing.
    static TextMetrics measure_text(std::string_view utf8, const BitmapFont& face,
                                    TextOrigin origin = TextOrigin::baseline);
    int32_t draw_text_aligned(int32_t x, int32_t y, std::string_view utf8, const BitmapFont& face, TextAlign align,
                              TextOrigin origin = TextOrigin::baseline);
    int32_t draw_text_in_box(int32_t x, int32_t y, int32_t w, int32_t h, std::string_view utf8, const BitmapFont& face,
                             TextAlign align, TextVAlign valign = TextVAlign::middle);

    // Styled text: its own colour, an opaque background, alignment by the ink
    // or by the advance, tabular digits, several lines in a box.
    enum class TextAlignBy : uint8_t { ink, advance };
    struct TextStyle {
        bool color = true;    // the ink's colour (the text colour is left as it is)
        bool opaque = false;  // fills the line box (a block: the whole box) with !color first
        TextAlign align = TextAlign::left;
        TextAlignBy align_by = TextAlignBy::advance;  // advance: the pen as draw_text places it
        bool tabular_digits = false;                  // every digit 0-9 as wide as the widest
        TextOrigin origin = TextOrigin::baseline;     // for the one-line calls
    };
    // One line aligned on the point x as the style says.
    int32_t draw_text(int32_t x, int32_t y, std::string_view utf8, const BitmapFont& face, const TextStyle& style);
    // What that call inks and advances (ink relative to the pen's start).
    static TextMetrics measure_text(std::string_view utf8, const BitmapFont& face, const TextStyle& style);
    struct TextLine {
        std::size_t begin = 0;  // bytes [begin, end) of the text are the line
        std::size_t end = 0;
        std::size_t next = 0;  // where the next line starts; the text's size after the last
        TextMetrics metrics;   // of the line alone, origin on its baseline
    };
    // The line starting at byte `from`, broken at line breaks and wrapped to `width`.
    static TextLine next_text_line(std::string_view utf8, std::size_t from, const BitmapFont& face, int32_t width,
                                   const TextStyle& style);
    struct TextBlockMetrics {
        int32_t lines = 0;     // lines laid out (drawn, for draw_text_block)
        int32_t width = 0;     // the widest of their advances
        int32_t height = 0;    // (lines - 1) * line_height + ascent + descent; 0 for no lines
        std::size_t next = 0;  // the first byte not drawn: the text's size when every line was
        bool operator==(const TextBlockMetrics&) const = default;
    };
    // What draw_text_block lays out for a box `width` wide, drawing nothing.
    static TextBlockMetrics measure_text_block(std::string_view utf8, const BitmapFont& face, int32_t width,
                                               const TextStyle& style);
    // The text wrapped in the box x, y, w, h, as many whole lines as it holds.
    TextBlockMetrics draw_text_block(int32_t x, int32_t y, int32_t w, int32_t h, std::string_view utf8,
                                     const BitmapFont& face, const TextStyle& style,
                                     TextVAlign valign = TextVAlign::top);

    // A column font as a bitmap font for the text calls; no heap: make it once and keep it.
    class ColumnBitmapFont {
    public:
        explicit ColumnBitmapFont(const ColumnFont& columns, const char* name = "column font");
        ColumnBitmapFont(const ColumnBitmapFont&) = delete;  // the font points into this object
        ColumnBitmapFont& operator=(const ColumnBitmapFont&) = delete;
        const BitmapFont& font() const { return font_; }
        operator const BitmapFont&() const { return font_; }

    private:
        BitmapGlyph glyphs_[96];
        uint8_t bitmaps_[96 * 6];
        BitmapFont font_;
    };

private:
    // The drawing code (renderer/detail/canvas.h) reads the state through this.
    friend class detail::Canvas;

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

// ---- Raster turns ----------------------------------------------------------
// The eight ways to turn or mirror a whole raster, clockwise on screen.
enum class RasterTurn : uint8_t {
    none,            // a copy
    rotate_90,       // source (x, y) to (height - 1 - y, x)
    rotate_180,      // to (width - 1 - x, height - 1 - y)
    rotate_270,      // to (y, width - 1 - x)
    mirror_x,        // left and right swapped: to (width - 1 - x, y)
    mirror_y,        // top and bottom swapped: to (x, height - 1 - y)
    transpose,       // to (y, x)
    anti_transpose,  // to (height - 1 - y, width - 1 - x)
};
// The whole width x height raster `source`, turned, into `target` (the turned size, no overlap).
void turn_raster(const uint8_t* source, int32_t width, int32_t height, uint8_t* target, RasterTurn turn);

}  // namespace quorrel
