// Internal: QUORREL_ASSERT states a fast path's precondition as a check.
//
// The fast paths write bits with no test because their caller has proved the
// pixels writable; a wrong proof would write outside the shape or the block.
// The checks are on in debug builds and whenever QUORREL_CHECKS is defined
// (the CMake option of that name: on in the dev and sanitizer presets and in
// the fuzzers, whose optimised builds define NDEBUG), and compile to nothing
// otherwise. A failed check names itself and aborts, so the fuzzer and the
// sanitizer runs report it as a crash.
#pragma once

#if defined(QUORREL_CHECKS) || !defined(NDEBUG)
#include <cstdio>
#include <cstdlib>

namespace quorrel {

namespace detail {
[[noreturn]] inline void check_failed(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: renderer check failed: %s\n", file, line, condition);
    std::abort();
}
}  // namespace detail

}  // namespace quorrel

#define QUORREL_CHECKS_ACTIVE 1
#define QUORREL_ASSERT(condition) \
    ((condition) ? static_cast<void>(0) : ::quorrel::detail::check_failed(#condition, __FILE__, __LINE__))
#else
#define QUORREL_CHECKS_ACTIVE 0
// Not evaluated, but still compiled, so a check cannot rot unseen.
#define QUORREL_ASSERT(condition) static_cast<void>(sizeof(static_cast<bool>(condition)))
#endif
