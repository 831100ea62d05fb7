// The frame the device host draws, shared with the tests that check its
// window: a one-pixel border, a filled 8 x 4 block at the raster's origin
// (so a turned panel shows where its origin went) and a diagonal.
#pragma once

#include <cstdint>
#include <vector>

#include <quorrel/renderer/low_level_renderer.h>

namespace e2e {

inline void draw_device_frame(quorrel::LowLevelRenderer& r, int32_t width, int32_t height) {
    r.draw_rectangle(0, 0, width, height, true);
    r.draw_filled_rectangle(0, 0, 8, 4, true);
    r.draw_line(10, 10, width / 2, height - 10, true);
}

inline std::vector<uint8_t> device_raster(int32_t width, int32_t height) {
    std::vector<uint8_t> bits((static_cast<std::size_t>(width) * static_cast<std::size_t>(height) + 7) / 8, 0);
    quorrel::LowLevelRenderer r(bits.data(), width, height);
    draw_device_frame(r, width, height);
    return bits;
}

}  // namespace e2e
