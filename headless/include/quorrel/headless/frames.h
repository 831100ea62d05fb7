// Frames without a window: the raster that the host would show at a given
// refresh.
#pragma once

#include <cstdint>
#include <vector>

#include <quorrel/headless/frame_info.h>

namespace quorrel {

// A packed raster that owns its bytes (layout as the renderer's).
struct PackedRaster {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> bits;  // (width * height + 7) / 8 bytes

    PackedRaster() = default;
    PackedRaster(int32_t w, int32_t h);  // all pixels off
    bool get(int32_t x, int32_t y) const;
    void set(int32_t x, int32_t y, bool on);
};

// Whether the host shows refresh `refresh_number` inverted (8-15, 24-31, ...);
// 0 and below are before the first refresh and never inverted. The panel's
// rule (quorrel/panel/refresh_schedule.h) with the program's period.
bool is_inverted_refresh(int32_t refresh_number);

// One refresh as the host draws it, into `raster` (width x height, packed,
// the raster `renderer` is bound to): zeroed, drawn by `frame`, then inverted
// when `info.inverted`. Allocates nothing.
void draw_frame(LowLevelRenderer& renderer, uint8_t* raster, int32_t width, int32_t height, const FrameFunction& frame,
                const FrameInfo& info);

// The 400 x 300 raster exactly as the host makes it at that refresh: zeroed,
// drawn by `frame` (told the refresh number, the line and the inversion), then
// inverted during inverted periods.
PackedRaster render_frame(const FrameFunction& frame, int32_t refresh_number, const char* command_line = "");

}  // namespace quorrel
