// How a panel is mounted: the turn from the picture the user sees (the
// logical raster, drawn by the renderer) to the panel's own scan order (its
// native raster, what the controller's RAM holds). The eight turns are the
// renderer's RasterTurn: rotate_90 means the logical picture turned a
// quarter clockwise is what the controller scans.
#pragma once

#include <cstdint>

#include <quorrel/display/region.h>
#include <quorrel/renderer/geometry.h>
#include <quorrel/renderer/low_level_renderer.h>

namespace quorrel::display {

using Mounting = RasterTurn;

// Sizes and points are the ones every part of Quorrel uses (quorrel/renderer/geometry.h).
using Size = ::quorrel::Size;

constexpr bool swaps_axes(Mounting m) {
    return m == Mounting::rotate_90 || m == Mounting::rotate_270 || m == Mounting::transpose ||
           m == Mounting::anti_transpose;
}

// The native size of a logical width x height picture, and back (the same).
constexpr Size native_size(Size logical, Mounting m) {
    return swaps_axes(m) ? Size{logical.height, logical.width} : logical;
}

using Point = ::quorrel::Point;

// Where logical pixel p of a `logical`-sized picture lands on the panel, as
// turn_raster() moves it. A value other than the eight is taken as none.
constexpr Point to_native(Point p, Size logical, Mounting m) {
    const int32_t w = logical.width, h = logical.height;
    switch (m) {
        case Mounting::rotate_90:
            return {h - 1 - p.y, p.x};
        case Mounting::rotate_180:
            return {w - 1 - p.x, h - 1 - p.y};
        case Mounting::rotate_270:
            return {p.y, w - 1 - p.x};
        case Mounting::mirror_x:
            return {w - 1 - p.x, p.y};
        case Mounting::mirror_y:
            return {p.x, h - 1 - p.y};
        case Mounting::transpose:
            return {p.y, p.x};
        case Mounting::anti_transpose:
            return {h - 1 - p.y, w - 1 - p.x};
        default:
            return p;
    }
}

// The logical pixel shown at native pixel q: the inverse of to_native. A
// pointer on the panel's glass comes back to the user's picture this way.
constexpr Point to_logical(Point q, Size logical, Mounting m) {
    const int32_t w = logical.width, h = logical.height;
    switch (m) {
        case Mounting::rotate_90:
            return {q.y, h - 1 - q.x};
        case Mounting::rotate_180:
            return {w - 1 - q.x, h - 1 - q.y};
        case Mounting::rotate_270:
            return {w - 1 - q.y, q.x};
        case Mounting::mirror_x:
            return {w - 1 - q.x, q.y};
        case Mounting::mirror_y:
            return {q.x, h - 1 - q.y};
        case Mounting::transpose:
            return {q.y, q.x};
        case Mounting::anti_transpose:
            return {w - 1 - q.y, h - 1 - q.x};
        default:
            return q;
    }
}

// A logical region's native region: a turned rectangle is a rectangle, so
// its two corners decide it.
constexpr Region to_native(const Region& r, Size logical, Mounting m) {
    if (r.empty()) return {};
    const Point a = to_native(Point{r.x, r.y}, logical, m);
    const Point b = to_native(Point{r.right() - 1, r.bottom() - 1}, logical, m);
    const int32_t x0 = a.x < b.x ? a.x : b.x, x1 = a.x < b.x ? b.x : a.x;
    const int32_t y0 = a.y < b.y ? a.y : b.y, y1 = a.y < b.y ? b.y : a.y;
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// The logical picture read in the panel's native order: what every memory
// layout writer takes. Reading is per pixel and costs only what is read, so
// a flush turns only its dirty region.
class NativePixels {
public:
    NativePixels(const uint8_t* logical_raster, Size logical, Mounting m)
        : bits_(logical_raster), logical_(logical), mounting_(m), native_(native_size(logical, m)) {}

    int32_t width() const { return native_.width; }
    int32_t height() const { return native_.height; }
    // Native pixel (x, y); false outside the panel.
    bool get(int32_t x, int32_t y) const {
        if (x < 0 || y < 0 || x >= native_.width || y >= native_.height) return false;
        const Point p = to_logical(Point{x, y}, logical_, mounting_);
        return packed::get_bit(bits_, packed::bit_index(p.x, p.y, logical_.width));
    }

private:
    const uint8_t* bits_;
    Size logical_;
    Mounting mounting_;
    Size native_;
};

}  // namespace quorrel::display
