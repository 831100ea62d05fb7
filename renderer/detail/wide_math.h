// Internal: exact integer helpers for the round and stroke geometry, where squares
// of 32-bit differences and their products pass 64 bits.
//
// i128 and u128 are the compiler's 128-bit integers where it has them and
// Wide128, two 64-bit halves in standard C++, everywhere else (32-bit
// targets, QUORREL_SIZE_FIRST). Both give the same values: every operation
// is exact modulo 2^128, as the built-in type's are.
#pragma once

#include <bit>
#include <cmath>
#include <compare>
#include <concepts>
#include <cstdint>
#include <type_traits>

#include "renderer/detail/portable.h"

namespace quorrel {

namespace detail {

// A 128-bit two's-complement integer, signed or not, as its high and low
// 64-bit words. Arithmetic wraps modulo 2^128; >> of a signed value is
// arithmetic; / truncates toward zero, as the built-in integers do.
template <bool Signed>
class Wide128 {
public:
    uint64_t hi = 0, lo = 0;

    constexpr Wide128() = default;
    template <std::integral I>
    constexpr Wide128(I v) : lo(static_cast<uint64_t>(v)) {  // NOLINT: converts as an integer does
        if constexpr (std::is_signed_v<I>) hi = v < 0 ? ~uint64_t{0} : 0;
    }
    constexpr explicit Wide128(const Wide128<!Signed>& o) : hi(o.hi), lo(o.lo) {}
    static constexpr Wide128 from_words(uint64_t high, uint64_t low) {
        Wide128 w;
        w.hi = high;
        w.lo = low;
        return w;
    }

    template <std::integral I>
    requires(!std::is_same_v<I, bool>) constexpr explicit operator I() const { return static_cast<I>(lo); }
    constexpr explicit operator bool() const { return (hi | lo) != 0; }

    constexpr bool negative() const { return Signed && (hi >> 63) != 0; }

    // The 128-bit product of two 64-bit words, by 32-bit halves.
    static constexpr Wide128 product(uint64_t a, uint64_t b) {
        const uint64_t a0 = a & 0xFFFFFFFFu, a1 = a >> 32, b0 = b & 0xFFFFFFFFu, b1 = b >> 32;
        const uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
        const uint64_t mid = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
        return from_words(p11 + (p01 >> 32) + (p10 >> 32) + (mid >> 32), (mid << 32) | (p00 & 0xFFFFFFFFu));
    }

    friend constexpr Wide128 operator+(Wide128 a, Wide128 b) {
        const uint64_t low = a.lo + b.lo;
        return from_words(a.hi + b.hi + (low < a.lo ? 1 : 0), low);
    }
    friend constexpr Wide128 operator-(Wide128 a, Wide128 b) {
        return from_words(a.hi - b.hi - (a.lo < b.lo ? 1 : 0), a.lo - b.lo);
    }
    friend constexpr Wide128 operator~(Wide128 a) { return from_words(~a.hi, ~a.lo); }
    friend constexpr Wide128 operator-(Wide128 a) { return ~a + 1; }
    friend constexpr Wide128 operator&(Wide128 a, Wide128 b) { return from_words(a.hi & b.hi, a.lo & b.lo); }
    friend constexpr Wide128 operator|(Wide128 a, Wide128 b) { return from_words(a.hi | b.hi, a.lo | b.lo); }
    friend constexpr Wide128 operator*(Wide128 a, Wide128 b) {
        Wide128 p = product(a.lo, b.lo);
        p.hi += a.lo * b.hi + a.hi * b.lo;
        return p;
    }
    friend constexpr Wide128 operator<<(Wide128 a, int n) {
        if (n == 0) return a;
        if (n >= 64) return from_words(a.lo << (n - 64), 0);
        return from_words((a.hi << n) | (a.lo >> (64 - n)), a.lo << n);
    }
    friend constexpr Wide128 operator>>(Wide128 a, int n) {
        const uint64_t fill = Signed && (a.hi >> 63) != 0 ? ~uint64_t{0} : 0;
        if (n == 0) return a;
        if (n >= 64) {
            const int k = n - 64;
            return from_words(fill, k == 0 ? a.hi : (a.hi >> k) | (fill << (64 - k)));
        }
        return from_words((a.hi >> n) | (fill << (64 - n)), (a.lo >> n) | (a.hi << (64 - n)));
    }
    friend constexpr Wide128 operator/(Wide128 a, Wide128 b) {
        const bool na = a.negative(), nb = b.negative();
        const Wide128<false> q = divide(Wide128<false>(na ? -a : a), Wide128<false>(nb ? -b : b));
        return na != nb ? -Wide128(q) : Wide128(q);
    }

