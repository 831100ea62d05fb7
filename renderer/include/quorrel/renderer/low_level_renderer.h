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
struct Bounds;
struct SolidRows;
struct ShadeRows;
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
    // A width or height of 0 or less gives a raster with no pixels: nothing is
    // ever written. The font starts as font_acme_5_outlines, the text colour
    // as true, clipping off with the rectangle (0, 0, width, height).
    LowLevelRenderer(uint8_t* buffer, int32_t width, int32_t height);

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
    // The bit of (x, y); false outside the raster. The clip does not apply
    // to reading.
    bool get_pixel(int32_t x, int32_t y) const;

    // ---- Lines and outlines ------------------------------------------------
    // Bresenham walk over all octants, both end points included; the minor
    // coordinate rounds to nearest and a tie goes to the pixel nearer (x1, y1),
    // so a line and its reverse may differ. Any int32 end points are walked
    // exactly (64-bit working values); the cost is max(|dx|, |dy|) + 1 points
    // however little is visible.
    void draw_line(int32_t x0, int32_t y0, int32_t x1, int32_t y1, bool color);
    // Four lines: top, bottom, left, right, with xe = x + w - 1, ye = y + h - 1.
    // Sizes are not tested: w = 0 draws columns x - 1 and x, a negative w
    // reaches left of x (likewise h). The far corner is exact past 32 bits.
    void draw_rectangle(int32_t x, int32_t y, int32_t w, int32_t h, bool color);
    // One line per row i < h, from (x, y + i) to (x + w - 1, y + i). h <= 0
    // draws nothing; w is not tested (w = 0 draws columns x - 1 and x).
    void draw_filled_rectangle(int32_t x, int32_t y, int32_t w, int32_t h, bool color);
    // Lines p0-p1, p1-p2, p2-p0.
    void draw_triangle(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool color);
    // Closed outline in list order; fewer than 3 vertices draw nothing.
    void draw_polygon(VertexList points, bool color);
    void draw_polygon(std::initializer_list<Vertex> points, bool color) {
        draw_polygon(VertexList(points.begin(), points.size()), color);
    }

    // ---- Filled triangles and polygons ---------------------------------------
    // Sorted by row, then a flat-bottom fill, a flat-top fill, or a split at the
    // middle vertex's row (split x truncated toward zero). Edges are followed by
    // single-precision cursors truncated toward zero, so rounding accumulates
    // exactly as float arithmetic gives. A flat-topped triangle lacks its top
    // row; all three vertices on one row draw only the first vertex given.
    // Exact for |x| up to 2^24 (floats); beyond that the cursors round to the
    // float spacing. Even in range a span may reach one column past the
    // bounding box, as the float cursors give. Differences, the split product
    // and the row counter are exact for any int32 vertices.
    void draw_filled_triangle(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool color);
    // A fan of filled triangles around points[0]; fewer than 3 draw nothing.
    // A concave outline is covered as its fan covers it.
    void draw_filled_polygon(VertexList points, bool color);
    void draw_filled_polygon(std::initializer_list<Vertex> points, bool color) {
        draw_filled_polygon(VertexList(points.begin(), points.size()), color);
    }
    // Rows y0..y1 of the triangle with apex p0 over the flat edge p1-p2 (y1 == y2).
    // Called with other rows, rows that run backwards draw nothing and a slope
    // over zero rows counts as 0.
    void fill_bottom_flat_triangle(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool color);
    // Rows y2 up to y0 + 1 of the triangle with flat top p0-p1 (y0 == y1), apex p2.
    void fill_top_flat_triangle(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool color);

    // ---- Circles -----------------------------------------------------------
    // Midpoint walk over one eighth, mirrored eight ways. r < 0 draws nothing;
    // r = 0 draws the centre. The walk is 64-bit, so any radius is exact
    // (about 0.71 r steps).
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
    // only the 0-degree point. r < 0 draws nothing. Any int32 angle reduces
    // safely (INT32_MIN gives 232).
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
    // negative ry draws only the centre row. A negative rx goes through the
    // same steps, but its search starts below zero, so its rows are not those
    // of |rx| in general (-2 x 3 happens to match). Exact for every radius
    // (128-bit products), beyond (rx + 1) * ry <= 32767 too.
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

    // ---- Polylines ---------------------------------------------------------
    // Open: exactly the union of draw_line from each vertex to the next, in
    // list order, with no closing edge. Fewer than 2 vertices draw nothing.
    void draw_polyline(VertexList points, bool color);
    void draw_polyline(std::initializer_list<Vertex> points, bool color) {
        draw_polyline(VertexList(points.begin(), points.size()), color);
    }

    // ---- Filled rounded rectangles ---------------------------------------
    // The outline of draw_rounded_rectangle with the same arguments and
    // everything inside it: every row the outline touches, from its leftmost
    // to its rightmost outline pixel; nothing outside the outline's box. So
    // the radius clamp, r <= 0 (a filled rectangle) and sizes of 0 or less
    // draw as the outline's rows do there (w = 0 fills columns x - 1 and x;
    // h < 0 leaves only the two side-less rows y and y + h - 1). The corners
    // take the outline's midpoint walk: about 1.4 r steps however little of
    // them is visible.
    void draw_filled_rounded_rectangle(int32_t x, int32_t y, int32_t w, int32_t h, int32_t r, bool color);

    // ---- Sectors and rings -----------------------------------------------
    // Distances rho are from the centre pixel to a pixel centre; directions
    // are draw_arc's: atan2(dy, dx) in [0, 2pi), whole degrees clockwise on
    // screen from +x, start and end reduced into 0..359, start > end wrapping
    // past 0 (350..10 is the 20 degrees about +x). So 0..360 reduces to 0..0,
    // a one-pixel ray; use the full shapes for a full turn. The centre pixel
    // has no direction and belongs to every sector that reaches it. Exact for
    // every int32 argument (128-bit squares).
    //
    // Radius bounds sit half a pixel out, rho < r + 1/2, so they never fall
    // on a pixel centre and no lone pixel sticks out at the axes.
    //
    // Filled sector (pie): the pixels with rho < r + 1/2 whose direction lies
    // in start..end. r < 0 draws nothing; r = 0 the centre pixel.
    void draw_filled_arc(int32_t cx, int32_t cy, int32_t r, int32_t start_angle, int32_t end_angle, bool color);
    // Filled ring: the pixels with r_inner - 1/2 <= rho < r_outer + 1/2. The
    // radii may come in either order (the smaller is the inner one); an outer
    // radius below 0 draws nothing, an inner one of 0 or less the whole disc;
    // equal radii give a one-pixel ring without holes (draw_thick_circle of
    // width 1), and rings r..s and s + 1..t tile.
    void draw_filled_ring(int32_t cx, int32_t cy, int32_t r_inner, int32_t r_outer, bool color);
    // Outlined ring: draw_circle of both radii (the negative ones draw nothing).
    void draw_ring(int32_t cx, int32_t cy, int32_t r_inner, int32_t r_outer, bool color);
    // Ring segment: the pixels of draw_filled_ring whose direction lies in
    // start..end; the ends are radial.
    void draw_ring_segment(int32_t cx, int32_t cy, int32_t r_inner, int32_t r_outer, int32_t start_angle,
                           int32_t end_angle, bool color);

    // ---- Thick strokes -------------------------------------------------------
    // Below, width is the stroke_width argument. Each stroke is the set of
    // pixels whose centres satisfy its rule, so no angle leaves holes. A width of 0 or less draws nothing; width 1 is
    // a one-pixel stroke, and on the axes every width covers exactly `width`
    // pixels across. Bounds that fall on a pixel centre count on the inner
    // side only. Every rule is evaluated exactly (128-bit) for any int32
    // arguments unless said otherwise.
    enum class StrokeCap : uint8_t {
        round,   // the ends are half discs: pixels within w / 2 of the segment
        square,  // the ends are squared off w / 2 beyond each end point
    };
    // With s a pixel centre's signed distance across the segment (positive to
    // the right of the direction p0 -> p1 on screen) and q its position along
    // it from p0 (0 .. L at the ends): -width/2 <= s < width/2 and 0 <= q <= L,
    // plus the pixels nearer than width / 2 to either end point (round caps);
    // or -width/2 <= s < width/2 and -width/2 <= q <= L + width/2 (square
    // caps). So even widths lean to one side, and a line and its reverse may
    // differ by that. A zero-length line is the disc rho < width / 2 (round)
    // or the upright square -width/2 <= dx, dy < width/2 (square). A cap value
    // other than the two draws as round.
    void draw_thick_line(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t stroke_width, StrokeCap cap,
                         bool color);
    // The union of the round-capped thick lines from each vertex to the next:
    // round joins and round ends. One vertex draws its disc; none, nothing.
    void draw_thick_polyline(VertexList points, int32_t stroke_width, bool color);
    void draw_thick_polyline(std::initializer_list<Vertex> points, int32_t stroke_width, bool color) {
        draw_thick_polyline(VertexList(points.begin(), points.size()), stroke_width, color);
    }
    // Inside the box: the pixels of x .. x + w - 1, y .. y + h - 1 within
    // `width` of its edge (the box minus the box inset by width), so the box
    // keeps its size and width 1 equals draw_rectangle. w <= 0 or h <= 0
    // draws nothing; a width of half the box or more fills it.
    void draw_thick_rectangle(int32_t x, int32_t y, int32_t w, int32_t h, int32_t stroke_width, bool color);
    // Inside the box, as draw_thick_rectangle, with corners that are discs:
    // the rounded box (corner radius r clamped to 0 .. min(w, h) / 2, corner
    // rows reaching the largest h with h^2 + dy^2 <= r^2 from the corner
    // centre) minus the rounded box inset by width with radius r - width
    // (clamped likewise, absent once either inset side is 0 or less). In the
    // corners these are the pixels with r - width < rho <= r from the corner
    // centre. w <= 0 or h <= 0 draws nothing.
    void draw_thick_rounded_rectangle(int32_t x, int32_t y, int32_t w, int32_t h, int32_t r, int32_t stroke_width,
                                      bool color);
    // Pixels with r - width/2 <= rho < r + width/2, centred on the circle of
    // radius r (rings of one width at radii r and r + width tile). r < 0 draws
    // nothing; r = 0 is the disc rho < width / 2.
    void draw_thick_circle(int32_t cx, int32_t cy, int32_t r, int32_t stroke_width, bool color);
    // Pixels strictly inside the ellipse with half-axes rx + width/2,
    // ry + width/2 and not strictly inside the one with half-axes
    // rx - width/2, ry - width/2 (no inner ellipse once either of these is 0
    // or less). rx = ry gives draw_thick_circle. A negative radius draws
    // nothing. Radii and width are exact up to 2^29; larger ones are taken as
    // 2^29 (a quarter of the 32-bit plane, far past any raster's reach).
    void draw_thick_ellipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, int32_t stroke_width, bool color);
    // The pixels of draw_thick_circle whose direction (as for sectors) lies in
    // start..end: radial ends, draw_arc's angles.
    void draw_thick_arc(int32_t cx, int32_t cy, int32_t r, int32_t start_angle, int32_t end_angle, int32_t stroke_width,
                        bool color);

    // ---- Shaded fills ----------------------------------------------------
    // The filled shapes in a shade (renderer/shade.h) instead of a colour:
    // exactly the pixels of the solid call, each set where the shade's tile
    // is 1 and cleared (opaque) or left alone (transparent) where it is 0.
    // The tile is anchored to the raster, so neighbouring shapes tile
    // seamlessly. Clipping and bounds as for every shape.
    void draw_filled_rectangle(int32_t x, int32_t y, int32_t w, int32_t h, const Shade& shade);
    void draw_filled_circle(int32_t cx, int32_t cy, int32_t r, const Shade& shade);
    // As draw_filled_ellipse for rx >= 0 (ry < 0: the centre row only); a
    // negative rx draws as |rx| here, without the solid call's search quirk.
    void draw_filled_ellipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, const Shade& shade);
    void draw_filled_rounded_rectangle(int32_t x, int32_t y, int32_t w, int32_t h, int32_t r, const Shade& shade);
    void draw_filled_arc(int32_t cx, int32_t cy, int32_t r, int32_t start_angle, int32_t end_angle, const Shade& shade);
    void draw_filled_ring(int32_t cx, int32_t cy, int32_t r_inner, int32_t r_outer, const Shade& shade);
    void draw_ring_segment(int32_t cx, int32_t cy, int32_t r_inner, int32_t r_outer, int32_t start_angle,
                           int32_t end_angle, const Shade& shade);

    // ---- Raster operations -------------------------------------------------
    enum class CopyMode : uint8_t {
        opaque,       // every copied pixel takes the source's value
        transparent,  // source 1 pixels are set, 0 pixels leave the raster alone
        inverted,     // every copied pixel takes the source's value inverted
    };
    // Copies the w x h rectangle at (sx, sy) of another packed raster
    // (source_width x source_height, the same layout) to (x, y). Pixel
    // (sx + i, sy + j) goes to (x + i, y + j) for 0 <= i < w, 0 <= j < h; a
    // source pixel outside the source raster is not copied, and a target
    // pixel outside the raster or the clip is dropped. w <= 0 or h <= 0, or
    // a source size of 0 or less, copies nothing. The source must not overlap this raster's bytes
    // (scroll_rect moves pixels within it). A mode other than the three
    // copies as opaque.
    void copy_from(const uint8_t* source, int32_t source_width, int32_t source_height, int32_t sx, int32_t sy,
                   int32_t w, int32_t h, int32_t x, int32_t y, CopyMode mode);
    // Scrolls the region R, the rectangle x .. x + w - 1, y .. y + h - 1 cut to
    // the raster and the clip, by (dx, dy): each pixel p of R takes the old
    // value of p - (dx, dy) when that lies in R, else `fill`. Pixels outside R
    // never change, and their values never matter. w <= 0 or h <= 0 does
    // nothing; a shift of the region's size or more fills it. Any int32
    // shift is exact.
    void scroll_rect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t dx, int32_t dy, bool fill);

    // ---- Text in bitmap fonts (UTF-8) ----------------------------------------
    // Fonts of fonts/bitmap_font.h: glyphs of any size and any Unicode code
    // points. Ink only, in the text colour, through draw_bitmap (so clipped
    // like it); the current column font is not used. Malformed UTF-8 and code
    // points the font lacks draw its replacement glyph (renderer/utf8.h says
    // what one malformed piece is); nothing is read past the string. Single
    // line: a newline is a code point like any other.
    //
    // The origin is the pen's start on the baseline unless TextOrigin::top is
    // passed, which puts y on the top of the line box (baseline = y + ascent).
    // The pen advances in 64 bits; each call returns the pen's x after the
    // text (saturated to int32), where a following call can go on.
    enum class TextOrigin : uint8_t { baseline, top };
    // left / center / right place the ink box, not the advance: its left
    // column at x, its middle column at x (x - ink_width / 2, rounded down),
    // or its right column at x - 1. Text with no ink is placed by its advance.
    enum class TextAlign : uint8_t { left, center, right };
    // Where the line box (ascent + descent rows) goes in a box's height.
    enum class TextVAlign : uint8_t { top, middle, bottom };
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
    int32_t draw_text(int32_t x, int32_t y, std::string_view utf8, const BitmapFont& face,
                      TextOrigin origin = TextOrigin::baseline);
    // Exactly what draw_text would ink and advance, drawing nothing.
    static TextMetrics measure_text(std::string_view utf8, const BitmapFont& face,
                                    TextOrigin origin = TextOrigin::baseline);
    // Aligned on the point x (see TextAlign); y as in draw_text.
    int32_t draw_text_aligned(int32_t x, int32_t y, std::string_view utf8, const BitmapFont& face, TextAlign align,
                              TextOrigin origin = TextOrigin::baseline);
    // Within the box x, y, w, h: the ink box left, centred ((w - ink_width) / 2
    // rounded down from x) or right against x + w; the line box at the top,
    // centred ((h - ascent - descent) / 2 rounded down) or at the bottom. The
    // box only places the text: ink may reach outside it (set a clip for that).
    int32_t draw_text_in_box(int32_t x, int32_t y, int32_t w, int32_t h, std::string_view utf8, const BitmapFont& face,
                             TextAlign align, TextVAlign valign = TextVAlign::middle);

    // Styled text. The calls above ink in the text colour, place the ink and
    // keep to one line; these take a TextStyle: their own colour (the text
    // colour is left as it is), an opaque background, alignment by the ink or
    // by the advance, tabular digits, and several lines in a box.
    //
    // By the advance, the pen's run from start to end is placed instead of
    // the ink: strings of equal advance sit still, so "10:00" and "10:01"
    // keep their hours where they are, which a partial refresh of the minutes
    // needs. With tabular_digits each digit 0-9 takes the advance of the
    // font's widest digit, its glyph centred in it (rounded left), so every
    // string of digits of one length has one advance; a font whose digits
    // are already of one advance (most are) draws exactly as without it.
    enum class TextAlignBy : uint8_t { ink, advance };
    struct TextStyle {
        bool color = true;  // the ink's colour
        // Fills the text's background with !color first: for one line the
        // line box (ascent + descent rows over the advance, grown to hold all
        // of the ink); for draw_text_block the whole box.
        bool opaque = false;
        TextAlign align = TextAlign::left;
        // The default places the pen as draw_text does (left: the pen starts
        // at x); ink places the ink as draw_text_aligned and draw_text_in_box do.
        TextAlignBy align_by = TextAlignBy::advance;
        bool tabular_digits = false;
        TextOrigin origin = TextOrigin::baseline;  // for the one-line calls
    };
    // One line aligned on the point x as the style says (by the ink, as
    // draw_text_aligned; by the advance: the pen starts at x, at x - advance / 2
    // rounded down, or ends at x). Returns the pen's x after the text.
    int32_t draw_text(int32_t x, int32_t y, std::string_view utf8, const BitmapFont& face, const TextStyle& style);
    // What that call inks and advances (ink relative to the pen's start).
    static TextMetrics measure_text(std::string_view utf8, const BitmapFont& face, const TextStyle& style);

    // Several lines (pass TextStyle{} for the plain style). A line ends at a line break ("\n", or "\r\n") and, when
    // it would be wider than `width`, after the last space that lets it fit;
    // a word wider than `width` on its own is broken between characters, at
    // least one to a line. The spaces where a line is wrapped are dropped, as
    // are spaces at the end of any line; spaces after a line break are kept.
    // A width of 0 or less breaks only at line breaks. Text ending in a line
    // break has no empty line after it; empty text has no lines.
    struct TextLine {
        std::size_t begin = 0;  // bytes [begin, end) of the text are the line
        std::size_t end = 0;
        std::size_t next = 0;  // where the next line starts; the text's size after the last
        TextMetrics metrics;   // of the line alone, origin on its baseline
    };
    // The line starting at byte `from` (at or past the end: an empty line,
    // next = the text's size). Walking from 0 by `next` gives every line.
    static TextLine next_text_line(std::string_view utf8, std::size_t from, const BitmapFont& face, int32_t width,
                                   const TextStyle& style);
    struct TextBlockMetrics {
        int32_t lines = 0;  // lines laid out (drawn, for draw_text_block)
        int32_t width = 0;  // the widest of their advances
        // (lines - 1) * line_height + ascent + descent; 0 for no lines.
        int32_t height = 0;
        std::size_t next = 0;  // the first byte not drawn: the text's size when every line was
        bool operator==(const TextBlockMetrics&) const = default;
    };
    static TextBlockMetrics measure_text_block(std::string_view utf8, const BitmapFont& face, int32_t width,
                                               const TextStyle& style);
    // The text wrapped to the box's width w, each line aligned in it as the
    // style says (by the ink as draw_text_in_box, or by the advance), lines
    // line_height apart; as many whole lines as the box's height h holds
    // (h 0 or less: every line), placed in it by valign. w 0 or less: lines
    // unwrapped, aligned on the point x. The box only places the text: ink
    // may reach outside it.
    TextBlockMetrics draw_text_block(int32_t x, int32_t y, int32_t w, int32_t h, std::string_view utf8,
                                     const BitmapFont& face, const TextStyle& style,
                                     TextVAlign valign = TextVAlign::top);

    // A column font (the built-in 6 x 8 cells) as a bitmap font for the text
    // calls, its tables held here: no heap, so make it once (static) and keep
    // it while it is used. Cells sit on the baseline (ascent 8, descent 0,
    // advance 6, a line height of 9 leaving one blank row between lines), so
    // draw_text with TextOrigin::top inks exactly what draw_string with
    // spacing 0 inks for ASCII text. Codes 32-127 are its glyphs; everything
    // else draws a blank cell, as draw_string leaves one.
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
    // digit_cell: 0, or the advance every digit takes (tabular digits).
    int64_t text_at(int64_t x, int64_t baseline, std::string_view utf8, const BitmapFont& face, int64_t digit_cell = 0);
    // The one pixel writer; coordinates are 64-bit so callers never overflow.
    void plot(int64_t x, int64_t y, bool color);
    bool in_clip(int64_t x, int64_t y) const;
    void line(int64_t x0, int64_t y0, int64_t x1, int64_t y1, bool color);
    void fill_bottom_flat(int64_t x0, int64_t y0, int64_t x1, int64_t y1, int64_t x2, int64_t y2, bool color);
    void fill_top_flat(int64_t x0, int64_t y0, int64_t x1, int64_t y1, int64_t x2, int64_t y2, bool color);
    void corner_arc(int64_t cx, int64_t cy, int32_t r, int32_t quadrant, bool color);
    void arc_piece(int32_t cx, int32_t cy, int32_t r, int32_t a, int32_t b, bool color);
    void char_at(int64_t x, int64_t y, char c, int32_t scale);

    // Fast paths. The writable area is the raster cut by the clip rectangle,
    // half-open, empty when x0 >= x1 or y0 >= y1: exactly the points plot()
    // writes.
    struct Window {
        int64_t x0, y0, x1, y1;
    };
    Window window() const {
        if (width <= 0 || height <= 0) return {0, 0, 0, 0};
        if (!clipping_enabled) return {0, 0, width, height};
        const int64_t x1 = int64_t{clip_x} + clip_w, y1 = int64_t{clip_y} + clip_h;
        return {clip_x > 0 ? clip_x : 0, clip_y > 0 ? clip_y : 0, x1 < width ? x1 : width, y1 < height ? y1 : height};
    }
    // True when the inclusive box xa..xb, ya..yb (xa <= xb, ya <= yb) lies
    // wholly in the writable area, so its pixels need no test.
    bool box_visible(int64_t xa, int64_t ya, int64_t xb, int64_t yb) const;
    // The pixels of row y from xa to xb (either order), clipped once.
    void span(int64_t y, int64_t xa, int64_t xb, bool color);
    // Rows ya..yb (ya <= yb) of columns xa..xb (either order), clipped once.
    void fill_box(int64_t xa, int64_t ya, int64_t xb, int64_t yb, bool color);
    // The block's length, (width * height + 7) / 8, 0 for an empty raster.
    int64_t byte_size() const { return packed::byte_count(width, height); }
    static int64_t isqrt(int64_t n);
    void disc_rows(int64_t cx, int64_t cy, int64_t from, int64_t to, int64_t rr, bool color);

    // The new shapes' writable area and row targets (renderer/row_targets.h).
    detail::Bounds bounds() const;
    detail::SolidRows solid_rows(bool color) const;
    detail::ShadeRows shade_rows(const Shade& shade) const;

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
// Writes the turned width x height raster `source` into `target`, a raster of
// the turned size: height x width for the quarter turns and transposes,
// width x height otherwise; (width * height + 7) / 8 bytes either way. Every
// pixel of the target is written and its spare bits are left alone; the two
// blocks must not overlap. A size of 0 or less writes nothing; a turn value
// other than the eight copies. Whole 8 x 8 blocks are transposed as words.
void turn_raster(const uint8_t* source, int32_t width, int32_t height, uint8_t* target, RasterTurn turn);

}  // namespace quorrel
