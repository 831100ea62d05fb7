// Points, sizes and rectangles in pixels: the one spelling every part of
// Quorrel uses for a place on a raster or a panel. The drawing interface's
// own ClipRect {x, y, w, h} and Vertex (a pair) keep their names; to_rect,
// to_clip and to_point convert, so both sides read the same rectangle.
#pragma once

#include <cstdint>
#include <utility>

namespace quorrel {

struct Point {
    int32_t x = 0;
    int32_t y = 0;
    constexpr bool operator==(const Point&) const = default;
};

struct Size {
    int32_t width = 0;
    int32_t height = 0;
    constexpr bool operator==(const Size&) const = default;
};

// Columns x .. x + width - 1, rows y .. y + height - 1; empty when width or
// height is 0 or less.
struct Rect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    constexpr bool operator==(const Rect&) const = default;

    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr Point origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    // 64-bit, so a rectangle near the int32 edges cannot overflow the test.
    constexpr bool contains(Point p) const {
        return !empty() && p.x >= x && p.y >= y && int64_t{p.x} < int64_t{x} + width &&
               int64_t{p.y} < int64_t{y} + height;
    }
};

// The drawing interface's spellings. Templates, so this header needs neither
// ClipRect's definition nor the renderer's: any {x, y, w, h} converts.
template <class Clip>
constexpr Rect to_rect(const Clip& clip) {
    return {clip.x, clip.y, clip.w, clip.h};
}
template <class Clip>
constexpr Clip to_clip(const Rect& r) {
    return Clip{r.x, r.y, r.width, r.height};
}
constexpr Point to_point(const std::pair<int32_t, int32_t>& vertex) { return {vertex.first, vertex.second}; }
constexpr std::pair<int32_t, int32_t> to_vertex(Point p) { return {p.x, p.y}; }

}  // namespace quorrel
