// The refresh cycle: which refreshes are inverted, and how a refresh turns
// the framebuffer into screen pixels.
#pragma once

#include <cstdint>

#include <quorrel/headless/frame_info.h>
#include <quorrel/headless/default_panel.h>
#include <quorrel/headless/panel_look.h>

namespace quorrel {

class LowLevelRenderer;

// Refreshes 1-7 are normal, then the display flips at every multiple of 8:
// 8-15 inverted, 16-23 normal, and so on.
struct InversionSchedule {
    int32_t cycle_count = 0;  // refreshes made so far
    bool invert_display = false;

    // Counts one refresh; the refresh that flips is already drawn flipped.
    void count_refresh();
};

// Converts a packed 400 x 300 raster (15000 bytes) to 480000 RGBA bytes:
// a 1 bit becomes opaque white, a 0 bit opaque black.
inline void convert_raster_to_rgba(const uint8_t* raster, uint8_t* rgba) {
    to_rgba_into(raster, kPanelWidth, kPanelHeight, kPlainLook, rgba);
}

// The drawing of one refresh after it has been counted: zero the raster
// (15000 bytes), let `frame` draw through `renderer` (which must be bound to
// `raster`), and invert it if `info.inverted`.
void draw_refresh(LowLevelRenderer& renderer, uint8_t* raster, const FrameFunction& frame, const FrameInfo& info);

// A whole refresh after it has been counted: draw_refresh, then convert the
// raster into `rgba` (rgba_size(kPanelWidth, kPanelHeight, look) bytes).
void compose_refresh(LowLevelRenderer& renderer, uint8_t* raster, const FrameFunction& frame, const FrameInfo& info,
                     const PanelLook& look, uint8_t* rgba);

}  // namespace quorrel
