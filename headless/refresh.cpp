// The refresh cycle and the steps of one refresh.
#include <quorrel/headless/refresh.h>

#include <cstring>

#include <quorrel/headless/default_panel.h>
#include <quorrel/renderer/low_level_renderer.h>

namespace quorrel {

void InversionSchedule::count_refresh() {
    ++cycle_count;
    if (cycle_count % 8 == 0) {
        invert_display = !invert_display;
    }
}

void draw_refresh(LowLevelRenderer& renderer, uint8_t* raster, const FrameFunction& frame, const FrameInfo& info) {
    // The host zeroes the fixed 15000 bytes itself rather than asking the renderer.
    std::memset(raster, 0, kPanelRasterBytes);
    frame(renderer, info);
    if (info.inverted) {
        renderer.invert_buffer();
    }
}

void compose_refresh(LowLevelRenderer& renderer, uint8_t* raster, const FrameFunction& frame, const FrameInfo& info,
                     const PanelLook& look, uint8_t* rgba) {
    draw_refresh(renderer, raster, frame, info);
    to_rgba_into(raster, kPanelWidth, kPanelHeight, look, rgba);
}

}  // namespace quorrel
