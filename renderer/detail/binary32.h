// Internal: single-precision numbers stepped by integer operations alone,
// rounding exactly as IEEE binary32 with round-to-nearest-even does. The
// triangle fill's cursors are defined by single-precision steps; where floats
// are not in hardware and flash comes first, this is a few hundred bytes in
// place of the soft-float library (whose float-to-64-bit conversion alone
// pulls in the double routines).
//
// Only what the cursors need: conversion from an integer below 2^62 in size,
// division, addition, negation, comparison and truncation. No value they
// reach is subnormal, infinite or not a number (quotients of integers below
// 2^34, sums of fewer than 2^34 of them), so none is handled; zeros are.
#pragma once

#include <cstdint>

namespace quorrel {

namespace detail {

class Binary32 {
public:
    constexpr Binary32() = default;

    // The IEEE encoding, for tests against the hardware's floats.
    static constexpr Binary32 from_bits(uint32_t bits) { return Binary32(bits); }
    constexpr uint32_t bits() const { return bits_; }

    // v rounded to the nearest single (ties to even).
    static constexpr Binary32 from_integer(int64_t v) {
        if (v == 0) return Binary32();
        uint64_t m = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
        int32_t e = 0;
        // Halved into 32 bits, the bits shifted out kept as a sticky low bit.
        while (m >> 32) {
            m = (m >> 1) | (m & 1);
            ++e;
        }
        return pack(v < 0, static_cast<uint32_t>(m), e);
    }

    friend constexpr Binary32 operator-(Binary32 a) { return Binary32(a.bits_ ^ kSign); }

    friend constexpr Binary32 operator+(Binary32 a, Binary32 b) {
        if (a.zero()) return b.zero() ? Binary32(a.bits_ & b.bits_) : b;
        if (b.zero()) return a;
        if ((a.bits_ & ~kSign) < (b.bits_ & ~kSign)) {
            const Binary32 t = a;
            a = b;
            b = t;
        }
        // |a| >= |b|. Three guard bits below each significand; bits of b
        // shifted past them fold into a sticky lowest bit, which keeps the
        // rounding exact (a difference loses at most one leading bit then).
        const uint32_t ma = a.significand() << 3;
        uint32_t mb = b.significand() << 3;
        const int32_t shift = a.exponent() - b.exponent();
        if (shift >= 27)
            mb = 1;
        else if (shift > 0)
            mb = (mb >> shift) | ((mb & ((uint32_t{1} << shift) - 1)) != 0);
        const bool same = ((a.bits_ ^ b.bits_) & kSign) == 0;
        const uint32_t m = same ? ma + mb : ma - mb;
        if (m == 0) return Binary32();  // x + (-x) is +0
        return pack(a.negative(), m, a.exponent() - 3);
    }

    Binary32& operator+=(Binary32 b) { return *this = *this + b; }

    friend constexpr Binary32 operator/(Binary32 a, Binary32 b) {
        const bool negative = a.negative() != b.negative();
        if (a.zero()) return Binary32(negative ? kSign : 0);
        uint32_t r = a.significand();
        const uint32_t d = b.significand();
        int32_t e = a.exponent() - b.exponent();
        if (r < d) {
            r <<= 1;
            --e;
        }
        // 27 quotient bits by long division (the first is 1, as d <= r < 2d),
        // a nonzero remainder folded into the lowest.
        uint32_t q = 0;
        for (int i = 0; i < 27; ++i) {
            q <<= 1;
            if (r >= d) {
                r -= d;
                q |= 1;
            }
            r <<= 1;
        }
        return pack(negative, q | (r != 0), e - 26);
    }

    friend constexpr bool operator>(Binary32 a, Binary32 b) { return a.order() > b.order(); }
    friend constexpr bool operator<=(Binary32 a, Binary32 b) { return a.order() <= b.order(); }

    // Rounded toward zero; the value must be below 2^62 in size.
    constexpr int64_t truncated() const {
        if (zero()) return 0;
        const int32_t e = exponent();
        const uint64_t m = significand();
        const uint64_t size = e >= 0 ? m << e : (e > -24 ? m >> -e : 0);
        return negative() ? -static_cast<int64_t>(size) : static_cast<int64_t>(size);
    }

private:
    static constexpr uint32_t kSign = 0x80000000u;

    constexpr explicit Binary32(uint32_t bits) : bits_(bits) {}

    constexpr bool zero() const { return (bits_ & ~kSign) == 0; }
    constexpr bool negative() const { return (bits_ & kSign) != 0; }
    // The value is significand() * 2^exponent(), the significand 24 bits.
    constexpr uint32_t significand() const { return (bits_ & 0x7FFFFFu) | 0x800000u; }
    constexpr int32_t exponent() const { return static_cast<int32_t>((bits_ >> 23) & 0xFF) - 150; }
    // Ordered like the values, both zeros alike.
    constexpr int32_t order() const {
        const auto size = static_cast<int32_t>(bits_ & ~kSign);
        return negative() ? -size : size;
    }

    // m * 2^e (m nonzero, its lowest bit sticky when bits were dropped below
    // it) rounded to 24 bits, ties to even.
    static constexpr Binary32 pack(bool negative, uint32_t m, int32_t e) {
        int32_t length = 0;
        while (length < 32 && (m >> length) != 0) ++length;
        if (length <= 24) {
            m <<= 24 - length;
            e -= 24 - length;
        } else {
            const int32_t drop = length - 24;
            const uint32_t rest = m & ((uint32_t{1} << drop) - 1), half = uint32_t{1} << (drop - 1);
            m >>= drop;
            e += drop;
            if (rest > half || (rest == half && (m & 1))) {
                ++m;
                if (m >> 24) {
                    m >>= 1;
                    ++e;
                }
            }
        }
        return Binary32((negative ? kSign : 0) | (static_cast<uint32_t>(e + 150) << 23) | (m & 0x7FFFFFu));
    }

    uint32_t bits_ = 0;
};

}  // namespace detail

}  // namespace quorrel
