// Decoding one drawing call from fuzzer input.
//
// A call must cost bounded work or the fuzzer stalls, so each argument is
// drawn either from the whole int32 range (it moves the shape or picks a
// case, and costs nothing) or from a small range (the work grows with it):
//
//   set_clip_rect          x, y, w, h: all full range
//   is_point_in_clip_rect  x, y: full range
//   set_pixel              x, y: full range
//   draw_line              the first end anywhere; the second within kReach
//                          of it (the cost is the distance, not the place)
//   draw_rectangle         x, y anywhere; w, h within kReach (lines of |w|, |h|)
//   draw_filled_rectangle  x, y anywhere; w within kFill; h within kFill or
//                          any value <= 0 (no rows)
//   draw_triangle,         every vertex within kReach of one base point that
//   draw_polygon           lies anywhere; 0 to kVertices vertices
//   draw_filled_triangle,  as above within kFill (the cost is the area)
//   draw_filled_polygon
//   fill_bottom_flat_ /    within kFlat of a base point anywhere: with broken
//   fill_top_flat_triangle expectations a cursor drifts a whole edge per row,
//                          so the cost grows as the cube of the extent
//   draw_circle,           centre anywhere; r within kRadius, or any r < 0;
//   draw_corner_arc        quadrant full range
//   draw_filled_circle     centre anywhere; r within kFillRadius, or any r < 0
//   draw_rounded_rectangle x, y, r anywhere (r is clamped to min(w, h) / 2);
//                          w, h within kReach, or any value <= 0 (no side)
//   draw_arc               centre and both angles anywhere; r as draw_circle
//   draw_ellipse           centre anywhere; rx, ry within kRadius
//   draw_filled_ellipse    centre anywhere; rx within kFillRadius; ry within
//                          kFillRadius or any value < 0 (the centre row only)
//   draw_bitmap            x, y anywhere; w, h within kBitmap or any <= 0
//   draw_char_vcol         x, y anywhere; every byte value
//   draw_string            x, y, spacing anywhere; up to kText bytes of any
//                          value, NUL included, with no terminator after them
//   draw_char_scaled       x, y anywhere; scale within kScale or any <= 0
//   draw_string_scaled     x, y, spacing anywhere; scale as draw_char_scaled;
//                          up to kText bytes, NUL-terminated
//   draw_polyline          as draw_polygon
//   draw_filled_rounded_   as draw_rounded_rectangle, w and h within kFill
//     rectangle (shaded too)
//   draw_filled_arc,       centre and angles anywhere; radii as
//   draw_filled_ring,      draw_filled_circle
//   draw_ring_segment, draw_ring (radii as draw_circle), and their shades
//   the thick strokes,     every argument anywhere: their rows are cut to
//   shaded rectangles,     the raster before any work, so a width, radius
//   circles and ellipses   or end point of any size costs the raster's rows
//   draw_thick_polyline    vertices as draw_polygon, width anywhere
//   copy_from              a source raster of up to kBitmap x kBitmap (or a
//                          size <= 0) in a fenced block; every offset and
//                          size anywhere, any mode value
//   scroll_rect            every argument anywhere
//   the rest               no arguments, or a colour or a font; a call added
//                          to tests/support/drawing_calls.h without a case
//                          here takes every number anywhere
#include "tests/fuzz/renderer_calls.h"

#include <algorithm>
#include <new>

#include <quorrel/fonts/fonts.h>

