// What a caller's frame function is told at each refresh.
#pragma once

#include <cstdint>
#include <functional>

namespace quorrel {

class LowLevelRenderer;

struct FrameInfo {
    const char* command_line = "";  // the line being typed, NUL-terminated
    int32_t refresh_number = 0;     // 1 at the first refresh
    bool inverted = false;          // the host inverts the raster after the frame is drawn
};

// Draws one frame into the renderer's raster, which the host has zeroed.
using FrameFunction = std::function<void(LowLevelRenderer&, const FrameInfo&)>;

}  // namespace quorrel
