// Frames without a window: the raster that the host would show at a given
// refresh.
#pragma once

#include <cstdint>
#include <quorrel/headless/frame_info.h>
#include <quorrel/panel/packed_raster.h>

namespace quorrel {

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
