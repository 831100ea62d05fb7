// A rectangle of pixels, half-open: columns x .. x + w - 1, rows y .. y + h - 1.
// Empty when w or h is 0 or less.
#pragma once

#include <cstdint>

namespace quorrel::display {

struct Region {
    int32_t x = 0;
    int32_t y = 0;
    int32_t w = 0;
    int32_t h = 0;

    constexpr bool empty() const { return w <= 0 || h <= 0; }
    constexpr int32_t right() const { return x + w; }   // one past the last column
    constexpr int32_t bottom() const { return y + h; }  // one past the last row
    constexpr bool contains(int32_t px, int32_t py) const {
        return !empty() && px >= x && py >= y && px < right() && py < bottom();
    }
    constexpr bool operator==(const Region&) const = default;
};

// The smallest region holding both; an empty one adds nothing.
constexpr Region united(const Region& a, const Region& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    const int32_t x0 = a.x < b.x ? a.x : b.x, y0 = a.y < b.y ? a.y : b.y;
    const int32_t x1 = a.right() > b.right() ? a.right() : b.right();
    const int32_t y1 = a.bottom() > b.bottom() ? a.bottom() : b.bottom();
    return {x0, y0, x1 - x0, y1 - y0};
}

// The part of `r` inside a width x height panel.
constexpr Region clipped(const Region& r, int32_t width, int32_t height) {
    const int32_t x0 = r.x > 0 ? r.x : 0, y0 = r.y > 0 ? r.y : 0;
    const int32_t x1 = r.right() < width ? r.right() : width, y1 = r.bottom() < height ? r.bottom() : height;
    if (r.empty() || x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

// Widened outward to whole cells of `cw` columns and `ch` rows (what a
// controller addresses: byte columns, pages, lines), then cut to the panel.
constexpr Region rounded_out(const Region& r, int32_t cw, int32_t ch, int32_t width, int32_t height) {
    const Region c = clipped(r, width, height);  // never negative, so the divisions round down
    if (c.empty()) return {};
    const int32_t x0 = c.x / cw * cw, y0 = c.y / ch * ch;
    const int32_t x1 = (c.right() + cw - 1) / cw * cw, y1 = (c.bottom() + ch - 1) / ch * ch;
    return clipped({x0, y0, x1 - x0, y1 - y0}, width, height);
}

}  // namespace quorrel::display
