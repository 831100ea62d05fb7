// Internal: the address counters of a controller's RAM window, shared by the
// emulated controllers.
#pragma once

#include <cstdint>

namespace quorrel::display::detail {

// v held to lo..hi (lo <= hi is not required: lo wins), as a controller holds
// an address written beyond its RAM.
constexpr int32_t cut(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : v > hi ? hi : v; }

// One step after a data byte: the first counter moves on; past its end it
// returns to its start and the second moves on, wrapping the same way. A
// window drawn backwards (start after end) holds just its start.
inline void step_in_window(int32_t& first, int32_t first_start, int32_t first_end, int32_t& second,
                           int32_t second_start, int32_t second_end) {
    const int32_t first_last = first_end < first_start ? first_start : first_end;
    const int32_t second_last = second_end < second_start ? second_start : second_end;
    if (++first > first_last) {
        first = first_start;
        if (++second > second_last) second = second_start;
    }
}

}  // namespace quorrel::display::detail
