// One call of the drawing interface, decoded from fuzzer input, and the way
// to make it on any renderer with LowLevelRenderer's interface (the product
// and the reference take exactly the same calls).
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>

#include <quorrel/renderer/low_level_renderer.h>
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/guarded_block.h"
#include "tests/support/drawing_calls.h"

namespace quorrel {

// The drawing calls of tests/support/drawing_calls.h, in its order.
enum class Op : uint8_t {
#define QUORREL_OP(op, method, result, parameters, arguments, writes, shown) op,
    QUORREL_DRAWING_CALLS(QUORREL_OP)
#undef QUORREL_OP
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

// The call's result as a bool: false for the calls that return nothing.
template <class Make>
bool result_of(Make&& make) {
    if constexpr (std::is_void_v<decltype(make())>) {
        make();
        return false;
    } else {
        return make();
    }
}

// Makes the call; the result of is_point_in_clip_rect, false for the rest.
template <class Renderer>
bool apply(Renderer& r, const Call& c) {
    [[maybe_unused]] const int32_t* a = c.a;
    switch (c.op) {
#define QUORREL_APPLY(op, method, result, parameters, arguments, writes, shown) \
    case Op::op:                                                                \
        return result_of([&] { return r.method arguments; });
        QUORREL_DRAWING_CALLS(QUORREL_APPLY)
#undef QUORREL_APPLY
        case Op::count:
            break;
    }
    return false;
}

}  // namespace quorrel
