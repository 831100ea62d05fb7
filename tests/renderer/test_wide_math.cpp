// The portable 128-bit integers against the compiler's own where it has them,
// and against the identities that define each operation everywhere: the
// exact paths of the round shapes and the thick strokes lean on them on
// 32-bit targets, so a wrong carry there would be a wrong pixel.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "renderer/detail/wide_math.h"

namespace quorrel {

namespace {

using detail::isqrt_by_bits;
using detail::multiply_high;
using W = detail::Wide128<true>;
using U = detail::Wide128<false>;

// The renderer's u128 (the compiler's or the portable one) to and from words.
detail::u128 to_u128(U v) { return (static_cast<detail::u128>(v.hi) << 64) | static_cast<detail::u128>(v.lo); }
U from_u128(detail::u128 v) { return U::from_words(static_cast<uint64_t>(v >> 64), static_cast<uint64_t>(v)); }

// Operands of every magnitude: a random width, then random bits under it,
// either sign; and the edges where carries and borrows turn.
class Operands {
public:
    W next() {
        const int bits = static_cast<int>(rng() % 127);
        uint64_t hi = rng(), lo = rng();
        if (bits <= 64) {
            hi = 0;
            lo = bits == 0 ? 0 : lo >> (64 - bits);
        } else {
            hi >>= (128 - bits);
        }
        W v = W::from_words(hi, lo);
        return rng() % 2 ? -v : v;
    }
    std::mt19937_64 rng{20260601};
};

#if defined(__SIZEOF_INT128__)
__extension__ typedef __int128 Builtin;
__extension__ typedef unsigned __int128 UBuiltin;
Builtin as_builtin(W v) { return static_cast<Builtin>((static_cast<UBuiltin>(v.hi) << 64) | v.lo); }

TEST(WideMath, EveryOperationMatchesTheCompilersIntegers) {
    Operands ops;
    for (int i = 0; i < 20000; ++i) {
        const W a = ops.next(), b = ops.next();
        const Builtin x = as_builtin(a), y = as_builtin(b);
        const int s = static_cast<int>(ops.rng() % 128);
        SCOPED_TRACE(::testing::Message() << "case " << i << " shift " << s);
        EXPECT_EQ(as_builtin(a + b), static_cast<Builtin>(static_cast<UBuiltin>(x) + static_cast<UBuiltin>(y)));
        EXPECT_EQ(as_builtin(a - b), static_cast<Builtin>(static_cast<UBuiltin>(x) - static_cast<UBuiltin>(y)));
        EXPECT_EQ(as_builtin(a * b), static_cast<Builtin>(static_cast<UBuiltin>(x) * static_cast<UBuiltin>(y)));
        if (y != 0) {
            EXPECT_EQ(as_builtin(a / b), x / y);
        }
        EXPECT_EQ(as_builtin(a >> s), x >> s);
        EXPECT_EQ(as_builtin(a << s), static_cast<Builtin>(static_cast<UBuiltin>(x) << s));
        EXPECT_EQ(a < b, x < y);
        EXPECT_EQ(a == b, x == y);
        EXPECT_EQ(U(a) < U(b), static_cast<UBuiltin>(x) < static_cast<UBuiltin>(y));
        EXPECT_EQ(static_cast<int64_t>(a), static_cast<int64_t>(x));
    }
}
#endif

TEST(WideMath, DivisionTruncatesTowardZero) {
    Operands ops;
    for (int i = 0; i < 20000; ++i) {
        const W a = ops.next(), b = ops.next();
        if (b == 0) continue;
        const W q = a / b, r = a - q * b;
        SCOPED_TRACE(::testing::Message() << "case " << i);
        // |r| < |b|, and r is 0 or has the dividend's sign.
        EXPECT_LT(r.negative() ? -r : r, b.negative() ? -b : b);
        EXPECT_TRUE(r == 0 || r.negative() == a.negative());
    }
    EXPECT_EQ(static_cast<int64_t>(W{-7} / W{2}), -3);
    EXPECT_EQ(static_cast<int64_t>(W{7} / W{-2}), -3);
    EXPECT_EQ(static_cast<int64_t>(W{-7} / W{-2}), 3);
    EXPECT_EQ(static_cast<int64_t>((W{1} << 100) / (W{1} << 70)), int64_t{1} << 30);
}

TEST(WideMath, CarriesAndShiftsAtTheWordEdge) {
    const W max64 = W{~uint64_t{0}};
    EXPECT_EQ(max64 + 1, W{1} << 64);
    EXPECT_EQ((W{1} << 64) - 1, max64);
    EXPECT_EQ(W{-1} >> 100, W{-1});
    EXPECT_EQ((W{-1} << 64) >> 64, W{-1});
    EXPECT_EQ(W{int64_t{-5}} * W{int64_t{3}}, W{-15});
    EXPECT_EQ(max64 * max64, W::from_words(~uint64_t{0} - 1, 1));
    EXPECT_LT(W{-1}, W{0});
    EXPECT_GT(U{W{-1}}, U{0});
}

TEST(WideMath, MultiplyHighIsTheProductsUpperWord) {
    std::mt19937_64 rng(7);
    for (int i = 0; i < 20000; ++i) {
        const uint64_t a = rng() >> (rng() % 64), b = rng() >> (rng() % 64);
        // (a b) >> 64 by halves of the operands, by a different route.
        const uint64_t a1 = a >> 32, a0 = a & 0xFFFFFFFFu, b1 = b >> 32, b0 = b & 0xFFFFFFFFu;
        const uint64_t cross = (a0 * b0 >> 32) + (a1 * b0 & 0xFFFFFFFFu) + (a0 * b1 & 0xFFFFFFFFu);
        const uint64_t expected = a1 * b1 + (a1 * b0 >> 32) + (a0 * b1 >> 32) + (cross >> 32);
        ASSERT_EQ(multiply_high(a, b), expected) << a << " * " << b;
    }
}

TEST(WideMath, RootsAreTheLargestWhoseSquareFits) {
    Operands ops;
    for (int i = 0; i < 5000; ++i) {
        W n = ops.next();
        if (n.negative()) n = -n;
        const U un(n);
        const U h = isqrt_by_bits<U>(un, 128);
        EXPECT_LE(h * h, un);
        EXPECT_GT((h + 1) * (h + 1), un);
        EXPECT_EQ(from_u128(detail::isqrt_wide(to_u128(un))), h);
    }
    for (const uint64_t n : {uint64_t{0}, uint64_t{1}, uint64_t{2}, uint64_t{3}, uint64_t{4}, uint64_t{99},
                             uint64_t{100}, (uint64_t{1} << 62) - 1, uint64_t{1} << 62})
        EXPECT_EQ(detail::isqrt64(static_cast<int64_t>(n)), static_cast<int64_t>(isqrt_by_bits<uint64_t>(n, 64)));
}

}  // namespace

}  // namespace quorrel
