// Test support: the one list of LowLevelRenderer's drawing calls. From it come
// the reference's interface concept (reference/drawing_interface.h), the
// fuzzer's operations, their names and how each is made (tests/fuzz/
// renderer_calls.*), and the differential test that makes every call on both
// renderers (tests/differential/test_every_call_matches_reference.cpp). A new
// call is one entry here, plus its implementation, its reference and its
// tests. The order is the fuzzer's: an operation is picked by its index, so
// entries are added at the end.
//
// X(op, method, result, parameters, arguments, writes, shown):
//   op          the operation's name (overloads get names of their own)
//   method      the member function called
//   result, parameters
//               its type, as result (R::*) parameters
//   arguments   the call's arguments from a decoded fuzz::Call `c` (its
//               numbers are `a`)
//   writes      what it may change (a Writes value): nothing, whole_raster,
//               shape_color, text_color, any_in_clip
//   shown       how many numbers of `a` lead its arguments when printed
//               (before the colour or shade; the calls with lists, bytes or
//               enum values are printed by hand)
#pragma once

// clang-format off
#define QUORREL_DRAWING_CALLS(X) \
    X(set_font, set_font, void, (const ColumnFont&), (*c.font), nothing, 0) \
    X(set_text_color, set_text_color, void, (bool), (c.color), nothing, 0) \
    X(set_clip_rect, set_clip_rect, void, (int32_t, int32_t, int32_t, int32_t), (a[0], a[1], a[2], a[3]), nothing, 4) \
    X(reset_clip_rect, reset_clip_rect, void, (), (), nothing, 0) \
    X(is_point_in_clip_rect, is_point_in_clip_rect, bool, (int32_t, int32_t) const, (a[0], a[1]), nothing, 2) \
    X(clear_buffer, clear_buffer, void, (), (), whole_raster, 0) \
    X(invert_buffer, invert_buffer, void, (), (), whole_raster, 0) \
    X(set_pixel, set_pixel, void, (int32_t, int32_t, bool), (a[0], a[1], c.color), shape_color, 2) \
    X(draw_line, draw_line, void, (int32_t, int32_t, int32_t, int32_t, bool), \
      (a[0], a[1], a[2], a[3], c.color), shape_color, 4) \
    X(draw_rectangle, draw_rectangle, void, (int32_t, int32_t, int32_t, int32_t, bool), \
      (a[0], a[1], a[2], a[3], c.color), shape_color, 4) \
    X(draw_filled_rectangle, draw_filled_rectangle, void, (int32_t, int32_t, int32_t, int32_t, bool), \
      (a[0], a[1], a[2], a[3], c.color), shape_color, 4) \
    X(draw_triangle, draw_triangle, void, (int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, bool), \
      (a[0], a[1], a[2], a[3], a[4], a[5], c.color), shape_color, 6) \
    X(draw_polygon, draw_polygon, void, (VertexList, bool), (c.points(), c.color), shape_color, 0) \
    X(draw_filled_triangle, draw_filled_triangle, void, (int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, bool), \
      (a[0], a[1], a[2], a[3], a[4], a[5], c.color), shape_color, 6) \
    X(draw_filled_polygon, draw_filled_polygon, void, (VertexList, bool), (c.points(), c.color), shape_color, 0) \
    X(fill_bottom_flat_triangle, fill_bottom_flat_triangle, void, \
      (int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, bool), (a[0], a[1], a[2], a[3], a[4], a[5], c.color), \
      shape_color, 6) \
    X(fill_top_flat_triangle, fill_top_flat_triangle, void, \
      (int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, bool), (a[0], a[1], a[2], a[3], a[4], a[5], c.color), \
      shape_color, 6) \
    X(draw_circle, draw_circle, void, (int32_t, int32_t, int32_t, bool), (a[0], a[1], a[2], c.color), shape_color, 3) \
    X(draw_filled_circle, draw_filled_circle, void, (int32_t, int32_t, int32_t, bool), (a[0], a[1], a[2], c.color), \
      shape_color, 3) \
    X(draw_corner_arc, draw_corner_arc, void, (int32_t, int32_t, int32_t, int32_t, bool), \
      (a[0], a[1], a[2], a[3], c.color), shape_color, 4) \
    X(draw_rounded_rectangle, draw_rounded_rectangle, void, (int32_t, int32_t, int32_t, int32_t, int32_t, bool), \
      (a[0], a[1], a[2], a[3], a[4], c.color), shape_color, 5) \
    X(draw_arc, draw_arc, void, (int32_t, int32_t, int32_t, int32_t, int32_t, bool), \
      (a[0], a[1], a[2], a[3], a[4], c.color), shape_color, 5) \
    X(draw_ellipse, draw_ellipse, void, (int32_t, int32_t, int32_t, int32_t, bool), \
      (a[0], a[1], a[2], a[3], c.color), shape_color, 4) \
    X(draw_filled_ellipse, draw_filled_ellipse, void, (int32_t, int32_t, int32_t, int32_t, bool), \
      (a[0], a[1], a[2], a[3], c.color), shape_color, 4) \
    X(draw_bitmap, draw_bitmap, void, (const uint8_t*, int32_t, int32_t, int32_t, int32_t, bool), \
      (c.bitmap(), a[0], a[1], a[2], a[3], c.color), text_color, 4) \
    X(draw_char_vcol, draw_char_vcol, void, (int32_t, int32_t, char), (a[0], a[1], static_cast<char>(a[2])), \
      text_color, 3) \
    X(draw_string, draw_string, void, (int32_t, int32_t, std::string_view, int32_t), (a[0], a[1], c.text(), a[2]), \
      text_color, 2) \
    X(draw_char_scaled, draw_char_scaled, void, (int32_t, int32_t, char, int32_t), \
      (a[0], a[1], static_cast<char>(a[2]), a[3]), text_color, 4) \
    X(draw_string_scaled, draw_string_scaled, void, (int32_t, int32_t, const char*, int32_t, int32_t), \
      (a[0], a[1], c.c_text(), a[2], a[3]), text_color, 2) \
    X(draw_polyline, draw_polyline, void, (VertexList, bool), (c.points(), c.color), shape_color, 0) \
    X(draw_filled_rounded_rectangle, draw_filled_rounded_rectangle, void, \
      (int32_t, int32_t, int32_t, int32_t, int32_t, bool), (a[0], a[1], a[2], a[3], a[4], c.color), shape_color, 5) \
    X(draw_filled_arc, draw_filled_arc, void, (int32_t, int32_t, int32_t, int32_t, int32_t, bool), \
      (a[0], a[1], a[2], a[3], a[4], c.color), shape_color, 5) \
    X(draw_filled_ring, draw_filled_ring, void, (int32_t, int32_t, int32_t, int32_t, bool), \
      (a[0], a[1], a[2], a[3], c.color), shape_color, 4) \
    X(draw_ring, draw_ring, void, (int32_t, int32_t, int32_t, int32_t, bool), (a[0], a[1], a[2], a[3], c.color), \
      shape_color, 4) \
    X(draw_ring_segment, draw_ring_segment, void, (int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, bool), \
      (a[0], a[1], a[2], a[3], a[4], a[5], c.color), shape_color, 6) \
    X(draw_thick_line, draw_thick_line, void, \
      (int32_t, int32_t, int32_t, int32_t, int32_t, LowLevelRenderer::StrokeCap, bool), \
      (a[0], a[1], a[2], a[3], a[4], static_cast<LowLevelRenderer::StrokeCap>(a[5]), c.color), shape_color, 5) \
    X(draw_thick_polyline, draw_thick_polyline, void, (VertexList, int32_t, bool), (c.points(), a[0], c.color), \
      shape_color, 0) \
    X(draw_thick_rectangle, draw_thick_rectangle, void, (int32_t, int32_t, int32_t, int32_t, int32_t, bool), \
      (a[0], a[1], a[2], a[3], a[4], c.color), shape_color, 5) \
    X(draw_thick_rounded_rectangle, draw_thick_rounded_rectangle, void, \
      (int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, bool), (a[0], a[1], a[2], a[3], a[4], a[5], c.color), \
      shape_color, 6) \
    X(draw_thick_circle, draw_thick_circle, void, (int32_t, int32_t, int32_t, int32_t, bool), \
      (a[0], a[1], a[2], a[3], c.color), shape_color, 4) \
    X(draw_thick_ellipse, draw_thick_ellipse, void, (int32_t, int32_t, int32_t, int32_t, int32_t, bool), \
      (a[0], a[1], a[2], a[3], a[4], c.color), shape_color, 5) \
    X(draw_thick_arc, draw_thick_arc, void, (int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, bool), \
      (a[0], a[1], a[2], a[3], a[4], a[5], c.color), shape_color, 6) \
    X(shaded_rectangle, draw_filled_rectangle, void, (int32_t, int32_t, int32_t, int32_t, const Shade&), \
      (a[0], a[1], a[2], a[3], c.shade), any_in_clip, 4) \
    X(shaded_circle, draw_filled_circle, void, (int32_t, int32_t, int32_t, const Shade&), (a[0], a[1], a[2], c.shade), \
      any_in_clip, 3) \
    X(shaded_ellipse, draw_filled_ellipse, void, (int32_t, int32_t, int32_t, int32_t, const Shade&), \
      (a[0], a[1], a[2], a[3], c.shade), any_in_clip, 4) \
    X(shaded_rounded_rectangle, draw_filled_rounded_rectangle, void, \
      (int32_t, int32_t, int32_t, int32_t, int32_t, const Shade&), (a[0], a[1], a[2], a[3], a[4], c.shade), \
      any_in_clip, 5) \
    X(shaded_arc, draw_filled_arc, void, (int32_t, int32_t, int32_t, int32_t, int32_t, const Shade&), \
      (a[0], a[1], a[2], a[3], a[4], c.shade), any_in_clip, 5) \
    X(shaded_ring, draw_filled_ring, void, (int32_t, int32_t, int32_t, int32_t, const Shade&), \
      (a[0], a[1], a[2], a[3], c.shade), any_in_clip, 4) \
    X(shaded_ring_segment, draw_ring_segment, void, \
      (int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, const Shade&), \
      (a[0], a[1], a[2], a[3], a[4], a[5], c.shade), any_in_clip, 6) \
    X(copy_from, copy_from, void, \
      (const uint8_t*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, \
       LowLevelRenderer::CopyMode), \
      (c.bitmap(), a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], static_cast<LowLevelRenderer::CopyMode>(a[8])), \
      any_in_clip, 8) \
    X(scroll_rect, scroll_rect, void, (int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, bool), \
      (a[0], a[1], a[2], a[3], a[4], a[5], c.color), any_in_clip, 6)
// clang-format on
