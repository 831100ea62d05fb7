// Headless frames: the raster the host would show at a given refresh.
#include <quorrel/headless/frames.h>

#include <cstring>

#include <quorrel/panel/default_panel.h>
#include <quorrel/panel/refresh_schedule.h>
#include <quorrel/renderer/low_level_renderer.h>
#include <quorrel/renderer/packed_layout.h>

namespace quorrel {

bool is_inverted_refresh(int32_t refresh_number) { return inverted_refresh(refresh_number, kInvertEvery); }

void draw_frame(LowLevelRenderer& renderer, uint8_t* raster, int32_t width, int32_t height, const FrameFunction& frame,
                const FrameInfo& info) {
    // The host zeroes the raster itself rather than asking the renderer.
    std::memset(raster, 0, static_cast<std::size_t>(packed::byte_count(width, height)));
    frame(renderer, info);
    if (info.inverted) renderer.invert_buffer();
}

PackedRaster render_frame(const FrameFunction& frame, int32_t refresh_number, const char* command_line) {
    PackedRaster raster(kPanelWidth, kPanelHeight);
    LowLevelRenderer renderer(raster.bits.data(), kPanelWidth, kPanelHeight);
    const FrameInfo info{command_line, refresh_number, is_inverted_refresh(refresh_number)};
    draw_frame(renderer, raster.bits.data(), kPanelWidth, kPanelHeight, frame, info);
    return raster;
}

}  // namespace quorrel
