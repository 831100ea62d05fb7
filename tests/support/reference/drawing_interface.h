// The drawing interface as a concept, so that the reference renderer is
// proven to offer every shape and raster method of LowLevelRenderer with the
// same signature: the state and the initializer_list forms here, the drawing
// calls from their one list (tests/support/drawing_calls.h). The bitmap-font text calls are left out: the reference has
// no second road for them (they draw through draw_bitmap, which it has).
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include <quorrel/renderer/low_level_renderer.h>
#include "tests/support/drawing_calls.h"

namespace quorrel {

// Each member is named by its exact type, so a changed parameter or result
// type fails as surely as a missing method.
#define QUORREL_MEMBER_OF(op, method, result, parameters, arguments, writes, shown) \
    {static_cast<result(R::*) parameters>(&R::method)};

template <class R>
concept DrawingInterface = requires {
    requires std::constructible_from<R, uint8_t*, int32_t, int32_t>;
    {static_cast<bool (R::*)() const>(&R::is_clipping_enabled)};
    {static_cast<int32_t (R::*)() const>(&R::get_width)};
    {static_cast<int32_t (R::*)() const>(&R::get_height)};
    {static_cast<const uint8_t* (R::*)() const>(&R::get_buffer)};
    {static_cast<const ColumnFont& (R::*)() const>(&R::get_font)};
    {static_cast<bool (R::*)() const>(&R::get_text_color)};
    {static_cast<ClipRect (R::*)() const>(&R::get_clip_rect)};
    {static_cast<bool (R::*)(int32_t, int32_t) const>(&R::get_pixel)};
    // The initializer_list forms of the calls that take a vertex list.
    {static_cast<void (R::*)(std::initializer_list<Vertex>, bool)>(&R::draw_polygon)};
    {static_cast<void (R::*)(std::initializer_list<Vertex>, bool)>(&R::draw_filled_polygon)};
    {static_cast<void (R::*)(std::initializer_list<Vertex>, bool)>(&R::draw_polyline)};
    // Every drawing call of the list.
    QUORREL_DRAWING_CALLS(QUORREL_MEMBER_OF)
};

}  // namespace quorrel
