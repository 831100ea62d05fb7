// The filled rounded rectangle's rows, computed only where they are visible,
// against the slow obvious path: the whole midpoint walk of the corner arcs,
// every row it reaches filtered by the bounds afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <random>
#include <tuple>
#include <vector>

#include "renderer/detail/midpoint_walk.h"
#include "renderer/detail/round_geometry.h"

namespace quorrel {
namespace {

using Run = std::tuple<int64_t, int64_t, int64_t>;  // row, first, last

std::vector<Run> fast_rows(int64_t left, int64_t top, int64_t right, int64_t bottom, int64_t r, bool sw, bool sh,
                           const detail::WritableArea& b) {
    std::vector<Run> runs;
    detail::rounded_hull_rows(left, top, right, bottom, r, sw, sh, b,
                              [&](int64_t y, int64_t lo, int64_t hi) { runs.emplace_back(y, lo, hi); });
    std::sort(runs.begin(), runs.end());
    return runs;
}

// As the rows were made before: walk the whole eighth, hand over every row.
std::vector<Run> walked_rows(int64_t left, int64_t top, int64_t right, int64_t bottom, int64_t r, bool sw, bool sh,
                             const detail::WritableArea& b) {
    std::vector<Run> runs;
    if (b.empty()) return runs;
    auto emit = [&](int64_t y, int64_t xa, int64_t xb) {
        if (y >= b.y0 && y < b.y1) runs.emplace_back(y, std::min(xa, xb), std::max(xa, xb));
    };
    if (sh)
        for (int64_t y = std::max(top + r, b.y0), e = std::min(bottom - r, b.y1 - 1); y <= e; ++y)
            runs.emplace_back(y, std::min(left, right), std::max(left, right));
    if (r == 0) {
        if (sw) emit(top, left, right), emit(bottom, left, right);
    } else {
        auto pair = [&](int64_t dy, int64_t dx) {
            emit(top + r - dy, left + r - dx, right - r + dx);
            emit(bottom - r + dy, left + r - dx, right - r + dx);
        };
        int64_t prev_x = -1, prev_y = -1;
        detail::midpoint_walk(static_cast<int32_t>(r), [&](int64_t x, int64_t y) {
            if (y != prev_y) pair(y, x);
            if (prev_x >= 0 && x != prev_x) pair(prev_x, prev_y);
            prev_x = x, prev_y = y;
        });
        if (prev_x >= 0) pair(prev_x, prev_y);
    }
    std::sort(runs.begin(), runs.end());
    return runs;
}

TEST(RoundedHullRows, EqualTheWholeWalkForRandomBoxesAndWindows) {
    std::mt19937 random(25);
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (int i = 0; i < 20000; ++i) {
        const int64_t w = pick(1, 90), h = pick(1, 90);
        const int64_t left = pick(-40, 40), top = pick(-40, 40);
        const int64_t r = std::min<int64_t>(pick(0, 50), std::min(w, h) / 2);
        const detail::WritableArea b{pick(-5, 20), pick(-50, 60), pick(20, 60), pick(-50, 130)};
        const bool sw = 2 * r < w, sh = 2 * r < h;
        ASSERT_EQ(fast_rows(left, top, left + w - 1, top + h - 1, r, sw, sh, b),
                  walked_rows(left, top, left + w - 1, top + h - 1, r, sw, sh, b))
            << "box " << left << "," << top << " " << w << " x " << h << " r " << r << " rows " << b.y0 << ".." << b.y1;
    }
}

// A radius of three million: windows of a few rows on the flat top of the
// corner, its steep side and the diagonal between.
TEST(RoundedHullRows, EqualTheWholeWalkForAHugeRadiusInSmallWindows) {
    const int64_t r = 3000000, left = -r, top = -r, right = r, bottom = r;  // a disc, as the clamp leaves it
    for (const int64_t row : std::initializer_list<int64_t>{-r, -r + 1, -r + 40, -2121320, -2121000, -1000, 0, r - 3}) {
        const detail::WritableArea b{-4, row, 4, row + 3};
        ASSERT_EQ(fast_rows(left, top, right, bottom, r, false, false, b),
                  walked_rows(left, top, right, bottom, r, false, false, b))
            << "rows from " << row;
    }
}

}  // namespace
}  // namespace quorrel