namespace quorrel {

namespace {

constexpr int32_t kReach = 64;
constexpr int32_t kFill = 40;
constexpr int32_t kFlat = 12;
constexpr int32_t kRadius = 64;
constexpr int32_t kFillRadius = 32;
constexpr int32_t kBitmap = 40;
constexpr int32_t kScale = 6;
constexpr int32_t kText = 40;
constexpr int32_t kVertices = 40;

int32_t radius(FuzzInput& in, int32_t reach) {
    return in.byte() % 4 == 0 ? std::min(in.non_positive(), -1) : in.in(0, reach);
}

// Vertices near one base point that may sit anywhere, in a fenced block.
void read_vertices(FuzzInput& in, Call& c, int32_t reach) {
    c.count = static_cast<std::size_t>(in.in(0, kVertices));
    c.block = std::make_unique<GuardedBlock>(c.count * sizeof(Vertex));
    const int32_t bx = in.any(), by = in.any();
    auto* v = reinterpret_cast<Vertex*>(c.block->data());
    for (std::size_t i = 0; i < c.count; ++i) new (&v[i]) Vertex(in.near(bx, reach), in.near(by, reach));
}

void read_triangle(FuzzInput& in, Call& c, int32_t reach) {
    const int32_t bx = in.any(), by = in.any();
    for (int i = 0; i < 6; i += 2) {
        c.a[i] = in.near(bx, reach);
        c.a[i + 1] = in.near(by, reach);
    }
}

// Half of the flat fills meet their expectations (a flat edge below or above
// the apex), half are arbitrary triangles handed to them directly.
void read_flat_triangle(FuzzInput& in, Call& c, bool bottom) {
    read_triangle(in, c, kFlat);
    if (!in.flag()) return;
    if (bottom) {
        c.a[3] = in.near(c.a[1], kFlat);
        c.a[5] = c.a[3];
    } else {
        c.a[3] = c.a[1];
    }
}

void read_bytes(FuzzInput& in, Call& c, bool terminated) {
    c.count = static_cast<std::size_t>(in.in(0, kText));
    c.block = std::make_unique<GuardedBlock>(c.count + (terminated ? 1 : 0));
    uint8_t* bytes = c.block->data();
    for (std::size_t i = 0; i < c.count; ++i) bytes[i] = in.byte();
    if (terminated) bytes[c.count] = 0;
}

int32_t scale(FuzzInput& in) { return in.byte() % 4 == 0 ? in.non_positive() : in.in(1, kScale); }

// A tile of any bits, or one of the presets, in either mode.
Shade read_shade(FuzzInput& in) {
    Shade s = Shade::dither(in.in(-1, 17));
    if (in.flag())
        for (auto& row : s.rows) row = in.byte();
    s.mode = in.flag() ? ShadeMode::transparent : ShadeMode::opaque;
    return s;
}

// A width: mostly a few pixels, sometimes anything.
int32_t stroke_width(FuzzInput& in) { return in.byte() % 4 == 0 ? in.any() : in.in(-2, 12); }

}  // namespace

Call decode_call(FuzzInput& in) {
    Call c;
    c.op = static_cast<Op>(in.byte() % static_cast<uint8_t>(Op::count));
    c.color = in.flag();
    int32_t* a = c.a;
    switch (c.op) {
        case Op::set_font: {
            const auto fonts = builtin_fonts();
            c.font = &fonts[in.byte() % fonts.size()].table;
            break;
        }
        case Op::set_clip_rect:
            for (int i = 0; i < 4; ++i) a[i] = in.any();
            break;
        case Op::is_point_in_clip_rect:
        case Op::set_pixel:
            a[0] = in.any();
            a[1] = in.any();
            break;
        case Op::draw_line:
            a[0] = in.any();
            a[1] = in.any();
            a[2] = in.near(a[0], kReach);
            a[3] = in.near(a[1], kReach);
            break;
        case Op::draw_rectangle:
            a[0] = in.any();
            a[1] = in.any();
            a[2] = in.small(kReach);
            a[3] = in.small(kReach);
            break;
        case Op::draw_filled_rectangle:
            a[0] = in.any();
            a[1] = in.any();
            a[2] = in.small(kFill);
            a[3] = in.size_or_negative(kFill);
            break;
        case Op::draw_triangle:
            read_triangle(in, c, kReach);
            break;
        case Op::draw_filled_triangle:
            read_triangle(in, c, kFill);
            break;
        case Op::draw_polygon:
            read_vertices(in, c, kReach);
            break;
        case Op::draw_filled_polygon:
            read_vertices(in, c, kFill);
            break;
        case Op::fill_bottom_flat_triangle:
            read_flat_triangle(in, c, true);
            break;
        case Op::fill_top_flat_triangle:
            read_flat_triangle(in, c, false);
            break;
        case Op::draw_circle:
        case Op::draw_filled_circle:
        case Op::draw_corner_arc:
        case Op::draw_arc:
            a[0] = in.any();
            a[1] = in.any();
            a[2] = radius(in, c.op == Op::draw_filled_circle ? kFillRadius : kRadius);
            a[3] = in.any();  // quadrant, or the start angle
            a[4] = in.any();  // the end angle
            break;
        case Op::draw_rounded_rectangle:
            a[0] = in.any();
            a[1] = in.any();
            a[2] = in.size_or_negative(kReach);
            a[3] = in.size_or_negative(kReach);
            a[4] = in.any();
            break;
        case Op::draw_ellipse:
            a[0] = in.any();
            a[1] = in.any();
            a[2] = in.small(kRadius);
            a[3] = in.small(kRadius);
            break;
        case Op::draw_filled_ellipse:
            a[0] = in.any();
            a[1] = in.any();
            a[2] = in.small(kFillRadius);
            a[3] = in.byte() % 4 == 0 ? std::min(in.non_positive(), -1) : in.small(kFillRadius);
            break;
        case Op::draw_bitmap: {
            a[0] = in.any();
            a[1] = in.any();
            a[2] = in.byte() % 8 == 0 ? in.non_positive() : in.in(1, kBitmap);
            a[3] = in.byte() % 8 == 0 ? in.non_positive() : in.in(1, kBitmap);
            const std::size_t bits = a[2] > 0 && a[3] > 0 ? std::size_t(a[2]) * std::size_t(a[3]) : 0;
            c.block = std::make_unique<GuardedBlock>((bits + 7) / 8);
            for (std::size_t i = 0; i < c.block->size(); ++i) c.block->data()[i] = in.byte();
            break;
        }
        case Op::draw_char_vcol:
            a[0] = in.any();
            a[1] = in.any();
            a[2] = in.byte();
            break;
        case Op::draw_char_scaled:
            a[0] = in.any();
            a[1] = in.any();
            a[2] = in.byte();
            a[3] = scale(in);
            break;
        case Op::draw_string:
            a[0] = in.any();
            a[1] = in.any();
            a[2] = in.any();
            read_bytes(in, c, false);
            break;
        case Op::draw_string_scaled:
            a[0] = in.any();
            a[1] = in.any();
            a[2] = scale(in);
            a[3] = in.any();
            read_bytes(in, c, true);
            break;
        case Op::draw_polyline:
            read_vertices(in, c, kReach);
            break;
        case Op::shaded_rounded_rectangle:
        case Op::draw_filled_rounded_rectangle:
            a[0] = in.any();
            a[1] = in.any();
            a[2] = in.size_or_negative(kFill);
            a[3] = in.size_or_negative(kFill);
            a[4] = in.any();
            break;
        case Op::draw_ring:
        case Op::draw_filled_ring:
        case Op::draw_ring_segment:
        case Op::draw_filled_arc:
        case Op::shaded_arc:
        case Op::shaded_ring:
        case Op::shaded_ring_segment: {
            const bool pie = c.op == Op::draw_filled_arc || c.op == Op::shaded_arc;
            const int32_t reach = c.op == Op::draw_ring ? kRadius : kFillRadius;
            a[0] = in.any();
            a[1] = in.any();
            a[2] = radius(in, reach);
            a[3] = pie ? in.any() : radius(in, reach);
            a[4] = in.any();
            a[5] = in.any();
            break;
        }
        case Op::draw_thick_line:
        case Op::draw_thick_rectangle:
        case Op::draw_thick_rounded_rectangle:
        case Op::draw_thick_circle:
        case Op::draw_thick_ellipse:
        case Op::draw_thick_arc:
        case Op::shaded_rectangle:
        case Op::shaded_circle:
        case Op::shaded_ellipse:
        case Op::scroll_rect:
            for (int i = 0; i < 6; ++i) a[i] = in.any();
            // The width, where the call has one, is mostly small.
            if (c.op == Op::draw_thick_line || c.op == Op::draw_thick_rectangle || c.op == Op::draw_thick_ellipse)
                a[4] = stroke_width(in);
            if (c.op == Op::draw_thick_circle) a[3] = stroke_width(in);
            if (c.op == Op::draw_thick_rounded_rectangle || c.op == Op::draw_thick_arc) a[5] = stroke_width(in);
            if (c.op == Op::draw_thick_line) a[5] = in.byte() % 3;
            break;
        case Op::draw_thick_polyline:
            read_vertices(in, c, kReach);
            a[0] = stroke_width(in);
            break;
        case Op::copy_from: {
            a[0] = in.byte() % 8 == 0 ? in.non_positive() : in.in(1, kBitmap);
            a[1] = in.byte() % 8 == 0 ? in.non_positive() : in.in(1, kBitmap);
            for (int i = 2; i < 8; ++i) a[i] = in.any();
            a[8] = in.byte() % 4;
            const std::size_t bits = a[0] > 0 && a[1] > 0 ? std::size_t(a[0]) * std::size_t(a[1]) : 0;
            c.block = std::make_unique<GuardedBlock>((bits + 7) / 8);
            for (std::size_t i = 0; i < c.block->size(); ++i) c.block->data()[i] = in.byte();
            break;
        }
        case Op::set_text_color:
        case Op::reset_clip_rect:
        case Op::clear_buffer:
        case Op::invert_buffer:
        case Op::count:
            break;
        default:
            // A call without a case of its own yet: every number anywhere.
            for (int32_t& v : c.a) v = in.any();
            break;
    }
    switch (c.op) {
        case Op::shaded_rectangle:
        case Op::shaded_circle:
        case Op::shaded_ellipse:
        case Op::shaded_rounded_rectangle:
        case Op::shaded_arc:
        case Op::shaded_ring:
        case Op::shaded_ring_segment:
            c.shade = read_shade(in);
            break;
        default:
            break;
    }
    return c;
}

Writes writes_of(Op op) {
    switch (op) {
#define QUORREL_WRITES(op, method, result, parameters, arguments, writes, shown) \
    case Op::op:                                                                 \
        return Writes::writes;
        QUORREL_DRAWING_CALLS(QUORREL_WRITES)
#undef QUORREL_WRITES
        case Op::count:
            break;
    }
    return Writes::nothing;
}

const char* name_of(Op op) {
    static constexpr const char* kNames[] = {
#define QUORREL_NAME(op, method, result, parameters, arguments, writes, shown) #method,
        QUORREL_DRAWING_CALLS(QUORREL_NAME)
#undef QUORREL_NAME
    };
    static_assert(std::size(kNames) == static_cast<std::size_t>(Op::count));
    return kNames[static_cast<std::size_t>(op)];
}

namespace {

void print_ints(std::FILE* out, const int32_t* a, int n) {
    for (int i = 0; i < n; ++i) std::fprintf(out, "%s%d", i ? ", " : "", a[i]);
}

void print_bytes(std::FILE* out, std::string_view bytes) {
    std::fprintf(out, "\"");
    for (const char b : bytes) std::fprintf(out, "\\x%02x", static_cast<uint8_t>(b));
    std::fprintf(out, "\"");
}

// How many of a[] each call passes before its colour or shade.
int plain_arguments(Op op) {
    switch (op) {
#define QUORREL_SHOWN(op, method, result, parameters, arguments, writes, shown) \
    case Op::op:                                                                \
        return shown;
        QUORREL_DRAWING_CALLS(QUORREL_SHOWN)
#undef QUORREL_SHOWN
        case Op::count:
            break;
    }
    return 0;
}

}  // namespace

// The call as C++ source, ready to paste into a regression test.
void describe(const Call& c, std::FILE* out) {
    std::fprintf(out, "%s(", name_of(c.op));
    const char* colour = c.color ? "true" : "false";
    switch (c.op) {
        case Op::set_font:
            for (const auto& f : builtin_fonts())
                if (&f.table == c.font) std::fprintf(out, "font_%.*s", int(f.name.size()), f.name.data());
            break;
        case Op::set_text_color:
            std::fprintf(out, "%s", colour);
            break;
        case Op::draw_polygon:
        case Op::draw_filled_polygon:
            std::fprintf(out, "std::vector<Vertex>{");
            for (std::size_t i = 0; i < c.count; ++i)
                std::fprintf(out, "%s{%d, %d}", i ? ", " : "", c.points()[i].first, c.points()[i].second);
            std::fprintf(out, "}, %s", colour);
            break;
        case Op::draw_thick_line:
            print_ints(out, c.a, 5);
            std::fprintf(out, ", StrokeCap(%d), %s", c.a[5], colour);
            break;
        case Op::draw_polyline:
        case Op::draw_thick_polyline:
            std::fprintf(out, "std::vector<Vertex>{");
            for (std::size_t i = 0; i < c.count; ++i)
                std::fprintf(out, "%s{%d, %d}", i ? ", " : "", c.points()[i].first, c.points()[i].second);
            if (c.op == Op::draw_thick_polyline)
                std::fprintf(out, "}, %d, %s", c.a[0], colour);
            else
                std::fprintf(out, "}, %s", colour);
            break;
        case Op::copy_from:
            std::fprintf(out, "source{");
            for (std::size_t i = 0; i < c.block->size(); ++i)
                std::fprintf(out, "%s0x%02x", i ? ", " : "", c.block->data()[i]);
            std::fprintf(out, "}, ");
            print_ints(out, c.a, 8);
            std::fprintf(out, ", CopyMode(%d)", c.a[8]);
            break;
        case Op::draw_bitmap:
            std::fprintf(out, "bitmap{");
            for (std::size_t i = 0; i < c.block->size(); ++i)
                std::fprintf(out, "%s0x%02x", i ? ", " : "", c.block->data()[i]);
            std::fprintf(out, "}, ");
            print_ints(out, c.a, 4);
            std::fprintf(out, ", %s", colour);
            break;
        case Op::draw_string:
            print_ints(out, c.a, 2);
            std::fprintf(out, ", std::string_view(");
            print_bytes(out, c.text());
            std::fprintf(out, ", %zu), %d", c.count, c.a[2]);
            break;
        case Op::draw_string_scaled:
            print_ints(out, c.a, 2);
            std::fprintf(out, ", ");
            print_bytes(out, c.text());
            std::fprintf(out, ", %d, %d", c.a[2], c.a[3]);
            break;
        default: {
            const int n = plain_arguments(c.op);
            print_ints(out, c.a, n);
            if (writes_of(c.op) == Writes::shape_color || c.op == Op::scroll_rect)
                std::fprintf(out, "%s%s", n ? ", " : "", colour);
            if (c.op >= Op::shaded_rectangle && c.op <= Op::shaded_ring_segment) {
                std::fprintf(out, ", Shade{{");
                for (std::size_t i = 0; i < 8; ++i) std::fprintf(out, "%s0x%02x", i ? ", " : "", c.shade.rows[i]);
                std::fprintf(out, "}, ShadeMode(%d)}", static_cast<int>(c.shade.mode));
            }
            break;
        }
    }
    std::fprintf(out, ")\n");
}

}  // namespace quorrel
