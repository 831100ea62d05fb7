// Runs a piece of a test in a child process whose address space may grow by
// only so much: a way to show that something stays within a memory budget
// (an allocation past it fails in the child, not in the test).
#pragma once

#include <cstdint>
#include <functional>

namespace quorrel {

// The child's exit status from `body`; 120 when it ran out of memory
// (std::bad_alloc), 128 + the signal when it was killed.
int run_in_bounded_child(const std::function<int()>& body, int64_t headroom_bytes);
constexpr int kChildOutOfMemory = 120;

// False under AddressSanitizer, whose shadow memory needs an unlimited
// address space.
bool address_space_limits_work();

}  // namespace quorrel
