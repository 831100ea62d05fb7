// One call of the drawing interface, decoded from fuzzer input, and the way
// to make it on any renderer with LowLevelRenderer's interface (the product
// and the reference take exactly the same calls).
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string_view>

#include <quorrel/renderer/low_level_renderer.h>
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/guarded_block.h"

namespace quorrel {

enum class Op : uint8_t {
    set_font,
    set_text_color,
    set_clip_rect,
    reset_clip_rect,
    is_point_in_clip_rect,
    clear_buffer,
    invert_buffer,
    set_pixel,
    draw_line,
    draw_rectangle,
    draw_filled_rectangle,
    draw_triangle,
    draw_polygon,
    draw_filled_triangle,
    draw_filled_polygon,
    fill_bottom_flat_triangle,
    fill_top_flat_triangle,
    draw_circle,
    draw_filled_circle,
    draw_corner_arc,
    draw_rounded_rectangle,
    draw_arc,
    draw_ellipse,
    draw_filled_ellipse,
    draw_bitmap,
    draw_char_vcol,
    draw_string,
    draw_char_scaled,
    draw_string_scaled,
    // Polylines, sectors, rings, thick strokes, shades and raster operations.
    draw_polyline,
    draw_filled_rounded_rectangle,
    draw_filled_arc,
    draw_filled_ring,
    draw_ring,
    draw_ring_segment,
    draw_thick_line,
    draw_thick_polyline,
    draw_thick_rectangle,
    draw_thick_rounded_rectangle,
    draw_thick_circle,
    draw_thick_ellipse,
    draw_thick_arc,
    shaded_rectangle,
    shaded_circle,
    shaded_ellipse,
    shaded_rounded_rectangle,
    shaded_arc,
    shaded_ring,
    shaded_ring_segment,
    copy_from,
    scroll_rect,
    count
};

// What a call may do to the raster, which decides how it is checked.
// any_in_clip: pixels inside the clip may change either way (shades, copies).
enum class Writes { nothing, whole_raster, shape_color, text_color, any_in_clip };

struct Call {
    Op op = Op::reset_clip_rect;
    int32_t a[10] = {};
    bool color = false;
    Shade shade{};
    const ColumnFont* font = nullptr;
    // The bitmap, the text bytes or the vertices, in a fenced block of
    // exactly their own size so that reading past them is caught.
    std::unique_ptr<GuardedBlock> block;
    std::size_t count = 0;  // vertices, or text bytes before the terminator

