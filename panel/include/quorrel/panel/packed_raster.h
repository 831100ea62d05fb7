// A packed raster that owns its bytes: a frame, a picture converted to 1 bit,
// what a panel is sent. The layout is the renderer's (quorrel/renderer/packed_layout.h).
#pragma once

#include <cstdint>
#include <vector>

namespace quorrel {

struct PackedRaster {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> bits;  // (width * height + 7) / 8 bytes

    PackedRaster() = default;
    PackedRaster(int32_t w, int32_t h);  // all pixels off
    bool get(int32_t x, int32_t y) const;
    void set(int32_t x, int32_t y, bool on);
};

}  // namespace quorrel
