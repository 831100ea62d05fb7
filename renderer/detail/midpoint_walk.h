// Internal: the midpoint circle walk shared by circles, corner arcs and arcs.
#pragma once

#include <cstdint>

#include "renderer/detail/portable.h"

namespace quorrel {

namespace detail {

// Walks the eighth from (r, 0) toward the diagonal, always y <= x, calling
// emit(x, y) once per step; r < 0 ends before the first step. 64-bit state
// keeps every radius exact.
//
// The plain form of the walk tests d twice per step: if d <= 0 it grows y
// (d += 2y + 1 with the new y), then if d > 0 it shrinks x (d -= 2x + 1 with
// the new x). By induction d = x^2 + (y + 1)^2 - r^2 - 1 <= 0 at the top of
// every step the walk takes: it holds at (r, 0); after the y step d is at
// most 2y + 1, and an x step then takes away 2x' + 1 with x' >= y while the
// walk goes on, leaving d <= 2 (y - x') <= 0. So the first test always
// passes and y grows on every step, as written here. Only the x step is a
// decision; it is taken from the sign of e = -d as a mask, not a branch:
// where x steps follows the radius, not a pattern a branch predictor learns.
// (Compilers turn a select on it back into a branch.)
// Always inlined: a call would leave emit's captures behind a pointer, to be
// reloaded after every byte the walk writes.
template <typename Emit>
QUORREL_ALWAYS_INLINE inline void midpoint_walk(int32_t r, Emit&& emit) {
    int64_t x = r;
    int64_t e = 0;  // -d
    for (int64_t y = 0; x >= y; ++y) {
        emit(x, y);
        e -= 2 * y + 3;                // ++y
        const int64_t step = e >> 63;  // all ones when d > 0: --x
        e += step & (2 * x - 1);
        x += step;
    }
}

}  // namespace detail

}  // namespace quorrel