    VertexList points() const { return {count ? reinterpret_cast<const Vertex*>(block->data()) : nullptr, count}; }
    std::string_view text() const { return {reinterpret_cast<const char*>(block->data()), count}; }
    const char* c_text() const { return reinterpret_cast<const char*>(block->data()); }
    const uint8_t* bitmap() const { return block->data(); }
};

Call decode_call(FuzzInput& in);
Writes writes_of(Op op);
const char* name_of(Op op);
void describe(const Call& call, std::FILE* out);

// Makes the call; the result of is_point_in_clip_rect, false for the rest.
template <class Renderer>
bool apply(Renderer& r, const Call& c) {
    const int32_t* a = c.a;
    switch (c.op) {
        case Op::set_font:
            r.set_font(*c.font);
            break;
        case Op::set_text_color:
            r.set_text_color(c.color);
            break;
        case Op::set_clip_rect:
            r.set_clip_rect(a[0], a[1], a[2], a[3]);
            break;
        case Op::reset_clip_rect:
            r.reset_clip_rect();
            break;
        case Op::is_point_in_clip_rect:
            return r.is_point_in_clip_rect(a[0], a[1]);
        case Op::clear_buffer:
            r.clear_buffer();
            break;
        case Op::invert_buffer:
            r.invert_buffer();
            break;
        case Op::set_pixel:
            r.set_pixel(a[0], a[1], c.color);
            break;
        case Op::draw_line:
            r.draw_line(a[0], a[1], a[2], a[3], c.color);
            break;
        case Op::draw_rectangle:
            r.draw_rectangle(a[0], a[1], a[2], a[3], c.color);
            break;
        case Op::draw_filled_rectangle:
            r.draw_filled_rectangle(a[0], a[1], a[2], a[3], c.color);
            break;
        case Op::draw_triangle:
            r.draw_triangle(a[0], a[1], a[2], a[3], a[4], a[5], c.color);
            break;
        case Op::draw_polygon:
            r.draw_polygon(c.points(), c.color);
            break;
        case Op::draw_filled_triangle:
            r.draw_filled_triangle(a[0], a[1], a[2], a[3], a[4], a[5], c.color);
            break;
        case Op::draw_filled_polygon:
            r.draw_filled_polygon(c.points(), c.color);
            break;
        case Op::fill_bottom_flat_triangle:
            r.fill_bottom_flat_triangle(a[0], a[1], a[2], a[3], a[4], a[5], c.color);
            break;
        case Op::fill_top_flat_triangle:
            r.fill_top_flat_triangle(a[0], a[1], a[2], a[3], a[4], a[5], c.color);
            break;
        case Op::draw_circle:
            r.draw_circle(a[0], a[1], a[2], c.color);
            break;
        case Op::draw_filled_circle:
            r.draw_filled_circle(a[0], a[1], a[2], c.color);
            break;
        case Op::draw_corner_arc:
            r.draw_corner_arc(a[0], a[1], a[2], a[3], c.color);
            break;
        case Op::draw_rounded_rectangle:
            r.draw_rounded_rectangle(a[0], a[1], a[2], a[3], a[4], c.color);
            break;
        case Op::draw_arc:
            r.draw_arc(a[0], a[1], a[2], a[3], a[4], c.color);
            break;
        case Op::draw_ellipse:
            r.draw_ellipse(a[0], a[1], a[2], a[3], c.color);
            break;
        case Op::draw_filled_ellipse:
            r.draw_filled_ellipse(a[0], a[1], a[2], a[3], c.color);
            break;
        case Op::draw_bitmap:
            r.draw_bitmap(c.bitmap(), a[0], a[1], a[2], a[3], c.color);
            break;
        case Op::draw_char_vcol:
            r.draw_char_vcol(a[0], a[1], static_cast<char>(a[2]));
            break;
        case Op::draw_string:
            r.draw_string(a[0], a[1], c.text(), a[2]);
            break;
        case Op::draw_char_scaled:
            r.draw_char_scaled(a[0], a[1], static_cast<char>(a[2]), a[3]);
            break;
        case Op::draw_string_scaled:
            r.draw_string_scaled(a[0], a[1], c.c_text(), a[2], a[3]);
            break;
        case Op::draw_polyline:
            r.draw_polyline(c.points(), c.color);
            break;
        case Op::draw_filled_rounded_rectangle:
            r.draw_filled_rounded_rectangle(a[0], a[1], a[2], a[3], a[4], c.color);
            break;
        case Op::draw_filled_arc:
            r.draw_filled_arc(a[0], a[1], a[2], a[3], a[4], c.color);
            break;
        case Op::draw_filled_ring:
            r.draw_filled_ring(a[0], a[1], a[2], a[3], c.color);
            break;
        case Op::draw_ring:
            r.draw_ring(a[0], a[1], a[2], a[3], c.color);
            break;
        case Op::draw_ring_segment:
            r.draw_ring_segment(a[0], a[1], a[2], a[3], a[4], a[5], c.color);
            break;
        case Op::draw_thick_line:
            r.draw_thick_line(a[0], a[1], a[2], a[3], a[4], static_cast<typename Renderer::StrokeCap>(a[5]), c.color);
            break;
        case Op::draw_thick_polyline:
            r.draw_thick_polyline(c.points(), a[0], c.color);
            break;
        case Op::draw_thick_rectangle:
            r.draw_thick_rectangle(a[0], a[1], a[2], a[3], a[4], c.color);
            break;
        case Op::draw_thick_rounded_rectangle:
            r.draw_thick_rounded_rectangle(a[0], a[1], a[2], a[3], a[4], a[5], c.color);
            break;
        case Op::draw_thick_circle:
            r.draw_thick_circle(a[0], a[1], a[2], a[3], c.color);
            break;
        case Op::draw_thick_ellipse:
            r.draw_thick_ellipse(a[0], a[1], a[2], a[3], a[4], c.color);
            break;
        case Op::draw_thick_arc:
            r.draw_thick_arc(a[0], a[1], a[2], a[3], a[4], a[5], c.color);
            break;
        case Op::shaded_rectangle:
            r.draw_filled_rectangle(a[0], a[1], a[2], a[3], c.shade);
            break;
        case Op::shaded_circle:
            r.draw_filled_circle(a[0], a[1], a[2], c.shade);
            break;
        case Op::shaded_ellipse:
            r.draw_filled_ellipse(a[0], a[1], a[2], a[3], c.shade);
            break;
        case Op::shaded_rounded_rectangle:
            r.draw_filled_rounded_rectangle(a[0], a[1], a[2], a[3], a[4], c.shade);
            break;
        case Op::shaded_arc:
            r.draw_filled_arc(a[0], a[1], a[2], a[3], a[4], c.shade);
            break;
        case Op::shaded_ring:
            r.draw_filled_ring(a[0], a[1], a[2], a[3], c.shade);
            break;
        case Op::shaded_ring_segment:
            r.draw_ring_segment(a[0], a[1], a[2], a[3], a[4], a[5], c.shade);
            break;
        case Op::copy_from:
            r.copy_from(c.bitmap(), a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7],
                        static_cast<typename Renderer::CopyMode>(a[8]));
            break;
        case Op::scroll_rect:
            r.scroll_rect(a[0], a[1], a[2], a[3], a[4], a[5], c.color);
            break;
        case Op::count:
            break;
    }
    return false;
}

}  // namespace quorrel
