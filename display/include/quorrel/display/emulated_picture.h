// An emulated controller's picture back in the user's orientation: what a
// window shows, and what a test compares with the frame that was drawn.
#pragma once

#include <cstdint>

#include <quorrel/display/mounting.h>

namespace quorrel::display {

// Writes the logical width x height raster (the renderer's packed layout)
// from `controller`, anything with bool lit(x, y) in native coordinates.
// Every pixel is written; spare bits of the last byte are left alone.
template <class Controller>
void picture_to_logical(const Controller& controller, uint8_t* logical_raster, Size logical, Mounting mounting) {
    for (int32_t y = 0; y < logical.height; ++y)
        for (int32_t x = 0; x < logical.width; ++x) {
            const Point n = to_native(Point{x, y}, logical, mounting);
            packed::set_bit(logical_raster, packed::bit_index(x, y, logical.width), controller.lit(n.x, n.y));
        }
}

}  // namespace quorrel::display
