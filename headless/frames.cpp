// Headless frames: the raster the host would show at a given refresh.
#include <quorrel/headless/frames.h>

#include <quorrel/headless/default_panel.h>
#include <quorrel/headless/refresh.h>
#include <quorrel/renderer/low_level_renderer.h>
#include <quorrel/renderer/packed_layout.h>

namespace quorrel {

PackedRaster::PackedRaster(int32_t w, int32_t h) : width(w), height(h) {
    bits.assign(static_cast<std::size_t>(packed::byte_count(w, h)), 0);
}

bool PackedRaster::get(int32_t x, int32_t y) const { return packed::get_pixel(bits.data(), width, height, x, y); }

void PackedRaster::set(int32_t x, int32_t y, bool on) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    packed::set_bit(bits.data(), packed::bit_index(x, y, width), on);
}

bool is_inverted_refresh(int32_t refresh_number) {
    // Counted through the host's own schedule so the two can never disagree.
    InversionSchedule schedule;
    for (int32_t n = 0; n < refresh_number; ++n) schedule.count_refresh();
    return schedule.invert_display;
}

PackedRaster render_frame(const FrameFunction& frame, int32_t refresh_number, const char* command_line) {
    PackedRaster raster(kPanelWidth, kPanelHeight);
    LowLevelRenderer renderer(raster.bits.data(), kPanelWidth, kPanelHeight);
    const FrameInfo info{command_line, refresh_number, is_inverted_refresh(refresh_number)};
    // The host's own refresh step, so that zeroing, drawing and inversion match it.
    draw_refresh(renderer, raster.bits.data(), frame, info);
    return raster;
}

}  // namespace quorrel
