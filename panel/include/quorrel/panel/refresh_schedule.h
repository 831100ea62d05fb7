// Which refreshes a panel shows inverted. The one rule: the program, the
// headless frames and the host's window all ask it. Heap-free and
// constexpr, so a device build can use it as it is.
#pragma once

#include <cstdint>

namespace quorrel {

// The quorrel program's panel flips at every multiple of 8 refreshes.
inline constexpr int32_t kInvertEvery = 8;

// Whether refresh `refresh_number` (1 = first) is shown inverted when the
// display flips every `invert_every` refreshes: with 8, refreshes 8-15,
// 24-31, ... are inverted. Never with 0 (or less), nor before the first
// refresh. Counting flips one by one gives the same: the display has flipped
// refresh_number / invert_every times by then, and is inverted after an odd
// number of flips.
constexpr bool inverted_refresh(int32_t refresh_number, int32_t invert_every) {
    return invert_every > 0 && refresh_number > 0 && (refresh_number / invert_every) % 2 == 1;
}

}  // namespace quorrel
