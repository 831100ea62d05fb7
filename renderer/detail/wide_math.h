// Internal: exact integer helpers for the round and stroke geometry, where squares
// of 32-bit differences and their products pass 64 bits.
#pragma once

#include <cmath>
#include <cstdint>

namespace quorrel {

namespace detail {

__extension__ typedef __int128 i128;
__extension__ typedef unsigned __int128 u128;

// The largest h with h^2 <= n, for 0 <= n < 2^127: a floating root is within
// a few units of the true one, then corrected exactly.
inline u128 isqrt_wide(u128 n) {
    if (n == 0) return 0;
    if (n < (u128{1} << 62)) {  // the usual case: a double root, corrected in 64 bits
        const auto m = static_cast<int64_t>(n);
        auto h = static_cast<int64_t>(std::sqrt(static_cast<double>(m)));
        while (h * h > m) --h;
        while ((h + 1) * (h + 1) <= m) ++h;
        return static_cast<u128>(h);
    }
    auto h = static_cast<u128>(std::sqrt(static_cast<long double>(n)));
    while (h * h > n) --h;
    while ((h + 1) * (h + 1) <= n) ++h;
    return h;
}
// The same for a signed value; below 0 there is no root, and -1 says so.
inline int64_t isqrt_or_none(i128 n) { return n < 0 ? -1 : static_cast<int64_t>(isqrt_wide(static_cast<u128>(n))); }

// Floor and ceiling of a / b for b != 0.
inline i128 floor_div(i128 a, i128 b) {
    const i128 q = a / b;
    return (q * b != a && ((a < 0) != (b < 0))) ? q - 1 : q;
}
inline i128 ceil_div(i128 a, i128 b) {
    const i128 q = a / b;
    return (q * b != a && ((a < 0) == (b < 0))) ? q + 1 : q;
}

// An inclusive range of columns or offsets; lo > hi is empty.
struct Range {
    i128 lo, hi;
    bool empty() const { return lo > hi; }
};
inline constexpr i128 kUnbounded = i128{1} << 100;

// The integers u with lo <= k * u + c <= hi.
inline Range linear_range(i128 k, i128 c, i128 lo, i128 hi) {
    if (k == 0) return lo <= c && c <= hi ? Range{-kUnbounded, kUnbounded} : Range{1, 0};
    if (k > 0) return {ceil_div(lo - c, k), floor_div(hi - c, k)};
    return {ceil_div(hi - c, k), floor_div(lo - c, k)};
}
inline Range intersect(Range a, Range b) { return {a.lo > b.lo ? a.lo : b.lo, a.hi < b.hi ? a.hi : b.hi}; }

}  // namespace detail

}  // namespace quorrel
