// Filled triangles (flat-bottom, flat-top, split) and the polygon fan.
#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

#include <quorrel/renderer/low_level_renderer.h>
#include "renderer/detail/binary32.h"
#include "renderer/detail/canvas.h"
#include "renderer/detail/portable.h"
#include "renderer/detail/spans.h"

namespace quorrel {

namespace {

// The cursors and steps: single-precision numbers, from the hardware or the
// soft-float library, or by integer steps with the same roundings.
#if QUORREL_INTEGER_SINGLES
using Cursor = detail::Binary32;
Cursor cursor_of(int64_t v) { return Cursor::from_integer(v); }
int64_t truncated(Cursor c) { return c.truncated(); }
#else
using Cursor = float;
Cursor cursor_of(int64_t v) { return static_cast<float>(v); }
int64_t truncated(Cursor c) { return static_cast<int64_t>(c); }
#endif

// The inverse slope of an edge: both differences converted to single
// precision, then divided in single precision. A zero row difference (a
// one-row triangle, whose slopes are never used, or a flat fill called
// against its expectations) gives 0 rather than an infinite cursor.
Cursor edge_step(int64_t dx, int64_t dy) {
    if (dy == 0) return Cursor{};
    return cursor_of(dx) / cursor_of(dy);
}

// Truncation toward zero. Cursors of valid triangles stay near their edges'
// 32-bit end points; the clamp only keeps a fill whose expectations were
// broken from overflowing. Every span is horizontal, so clamping a column
// far beyond the raster changes no pixel.
int64_t to_column(Cursor cursor) {
    constexpr int64_t limit = int64_t{1} << 40;
    if (!(cursor > -cursor_of(limit))) return -limit;
    if (cursor > cursor_of(limit)) return limit;
    return truncated(cursor);
}

// Row `row` (bit index y * width) from xa <= xb, cut to columns
// x0 .. x1 - 1, when the caller has shown that the 16 bytes from any writable
// pixel's byte lie inside the block, so only the run's length picks the
// writer. Bits outside the run are written back unchanged.
template <bool Color>
inline void roomy_row(uint8_t* bits, int64_t row, int64_t x0, int64_t x1, int64_t xa, int64_t xb) {
    using namespace detail;
    const int64_t lo = std::max(xa, x0);
    const int64_t hi = std::min(xb, x1 - 1);
    if (lo > hi) return;
    const int64_t first = row + lo, last = row + hi;
    const int64_t b0 = first >> 3;
    const int64_t end = last - (b0 << 3);
    const uint64_t ones = ~uint64_t{0};
    if (end < 64) {
        const uint64_t mask = (ones >> (first & 7)) & (ones << (63 - end));
        const uint64_t word = load_word(bits + b0);
        store_word(bits + b0, Color ? word | mask : word & ~mask);
        return;
    }
    if (end < 128) {
        const uint64_t m0 = ones >> (first & 7), m1 = ones << (127 - end);
        const uint64_t w0 = load_word(bits + b0), w1 = load_word(bits + b0 + 8);
        store_word(bits + b0, Color ? w0 | m0 : w0 & ~m0);
        store_word(bits + b0 + 8, Color ? w1 | m1 : w1 & ~m1);
        return;
    }
    fill_bits(bits, first, last, Color);
}

// Rows y, y + dir, ... (n of them, all writable) from cursors a and b, each
// stepped by its own step after its row. With `tame` the caller has shown
// that no cursor reaches 2^40, where to_column is a plain truncation; with
// `roomy`, that every writable pixel of these rows has 16 bytes of block
// from its byte on, and that a never passes b. The colour is a constant
// (std::true_type or std::false_type) or, without fast paths, a bool.
template <bool Tame, typename Color, bool Roomy>
void cursor_rows(uint8_t* bits, int64_t bytes, int64_t w, int64_t x0, int64_t x1, int64_t y, int64_t dir, int64_t n,
                 Cursor a, Cursor b, Cursor step_a, Cursor step_b, Color color) {
    const int64_t pitch = dir * w;
    for (int64_t row = y * w; n > 0; --n, row += pitch) {
        const int64_t ca = Tame ? truncated(a) : to_column(a);
        const int64_t cb = Tame ? truncated(b) : to_column(b);
        if constexpr (Roomy)
            roomy_row<Color::value>(bits, row, x0, x1, ca, cb);
        else
            detail::fill_row(bits, bytes, row, x0, x1, ca, cb, color);
        a += step_a;
        b += step_b;
    }
}

template <bool Roomy>
void dispatch_rows(uint8_t* bits, int64_t bytes, int64_t w, int64_t x0, int64_t x1, int64_t y, int64_t dir, int64_t n,
                   Cursor a, Cursor b, Cursor step_a, Cursor step_b, bool tame, bool color) {
    using On = std::true_type;
    using Off = std::false_type;
    if constexpr (!detail::kFastPaths)
        cursor_rows<false, bool, false>(bits, bytes, w, x0, x1, y, dir, n, a, b, step_a, step_b, color);
    else if (tame && color)
        cursor_rows<true, On, Roomy>(bits, bytes, w, x0, x1, y, dir, n, a, b, step_a, step_b, On{});
    else if (tame)
        cursor_rows<true, Off, Roomy>(bits, bytes, w, x0, x1, y, dir, n, a, b, step_a, step_b, Off{});
    else if (color)
        cursor_rows<false, On, Roomy>(bits, bytes, w, x0, x1, y, dir, n, a, b, step_a, step_b, On{});
    else
        cursor_rows<false, Off, Roomy>(bits, bytes, w, x0, x1, y, dir, n, a, b, step_a, step_b, Off{});
}

// Each step grows a cursor's size by at most |step| and a relative 2^-24,
// so over n <= 2^24 steps it stays below e (|start| + n |step|) < 2^40 when
// |start| + n |step| <= 2^38. Only the fast paths ask.
#if QUORREL_INTEGER_SINGLES
constexpr bool cursors_tame(int64_t, Cursor, Cursor, Cursor, Cursor) { return false; }
#else
bool cursors_tame(int64_t n, Cursor a, Cursor b, Cursor step_a, Cursor step_b) {
    constexpr double bound = 274877906944.0;  // 2^38
    const double rows = static_cast<double>(n);
    return n <= (int64_t{1} << 24) && std::fabs(double{a}) + rows * std::fabs(double{step_a}) <= bound &&
           std::fabs(double{b}) + rows * std::fabs(double{step_b}) <= bound;
}
#endif

void write_cursor_rows(uint8_t* bits, int64_t bytes, int64_t w, int64_t x0, int64_t x1, int64_t y, int64_t dir,
                       int64_t n, Cursor a, Cursor b, Cursor step_a, Cursor step_b, bool color) {
    if (n <= 0) return;
    // Without fast paths every cursor takes the checked conversion, which
    // truncates a tame one alike.
    const bool tame = detail::kFastPaths && cursors_tame(n, a, b, step_a, step_b);
    // A span's ends may be given in either order, so a and b may trade
    // places with their steps. Then if a <= b and step_a <= step_b, also
    // a + step_a <= b + step_b exactly, and rounding to single precision and
    // truncation both keep that order: a never passes b on any row.
    if (step_a > step_b) {
        std::swap(a, b);
        std::swap(step_a, step_b);
    }
    const bool ordered = tame && a <= b;
    // The lowest of the rows holds the last writable pixel, at bit
    // bottom * w + x1 - 1; every writable pixel's byte is at most its byte.
    const int64_t bottom = dir > 0 ? y + n - 1 : y;
    if (detail::kFastPaths && ordered && ((bottom * w + x1 - 1) >> 3) + 16 <= bytes)
        dispatch_rows<true>(bits, bytes, w, x0, x1, y, dir, n, a, b, step_a, step_b, tame, color);
    else
        dispatch_rows<false>(bits, bytes, w, x0, x1, y, dir, n, a, b, step_a, step_b, tame, color);
}

// Apex p0 over the flat edge p1-p2: rows y0..y1 top down, each span from edge
// p0-p1 toward edge p0-p2. The first row is (x0, y0) from the start values.
void fill_bottom_flat(const detail::Canvas& c, int64_t x0, int64_t y0, int64_t x1, int64_t y1, int64_t x2, int64_t y2,
                      bool color) {
    const Cursor step_a = edge_step(x1 - x0, y1 - y0);
    const Cursor step_b = edge_step(x2 - x0, y2 - y0);
    Cursor cursor_a = cursor_of(x0);
    Cursor cursor_b = cursor_a;
    // The cursors are still stepped row by row from the apex, so they round
    // exactly as before; rows are written as clipped spans, and the walk
    // ends at the last writable row since no later row can be seen.
    // The raster is reached through locals: its bytes may alias the members.
    const detail::WritableArea v = c.area();
    uint8_t* const bits = c.buffer;
    const int64_t w = c.width, bytes = c.bytes();
    const int64_t last = std::min(y1, v.y1 - 1);
    int64_t y = y0;
    for (; y < v.y0 && y <= last; ++y) {
        cursor_a += step_a;
        cursor_b += step_b;
    }
    write_cursor_rows(bits, bytes, w, v.x0, v.x1, y, 1, last - y + 1, cursor_a, cursor_b, step_a, step_b, color);
}

// Flat top p0-p1 over the apex p2: rows y2 up to y0 + 1 bottom up (row y0 is
// never drawn), each span from edge p2-p0 toward edge p2-p1.
void fill_top_flat(const detail::Canvas& c, int64_t x0, int64_t y0, int64_t x1, int64_t y1, int64_t x2, int64_t y2,
                   bool color) {
    const Cursor step_a = edge_step(x2 - x0, y2 - y0);
    const Cursor step_b = edge_step(x2 - x1, y2 - y1);
    Cursor cursor_a = cursor_of(x2);
    Cursor cursor_b = cursor_a;
    // Stepped from the apex as before; clipped spans, and the walk ends above
    // the first writable row.
    const detail::WritableArea v = c.area();
    uint8_t* const bits = c.buffer;
    const int64_t w = c.width, bytes = c.bytes();
    const int64_t last = std::max(y0, v.y0 - 1);
    int64_t y = y2;
    for (; y >= v.y1 && y > last; --y) {
        cursor_a += -step_a;
        cursor_b += -step_b;
    }
    // Stepping by -step is exactly subtracting step.
    write_cursor_rows(bits, bytes, w, v.x0, v.x1, y, -1, y - last, cursor_a, cursor_b, -step_a, -step_b, color);
}

}  // namespace

void LowLevelRenderer::fill_bottom_flat_triangle(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                                 bool color) {
    fill_bottom_flat(detail::Canvas(*this), x0, y0, x1, y1, x2, y2, color);
}

void LowLevelRenderer::fill_top_flat_triangle(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                              bool color) {
    fill_top_flat(detail::Canvas(*this), x0, y0, x1, y1, x2, y2, color);
}

// Three strict compare-and-exchange steps sort by row (equal rows never swap),
// then one flat fill or a split at row y1 whose x is truncated toward zero.
// The split row belongs to the upper half.
void LowLevelRenderer::draw_filled_triangle(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                            bool color) {
    if (y0 > y1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    if (y0 > y2) {
        std::swap(x0, x2);
        std::swap(y0, y2);
    }
    if (y1 > y2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const detail::Canvas c(*this);
    if (y1 == y2) {
        fill_bottom_flat(c, x0, y0, x1, y1, x2, y2, color);
    } else if (y0 == y1) {
        fill_top_flat(c, x0, y0, x1, y1, x2, y2, color);
    } else {
        // The split's x, truncated toward zero: rows is at least 0 and
        // all_rows above it, so the quotient has the sign of run, and the
        // product of two sizes below 2^32 fits 64 unsigned bits exactly.
        const int64_t rows = int64_t{y1} - y0, run = int64_t{x2} - x0, all_rows = int64_t{y2} - y0;
        const uint64_t size = static_cast<uint64_t>(run < 0 ? -run : run);
        const auto part = static_cast<int64_t>(static_cast<uint64_t>(rows) * size / static_cast<uint64_t>(all_rows));
        const int64_t x3 = x0 + (run < 0 ? -part : part);
        fill_bottom_flat(c, x0, y0, x1, y1, x3, y1, color);
        fill_top_flat(c, x1, y1, x3, y1, x2, y2, color);
    }
}

// A fan around points[0]: triangles (p0, pi, pi+1) for i = 1 .. n - 2.
void LowLevelRenderer::draw_filled_polygon(VertexList points, bool color) {
    if (points.size() < 3) return;
    const Vertex& p0 = points[0];
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const Vertex& a = points[i];
        const Vertex& b = points[i + 1];
        draw_filled_triangle(p0.first, p0.second, a.first, a.second, b.first, b.second, color);
    }
}

}  // namespace quorrel