    friend constexpr bool operator==(Wide128 a, Wide128 b) { return a.hi == b.hi && a.lo == b.lo; }
    friend constexpr std::strong_ordering operator<=>(Wide128 a, Wide128 b) {
        if (a.hi != b.hi) {
            if constexpr (Signed) return static_cast<int64_t>(a.hi) <=> static_cast<int64_t>(b.hi);
            return a.hi <=> b.hi;
        }
        return a.lo <=> b.lo;
    }

    constexpr Wide128& operator+=(Wide128 b) { return *this = *this + b; }
    constexpr Wide128& operator-=(Wide128 b) { return *this = *this - b; }
    constexpr Wide128& operator*=(Wide128 b) { return *this = *this * b; }
    constexpr Wide128& operator++() { return *this = *this + 1; }
    constexpr Wide128& operator--() { return *this = *this - 1; }

private:
    // Unsigned n / d for d != 0: one 64-bit division when both fit, else
    // long division from n's highest bit.
    static constexpr Wide128<false> divide(Wide128<false> n, Wide128<false> d) {
        using U = Wide128<false>;
        if (n.hi == 0 && d.hi == 0) return U(n.lo / d.lo);
        if (n < d) return U(0);
        U q, r;
        const int top = n.hi != 0 ? 127 - std::countl_zero(n.hi) : 63 - std::countl_zero(n.lo);
        for (int i = top; i >= 0; --i) {
            const uint64_t bit = i >= 64 ? (n.hi >> (i - 64)) & 1 : (n.lo >> i) & 1;
            r = (r << 1) | U(bit);
            if (r >= d) {
                r = r - d;
                if (i >= 64)
                    q.hi |= uint64_t{1} << (i - 64);
                else
                    q.lo |= uint64_t{1} << i;
            }
        }
        return q;
    }
    template <bool>
    friend class Wide128;
};

#if QUORREL_HAVE_INT128
__extension__ typedef __int128 i128;
__extension__ typedef unsigned __int128 u128;
#else
using i128 = Wide128<true>;
using u128 = Wide128<false>;
#endif

// The high word of the 128-bit product a b (the multiply-high of an exact
// division by a reciprocal).
constexpr uint64_t multiply_high(uint64_t a, uint64_t b) {
#if QUORREL_HAVE_INT128
    return static_cast<uint64_t>((static_cast<u128>(a) * b) >> 64);
#else
    return Wide128<false>::product(a, b).hi;
#endif
}

// The largest h with h^2 <= n, by one bit of the root at a time: exact, no
// floating point, in any unsigned type U of `bits` bits.
template <class U>
constexpr U isqrt_by_bits(U n, int bits) {
    U root = 0, bit = U(1) << (bits - 2);
    while (bit > n) bit = bit >> 2;
    while (bit != U(0)) {
        if (n >= root + bit) {
            n = n - (root + bit);
            root = (root >> 1) + bit;
        } else {
            root = root >> 1;
        }
        bit = bit >> 2;
    }
    return root;
}

// The largest h with h^2 <= n (0 <= n < 2^62): the double root is within one
// of the true root, corrected exactly; or the integer steps.
inline int64_t isqrt64(int64_t n) {
#if QUORREL_INTEGER_ROOTS
    return static_cast<int64_t>(isqrt_by_bits<uint64_t>(static_cast<uint64_t>(n), 64));
#else
    auto h = static_cast<int64_t>(std::sqrt(static_cast<double>(n)));
    while (h * h > n) --h;
    while ((h + 1) * (h + 1) <= n) ++h;
    return h;
#endif
}

// The same for 0 <= n < 2^127: a floating root is within a few units of the
// true one, then corrected exactly; without 128-bit doubles, integer steps.
inline u128 isqrt_wide(u128 n) {
    if (n == 0) return 0;
    if (n < (u128{1} << 62)) return static_cast<u128>(isqrt64(static_cast<int64_t>(n)));
#if QUORREL_HAVE_INT128 && !QUORREL_INTEGER_ROOTS
    auto h = static_cast<u128>(std::sqrt(static_cast<long double>(n)));
    while (h * h > n) --h;
    while ((h + 1) * (h + 1) <= n) ++h;
    return h;
#else
    return isqrt_by_bits<u128>(n, 128);
#endif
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
