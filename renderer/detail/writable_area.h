// Internal: the writable area, the one rectangle every shape is cut to.
#pragma once

#include <cstdint>

namespace quorrel {

namespace detail {

// The raster cut by the clip rectangle while clipping is on: rows y0 .. y1 - 1
// and columns x0 .. x1 - 1, exactly the points the one pixel writer accepts.
// Empty when either range is.
struct WritableArea {
    int64_t x0, y0, x1, y1;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
    // Whether the inclusive box xa..xb, ya..yb (xa <= xb, ya <= yb) lies wholly
    // inside, so its pixels need no test.
    bool holds_box(int64_t xa, int64_t ya, int64_t xb, int64_t yb) const {
        return xa >= x0 && xb < x1 && ya >= y0 && yb < y1;
    }
};

}  // namespace detail

}  // namespace quorrel
