// Test support: the differential harness of tests/differential. Each case
// draws one random call through LowLevelRenderer and through the reference
// renderer, on the same random raster with the same state (clip, text colour,
// font), and compares every byte. The cases follow from the test's name
// through SplitMix64, so a failure names a seed that repeats anywhere.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <span>
#include <vector>

#include <quorrel/fonts/fonts.h>
#include <quorrel/renderer/low_level_renderer.h>
#include "tests/support/reference/reference_renderer.h"
#include "tests/support/split_mix.h"

namespace quorrel {

struct RasterSize {
    int32_t w, h;
};

// What a suite's cases are drawn from: the reference of per-pixel rules is
// slow on large rasters, so the sizes and reaches are the suite's.
struct CaseRanges {
    std::span<const RasterSize> sizes;
    int32_t margin;  // coordinates reach this far beyond the raster
    int32_t extent_lo, extent_hi;
    int32_t radius_lo, radius_hi;
};

class Cases {
public:
    Cases(uint64_t seed, const CaseRanges& ranges_) : rng(seed), ranges(ranges_) {}

    int32_t in(int32_t lo, int32_t hi) { return static_cast<int32_t>(rng.in(lo, hi)); }
    bool coin() { return in(0, 1) == 1; }
    int32_t x() { return in(-ranges.margin, size.w + ranges.margin); }
    int32_t y() { return in(-ranges.margin, size.h + ranges.margin); }
    int32_t extent() { return in(ranges.extent_lo, ranges.extent_hi); }
    int32_t radius() { return in(ranges.radius_lo, ranges.radius_hi); }
    // A stroke width: mostly 1 to 14, now and then 0 or less.
    int32_t width() { return in(0, 9) == 0 ? in(-3, 0) : in(1, 14); }
    // Any angle, or one on or beside an octant line.
    int32_t angle() { return coin() ? in(-800, 800) : 45 * in(-9, 9) + in(-1, 1); }
    // 2 is no cap: drawn as round.
    LowLevelRenderer::StrokeCap cap() { return static_cast<LowLevelRenderer::StrokeCap>(in(0, 2)); }
    Shade shade() {
        Shade s;
        switch (in(0, 3)) {
            case 0:
                s = Shade::dither(in(-2, 18));
                break;
            case 1:
                s = Shade::diagonal_hatch();
                break;
            case 2:
                s = Shade::cross_hatch();
                break;
            default:
                for (auto& row : s.rows) row = static_cast<uint8_t>(in(0, 255));
        }
        s.mode = coin() ? ShadeMode::opaque : ShadeMode::transparent;
        return s;
    }
    std::vector<Vertex> vertices(int32_t most) {
        std::vector<Vertex> p(static_cast<std::size_t>(in(0, most)));
        for (auto& v : p) v = {x(), y()};
        return p;
    }

    // Draws `draw` through both renderers on one random raster and compares.
    template <class Draw>
    ::testing::AssertionResult check(Draw&& draw) {
        size = ranges.sizes[static_cast<std::size_t>(in(0, static_cast<int32_t>(ranges.sizes.size()) - 1))];
        std::vector<uint8_t> start(static_cast<std::size_t>(packed::byte_count(size.w, size.h)));
        for (auto& b : start) b = static_cast<uint8_t>(in(0, 3) == 0 ? in(0, 255) : 0);
        std::vector<uint8_t> fast = start, slow = start;
        LowLevelRenderer f(fast.data(), size.w, size.h);
        ReferenceRenderer s(slow.data(), size.w, size.h);
        const bool clipped = coin();
        if (clipped) {
            int32_t cx = in(-10, size.w + 5), cy = in(-10, size.h + 5), cw = in(-3, size.w + 20),
                    ch = in(-3, size.h + 20);
            // Now and then a rectangle that is empty, covers the raster, or has
            // edges at the ends of the 32-bit range.
            switch (in(0, 7)) {
                case 0:
                    cx = INT32_MIN, cy = INT32_MIN, cw = INT32_MAX, ch = INT32_MAX;
                    break;
                case 1:
                    cx = in(-5, 5), cy = in(-5, 5), cw = INT32_MAX, ch = INT32_MAX;
                    break;
                case 2:
                    cw = in(INT32_MIN, 0);
                    break;
                case 3:
                    cx = in(INT32_MIN, -1), cw = in(0, INT32_MAX);
                    break;
                default:
                    break;
            }
            f.set_clip_rect(cx, cy, cw, ch);
            s.set_clip_rect(cx, cy, cw, ch);
        }
        const bool text_color = coin();
        f.set_text_color(text_color);
        s.set_text_color(text_color);
        const auto& font = builtin_fonts()[static_cast<std::size_t>(in(0, 12))].table;
        f.set_font(font);
        s.set_font(font);
        // Both draws take the same numbers; the cases after them go on from
        // the numbers before.
        const uint64_t shape_seed = rng.next();
        const SplitMix64 saved = rng;
        rng = SplitMix64(shape_seed);
        draw(f, *this);
        rng = SplitMix64(shape_seed);
        draw(s, *this);
        rng = saved;
        if (fast == slow) return ::testing::AssertionSuccess();
        const ClipRect clip = f.get_clip_rect();
        return ::testing::AssertionFailure()
               << "raster " << size.w << " x " << size.h << ", clip "
               << (clipped ? std::to_string(clip.x) + ", " + std::to_string(clip.y) + ", " + std::to_string(clip.w) +
                                 ", " + std::to_string(clip.h)
                           : std::string("off"))
               << ", shape seed " << shape_seed << ", first differing byte "
               << (std::mismatch(fast.begin(), fast.end(), slow.begin()).first - fast.begin()) << " of " << fast.size();
    }

    RasterSize size{1, 1};

private:
    SplitMix64 rng;
    CaseRanges ranges;
};

// TEST(suite, name): `rounds` cases of the call written as the body, with
// `r` the renderer (either one) and `c` the cases.
#define QUORREL_DIFFERENTIAL(suite, ranges, name, rounds, ...)                 \
    TEST(suite, name) {                                                        \
        Cases cases(seed_of(#suite "." #name), ranges);                        \
        for (int i = 0; i < (rounds); ++i) {                                   \
            auto result = cases.check([](auto& r, Cases& c) { __VA_ARGS__; }); \
            ASSERT_TRUE(result) << "round " << i;                              \
        }                                                                      \
    }

}  // namespace quorrel
