// The integer single-precision steps against the machine's own floats, bit
// for bit: the size-first triangle fill takes its cursors from them, and one
// wrong rounding is a span one pixel off.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>

#include "renderer/detail/binary32.h"

namespace quorrel {

namespace {

using detail::Binary32;

Binary32 of(float f) { return Binary32::from_bits(std::bit_cast<uint32_t>(f)); }
uint32_t bits(float f) { return std::bit_cast<uint32_t>(f); }

// Integers of every width up to 34 bits, either sign, and the cursors' range.
class Integers {
public:
    int64_t next() {
        const auto width = static_cast<int>(rng() % 35);
        const int64_t v = width == 0 ? 0 : static_cast<int64_t>(rng() >> (64 - width));
        return rng() % 2 ? -v : v;
    }
    std::mt19937_64 rng{20261230};
};

TEST(Binary32, ConvertsIntegersRoundingTiesToEven) {
    // 2^24 + 1 and 2^24 + 3 are ties that go down and up; 2^25 + 3 is above a
    // half; the last two need the dropped bits kept as sticky.
    const int64_t edges[] = {0,
                             1,
                             -1,
                             (int64_t{1} << 24) + 1,
                             (int64_t{1} << 24) + 3,
                             (int64_t{1} << 25) + 3,
                             (int64_t{1} << 31) - 1,
                             -(int64_t{1} << 31),
                             (int64_t{1} << 33) + (int64_t{1} << 9) + 1,
                             (int64_t{1} << 40) + (int64_t{1} << 16),
                             (int64_t{1} << 40) + (int64_t{1} << 16) + 1,
                             (int64_t{1} << 61) - 1};
    for (const int64_t v : edges) EXPECT_EQ(Binary32::from_integer(v).bits(), bits(static_cast<float>(v))) << v;
    Integers in;
    for (int i = 0; i < 100000; ++i) {
        const int64_t v = in.next();
        ASSERT_EQ(Binary32::from_integer(v).bits(), bits(static_cast<float>(v))) << v;
    }
}

TEST(Binary32, DividesLikeTheMachine) {
    Integers in;
    for (int i = 0; i < 200000; ++i) {
        const int64_t n = in.next(), d = in.next();
        if (d == 0) continue;
        const float expected = static_cast<float>(n) / static_cast<float>(d);
        ASSERT_EQ((Binary32::from_integer(n) / Binary32::from_integer(d)).bits(), bits(expected)) << n << " / " << d;
    }
    // Zero over a negative number is -0.
    EXPECT_EQ((Binary32::from_integer(0) / Binary32::from_integer(-3)).bits(), bits(-0.0f));
}

// A cursor stepped row after row, as the triangle fill steps it: every sum
// rounded, across cancellations through zero and steps far below the cursor.
TEST(Binary32, StepsACursorLikeTheMachine) {
    Integers in;
    for (int walk = 0; walk < 2000; ++walk) {
        const int64_t dy = in.next();
        if (dy == 0) continue;
        const float step = static_cast<float>(in.next()) / static_cast<float>(dy);
        float cursor = static_cast<float>(in.next() >> (walk % 20));
        Binary32 a = of(cursor);
        const Binary32 s = walk % 2 ? of(step) : -of(step);
        const float signed_step = walk % 2 ? step : -step;
        for (int row = 0; row < 200; ++row) {
            cursor += signed_step;
            a += s;
            ASSERT_EQ(a.bits(), bits(cursor)) << "walk " << walk << " row " << row;
            ASSERT_EQ(a.truncated(), static_cast<int64_t>(cursor));
        }
    }
}

TEST(Binary32, AddsEdgeCases) {
    struct Case {
        float a, b;
    };
    const Case cases[] = {{1.0f, -1.0f},                      // exact cancellation is +0
                          {-0.0f, -0.0f},                     // both negative zeros stay -0
                          {0.0f, -0.0f},                      // mixed zeros are +0
                          {-0.0f, 2.5f},                      // zero and a number
                          {16777216.0f, 1.0f},                // a tie below 2^24's spacing, to even
                          {16777218.0f, 1.0f},                // a tie rounding up
                          {16777216.0f, 1.0000001f},          // just above the tie
                          {1.0f, -5.9604645e-8f},             // one below a power of two
                          {3.0e10f, 1.0e-10f},                // far below, only sticky
                          {-7.5f, 7.25f},                     // a difference losing leading bits
                          {1099511627776.0f, -0.33333334f}};  // 2^40 minus a third
    for (const auto& c : cases) {
        EXPECT_EQ((of(c.a) + of(c.b)).bits(), bits(c.a + c.b)) << c.a << " + " << c.b;
        EXPECT_EQ((of(c.b) + of(c.a)).bits(), bits(c.b + c.a)) << c.b << " + " << c.a;
    }
}

TEST(Binary32, ComparesAndTruncatesLikeTheMachine) {
    const float values[] = {-0.0f, 0.0f, 1.0f, -1.0f, 0.5f, -0.5f, 2.75f, -2.75f, 1.0e-7f, -1.0e-7f, 3.0e11f, -3.0e11f};
    for (const float a : values) {
        EXPECT_EQ(of(a).truncated(), static_cast<int64_t>(a)) << a;
        for (const float b : values) {
            EXPECT_EQ(of(a) > of(b), a > b) << a << " > " << b;
            EXPECT_EQ(of(a) <= of(b), a <= b) << a << " <= " << b;
        }
    }
}

}  // namespace

}  // namespace quorrel
