// Reads a fuzzer's input front to back as a little program of choices.
// Past the end every read gives 0, so any prefix of an input is itself a
// complete input and the fuzzer's mutations stay meaningful.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace quorrel {

class FuzzInput {
public:
    FuzzInput(const uint8_t* data_, std::size_t size_) : data(data_), size(size_) {}

    bool exhausted() const { return pos >= size; }

    uint8_t byte() { return pos < size ? data[pos++] : 0; }
    bool flag() { return (byte() & 1) != 0; }
    uint32_t u32() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= uint32_t{byte()} << (8 * i);
        return v;
    }

    // A value in lo..hi (a span of at most 65536 values), from one byte when
    // the span allows it.
    int32_t in(int32_t lo, int32_t hi) {
        const int64_t span = int64_t{hi} - lo + 1;
        const uint32_t raw = span <= 256 ? byte() : (uint32_t{byte()} | uint32_t{byte()} << 8);
        return static_cast<int32_t>(lo + static_cast<int64_t>(raw % span));
    }
    int32_t small(int32_t reach) { return in(-reach, reach); }

    // Any int32, biased toward the values that break careless arithmetic
    // (the ends of the range, the float and square-root thresholds) and
    // toward a small raster and its surroundings, where pixels show.
    int32_t any() {
        switch (byte() % 4) {
            case 0:
                return in(-16, 88);
            case 1:
                return edge();
            case 2:
                return near(edge(), 80);
            default:
                return static_cast<int32_t>(u32());
        }
    }
    // Zero or below, from the whole negative range.
    int32_t non_positive() {
        const int32_t v = any();
        return v > 0 ? -v : v;
    }
    // A cost-bearing size: mostly within `reach`, sometimes any value <= 0
    // for the arguments where zero and below cost nothing.
    int32_t size_or_negative(int32_t reach) { return byte() % 4 == 0 ? non_positive() : small(reach); }

    // A value within `reach` of `base`, saturated at the ends of the range so
    // that the distance stays bounded even at the extremes.
    int32_t near(int32_t base, int32_t reach) {
        const int64_t v = int64_t{base} + small(reach);
        return static_cast<int32_t>(
            std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    }

private:
    int32_t edge() {
        static constexpr int32_t kEdges[] = {
            std::numeric_limits<int32_t>::min(),
            std::numeric_limits<int32_t>::min() + 1,
            std::numeric_limits<int32_t>::max(),
            std::numeric_limits<int32_t>::max() - 1,
            0,
            -1,
            1 << 24,
            -(1 << 24),
            (1 << 24) + 1,
            1 << 30,
            -(1 << 30),
            32767,
            32768,
            -32768,
            46340,
            46341,
            65535,
            65536,
            std::numeric_limits<int32_t>::max() / 2,
            std::numeric_limits<int32_t>::min() / 2,
        };
        return kEdges[byte() % std::size(kEdges)];
    }

    const uint8_t* data;
    std::size_t size;
    std::size_t pos = 0;
};

}  // namespace quorrel
