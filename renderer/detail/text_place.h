// Where a line of bitmap-font text goes: its baseline from the origin, and
// the pen's start that puts its ink or its advance where the alignment says,
// on a point or in a box's width. Shared by every text call.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include <quorrel/renderer/low_level_renderer.h>
#include "renderer/detail/text_walk.h"

namespace quorrel::detail {

inline int32_t saturate32(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

inline int64_t baseline_of(int64_t y, const BitmapFont& font, LowLevelRenderer::TextOrigin origin) {
    return origin == LowLevelRenderer::TextOrigin::top ? y + font.ascent : y;
}

// A layout as the public metrics, the ink relative to the origin.
inline LowLevelRenderer::TextMetrics metrics_of(const Layout& l, const BitmapFont& font,
                                                LowLevelRenderer::TextOrigin origin) {
    LowLevelRenderer::TextMetrics m;
    m.advance = saturate32(l.advance);
    if (!l.ink.empty) {
        const int64_t dy = baseline_of(0, font, origin);
        m.ink_x = saturate32(l.ink.x0);
        m.ink_y = saturate32(l.ink.y0 + dy);
        m.ink_width = saturate32(l.ink.x1 - l.ink.x0);
        m.ink_height = saturate32(l.ink.y1 - l.ink.y0);
    }
    return m;
}

// The run that alignment places: the ink box, or the advance from the pen's
// start (also for text with no ink).
struct PlacedRun {
    int64_t left;  // relative to the pen's start
    int64_t width;
};

inline PlacedRun placed_run(const Layout& l, LowLevelRenderer::TextAlignBy by) {
    if (by == LowLevelRenderer::TextAlignBy::advance || l.ink.empty) return {0, l.advance};
    return {l.ink.x0, l.ink.x1 - l.ink.x0};
}

// The pen's start that puts the run on the point x: its left column at x,
// its middle at x (x - width / 2, rounded down), or its end at x.
inline int64_t pen_on_point(int64_t x, const PlacedRun& run, LowLevelRenderer::TextAlign align) {
    switch (align) {
        case LowLevelRenderer::TextAlign::left:
            return x - run.left;
        case LowLevelRenderer::TextAlign::center:
            return x - run.left - (run.width >> 1);
        case LowLevelRenderer::TextAlign::right:
            return x - run.left - run.width;
    }
    return x - run.left;
}

// The pen's start that puts the run in the width w from x: against x, centred
// ((w - width) / 2 rounded down from x), or against x + w.
inline int64_t pen_in_width(int64_t x, int64_t w, const PlacedRun& run, LowLevelRenderer::TextAlign align) {
    int64_t at = x;
    if (align == LowLevelRenderer::TextAlign::center) at = x + ((w - run.width) >> 1);
    if (align == LowLevelRenderer::TextAlign::right) at = x + w - run.width;
    return at - run.left;
}

}  // namespace quorrel::detail
