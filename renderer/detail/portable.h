// Internal: the one place where the renderer asks what the compiler offers
// beyond standard C++20. Each extension has a plain path beside it, always
// compiled where the extension is missing and chosen everywhere by
// QUORREL_SIZE_FIRST (the CMake option of that name, for firmware where flash
// counts more than speed), so a desktop build with that option proves the
// plain paths draw the same pixels.
#pragma once

#include <bit>
#include <cstdint>

#if (defined(__GNUC__) || defined(__clang__)) && !defined(QUORREL_SIZE_FIRST)
#define QUORREL_GNU_EXTENSIONS 1
#else
#define QUORREL_GNU_EXTENSIONS 0
#endif

// Inlining forced where the optimiser's heuristics would leave a per-pixel
// call (the midpoint walks' point lambdas). Written after a lambda's
// parameters or before a function; empty where the compiler lacks it.
#if QUORREL_GNU_EXTENSIONS
#define QUORREL_ALWAYS_INLINE __attribute__((always_inline))
#else
#define QUORREL_ALWAYS_INLINE
#endif

// A loop unrolled n times (1: kept a loop) where -O2 and -O3 would choose
// differently and one of them badly. Written on the line before the loop;
// empty where the compiler lacks the pragma (GCC and clang both read it).
#if QUORREL_GNU_EXTENSIONS
#define QUORREL_PRAGMA(text) _Pragma(#text)
#define QUORREL_UNROLL(n) QUORREL_PRAGMA(GCC unroll n)
#else
#define QUORREL_UNROLL(n)
#endif

// The compiler's 128-bit integers, where they exist (64-bit GCC and clang).
#if QUORREL_GNU_EXTENSIONS && defined(__SIZEOF_INT128__)
#define QUORREL_HAVE_INT128 1
#else
#define QUORREL_HAVE_INT128 0
#endif

// Square roots by integer steps alone where doubles are not in hardware
// (a soft-float root costs flash and time), or where size comes first.
#if defined(QUORREL_SIZE_FIRST) || defined(__SOFTFP__) || (defined(__ARM_FP) && !(__ARM_FP & 8))
#define QUORREL_INTEGER_ROOTS 1
#else
#define QUORREL_INTEGER_ROOTS 0
#endif

// The triangle fill's single-precision cursors stepped by integer operations
// (renderer/detail/binary32.h, the same roundings) where size comes first:
// the soft-float routines they replace are several kilobytes.
#if defined(QUORREL_SIZE_FIRST)
#define QUORREL_INTEGER_SINGLES 1
#else
#define QUORREL_INTEGER_SINGLES 0
#endif

// 16-byte vectors of the GNU vector extension (one SSE2 operation on x86-64).
#define QUORREL_HAVE_VECTORS QUORREL_GNU_EXTENSIONS

namespace quorrel {

namespace detail {

// Whether a shape's separate fast paths are compiled, or only the plain
// path that every case can take (the same pixels, less code).
#if defined(QUORREL_SIZE_FIRST)
inline constexpr bool kFastPaths = false;
#else
inline constexpr bool kFastPaths = true;
#endif

// The bytes of v in reverse order: compilers turn the shifts into one
// instruction where the machine has one.
constexpr uint64_t byte_swap64(uint64_t v) {
    v = ((v & 0x00FF00FF00FF00FFull) << 8) | ((v >> 8) & 0x00FF00FF00FF00FFull);
    v = ((v & 0x0000FFFF0000FFFFull) << 16) | ((v >> 16) & 0x0000FFFF0000FFFFull);
    return (v << 32) | (v >> 32);
}

// A word as the raster stores it, most significant byte first, to and from
// the machine's order.
constexpr uint64_t big_endian64(uint64_t v) { return std::endian::native == std::endian::little ? byte_swap64(v) : v; }

}  // namespace detail

}  // namespace quorrel
