// Internal: the midpoint circle walk shared by circles, corner arcs and arcs.
#pragma once

#include <cstdint>

namespace quorrel {

namespace quorrel_reference_detail {

// Walks the eighth from (r, 0) toward the diagonal, always y <= x, calling
// emit(x, y) once per step. A step may grow y, shrink x, or both: the two
// tests of d are separate and in this order. 64-bit state keeps every radius
// exact; r < 0 ends before the first step.
template <typename Emit>
void midpoint_walk(int32_t r, Emit&& emit) {
    int64_t x = r;
    int64_t y = 0;
    int64_t d = 0;
    while (x >= y) {
        emit(x, y);
        if (d <= 0) {
            ++y;
            d += 2 * y + 1;
        }
        if (d > 0) {
            --x;
            d -= 2 * x + 1;
        }
    }
}

}  // namespace quorrel_reference_detail

}  // namespace quorrel
