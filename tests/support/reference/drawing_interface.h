// The drawing interface as a concept, so that the reference renderer is
// proven to offer every shape and raster method of LowLevelRenderer with the
// same signature. The bitmap-font text calls are left out: the reference has
// no second road for them (they draw through draw_bitmap, which it has).
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include <quorrel/renderer/low_level_renderer.h>

namespace quorrel {

// Each member is named by its exact type, so a changed parameter or result
// type fails as surely as a missing method.
template <class R>
concept DrawingInterface = requires {
    requires std::constructible_from<R, uint8_t*, int32_t, int32_t>;
    {static_cast<void (R::*)(const ColumnFont&)>(&R::set_font)};
    {static_cast<void (R::*)(bool)>(&R::set_text_color)};
    {static_cast<void (R::*)(int32_t, int32_t, int32_t, int32_t)>(&R::set_clip_rect)};
    {static_cast<void (R::*)()>(&R::reset_clip_rect)};
    {static_cast<bool (R::*)() const>(&R::is_clipping_enabled)};
    {static_cast<bool (R::*)(int32_t, int32_t) const>(&R::is_point_in_clip_rect)};
    {static_cast<int32_t (R::*)() const>(&R::get_width)};
    {static_cast<int32_t (R::*)() const>(&R::get_height)};
    {static_cast<const uint8_t* (R::*)() const>(&R::get_buffer)};
    {static_cast<const ColumnFont& (R::*)() const>(&R::get_font)};
    {static_cast<bool (R::*)() const>(&R::get_text_color)};
    {static_cast<ClipRect (R::*)() const>(&R::get_clip_rect)};
    {static_cast<void (R::*)()>(&R::clear_buffer)};
    {static_cast<void (R::*)()>(&R::invert_buffer)};
    {static_cast<void (R::*)(int32_t, int32_t, bool)>(&R::set_pixel)};
    {static_cast<bool (R::*)(int32_t, int32_t) const>(&R::get_pixel)};
    {static_cast<void (R::*)(int32_t, int32_t, int32_t, int32_t, bool)>(&R::draw_line)};
    {static_cast<void (R::*)(int32_t, int32_t, int32_t, int32_t, bool)>(&R::draw_rectangle)};
    {static_cast<void (R::*)(int32_t, int32_t, int32_t, int32_t, bool)>(&R::draw_filled_rectangle)};
    {static_cast<void (R::*)(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, bool)>(&R::draw_triangle)};
    {static_cast<void (R::*)(VertexList, bool)>(&R::draw_polygon)};
    {static_cast<void (R::*)(std::initializer_list<Vertex>, bool)>(&R::draw_polygon)};
    {static_cast<void (R::*)(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, bool)>(&R::draw_filled_triangle)};
    {static_cast<void (R::*)(VertexList, bool)>(&R::draw_filled_polygon)};
    {static_cast<void (R::*)(std::initializer_list<Vertex>, bool)>(&R::draw_filled_polygon)};
    {static_cast<void (R::*)(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, bool)>(
        &R::fill_bottom_flat_triangle)};
    {static_cast<void (R::*)(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, bool)>(&R::fill_top_flat_triangle)};
    {static_cast<void (R::*)(int32_t, int32_t, int32_t, bool)>(&R::draw_circle)};
    {static_cast<void (R::*)(int32_t, int32_t, int32_t, bool)>(&R::draw_filled_circle)};
    {static_cast<void (R::*)(int32_t, int32_t, int32_t, int32_t, bool)>(&R::draw_corner_arc)};
    {static_cast<void (R::*)(int32_t, int32_t, int32_t, int32_t, int32_t, bool)>(&R::draw_rounded_rectangle)};
    {static_cast<void (R::*)(int32_t, int32_t, int32_t, int32_t, int32_t, bool)>(&R::draw_arc)};
    {static_cast<void (R::*)(int32_t, int32_t, int32_t, int32_t, bool)>(&R::draw_ellipse)};
    {static_cast<void (R::*)(int32_t, int32_t, int32_t, int32_t, bool)>(&R::draw_filled_ellipse)};
    {static_cast<void (R::*)(const uint8_t*, int32_t, int32_t, int32_t, int32_t, bool)>(&R::draw_bitmap)};
    {static_cast<void (R::*)(int32_t, int32_t, char)>(&R::draw_char_vcol)};
    {static_cast<void (R::*)(int32_t, int32_t, std::string_view, int32_t)>(&R::draw_string)};
    {static_cast<void (R::*)(int32_t, int32_t, char, int32_t)>(&R::draw_char_scaled)};
    {static_cast<void (R::*)(int32_t, int32_t, const char*, int32_t, int32_t)>(&R::draw_string_scaled)};
    // Polylines, sectors, rings, thick strokes, shades and raster operations.
    {static_cast<void (R::*)(VertexList, bool)>(&R::draw_polyline)};
    {static_cast<void (R::*)(std::initializer_list<Vertex>, bool)>(&R::draw_polyline)};
    {static_cast<void (R::*)(int32_t, int32_t, int32_t, int32_t, int32_t, bool)>(&R::draw_filled_rounded_rectangle)};
    {static_cast<void (R::*)(int32_t, int32_t, int32_t, int32_t, int32_t, bool)>(&R::draw_filled_arc)};
    {static_cast<void (R::*)(int32_t, int32_t, int32_t, int32_t, bool)>(&R::draw_filled_ring)};
    {static_cast<void (R::*)(int32_t, int32_t, int32_t, int32_t, bool)>(&R::draw_ring)};
    {static_cast<void (R::*)(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, bool)>(&R::draw_ring_segment)};
    {static_cast<void (R::*)(int32_t, int32_t, int32_t, int32_t, int32_t, LowLevelRenderer::StrokeCap, bool)>(
        &R::draw_thick_line)};
    {static_cast<void (R::*)(VertexList, int32_t, bool)>(&R::draw_thick_polyline)};
    {static_cast<void (R::*)(int32_t, int32_t, int32_t, int32_t, int32_t, bool)>(&R::draw_thick_rectangle)};
    {static_cast<void (R::*)(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, bool)>(
        &R::draw_thick_rounded_rectangle)};
    {static_cast<void (R::*)(int32_t, int32_t, int32_t, int32_t, bool)>(&R::draw_thick_circle)};
    {static_cast<void (R::*)(int32_t, int32_t, int32_t, int32_t, int32_t, bool)>(&R::draw_thick_ellipse)};
    {static_cast<void (R::*)(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, bool)>(&R::draw_thick_arc)};
    {static_cast<void (R::*)(int32_t, int32_t, int32_t, int32_t, const Shade&)>(&R::draw_filled_rectangle)};
    {static_cast<void (R::*)(int32_t, int32_t, int32_t, const Shade&)>(&R::draw_filled_circle)};
    {static_cast<void (R::*)(int32_t, int32_t, int32_t, int32_t, const Shade&)>(&R::draw_filled_ellipse)};
    {static_cast<void (R::*)(int32_t, int32_t, int32_t, int32_t, int32_t, const Shade&)>(
        &R::draw_filled_rounded_rectangle)};
    {static_cast<void (R::*)(int32_t, int32_t, int32_t, int32_t, int32_t, const Shade&)>(&R::draw_filled_arc)};
    {static_cast<void (R::*)(int32_t, int32_t, int32_t, int32_t, const Shade&)>(&R::draw_filled_ring)};
    {static_cast<void (R::*)(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, const Shade&)>(
        &R::draw_ring_segment)};
    {static_cast<void (R::*)(const uint8_t*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                             LowLevelRenderer::CopyMode)>(&R::copy_from)};
    {static_cast<void (R::*)(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, bool)>(&R::scroll_rect)};
};

}  // namespace quorrel
