// The refresh cycle and the raster-to-RGBA conversion.
#include "app/refresh.h"

#include <cstring>

#include "app/panel.h"
#include "renderer/low_level_renderer.h"

void InversionSchedule::count_refresh() {
    ++cycle_count;
    if (cycle_count % 8 == 0) {
        invert_display = !invert_display;
    }
}

void convert_raster_to_rgba(const uint8_t* raster, uint8_t* rgba) {
    for (std::size_t j = 0; j < kPanelPixels; ++j) {
        const bool on = (raster[j / 8] >> (7 - j % 8)) & 1;
        const uint8_t v = on ? 255 : 0;
        rgba[4 * j] = v;
        rgba[4 * j + 1] = v;
        rgba[4 * j + 2] = v;
        rgba[4 * j + 3] = 255;
    }
}

void compose_refresh(LowLevelRenderer& renderer, uint8_t* raster, const FrameFunction& frame,
                     const FrameInfo& info, uint8_t* rgba) {
    // The host zeroes the fixed 15000 bytes itself rather than asking the renderer.
    std::memset(raster, 0, kPanelRasterBytes);
    frame(renderer, info);
    if (info.inverted) {
        renderer.invert_buffer();
    }
    convert_raster_to_rgba(raster, rgba);
}
