// Test support: seeded numbers that are the same on every machine. The
// standard library's engines are fixed but its distributions (and std::hash)
// are not, so a seed would name different cases under another library; these
// are written out instead.
#pragma once

#include <cstdint>
#include <string_view>

namespace quorrel {

// splitmix64: a 64-bit state stepped by a constant, each output a mix of it.
class SplitMix64 {
public:
    explicit SplitMix64(uint64_t seed) : state(seed) {}
    uint64_t next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    // lo .. hi inclusive (lo <= hi). The remainder's bias, below 2^-31 for
    // any int32 span, does not matter to a test.
    int64_t in(int64_t lo, int64_t hi) {
        const uint64_t span = static_cast<uint64_t>(hi - lo) + 1;
        return lo + static_cast<int64_t>(span == 0 ? next() : next() % span);
    }

private:
    uint64_t state;
};

// A seed from a name (FNV-1a of its bytes), so each test's cases follow from
// its name alone.
constexpr uint64_t seed_of(std::string_view name) {
    uint64_t h = 0xCBF29CE484222325u;
    for (const char c : name) h = (h ^ static_cast<uint8_t>(c)) * 0x100000001B3u;
    return h;
}

}  // namespace quorrel
