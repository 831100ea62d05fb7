// An emulated panel controller shown in the emulator's window: the window is
// one more end of the flush path. Your driver and transport code send their
// bytes to an emulated controller (quorrel/display/emulated_*.h); this puts
// the controller's picture, turned back to the user's orientation, into the
// window's raster, so the window shows what the controller was told (a
// wrong command shows as a wrong picture) and pointer events arrive in the
// coordinates you draw in. Open the window at the frame's logical size.
#pragma once

#include <quorrel/display/emulated_picture.h>
#include <quorrel/display/frame.h>
#include <quorrel/display/region.h>
#include <quorrel/headless/epaper_model.h>
#include <quorrel/host/emulator.h>

namespace quorrel {

// Copies the controller's picture into the window's raster; then refresh it
// as the panel would (refresh(), or partial_refresh() of logical_region()).
template <class Controller>
void show_controller_picture(Emulator& window, const Controller& controller, const display::Frame& frame) {
    display::picture_to_logical(controller, window.raster(), frame.logical_size(), frame.mounting());
}

// A native region a flush sent, as the window's (logical) refresh region.
inline RefreshRegion logical_region(const display::Frame& frame, const display::Region& native) {
    // Turning back is the inverse turn of the same rectangle: map its corners.
    const display::Size logical = frame.logical_size();
    const display::Point a = display::to_logical({native.x, native.y}, logical, frame.mounting());
    const display::Point b = display::to_logical({native.right() - 1, native.bottom() - 1}, logical, frame.mounting());
    const int32_t x0 = a.x < b.x ? a.x : b.x, x1 = a.x < b.x ? b.x : a.x;
    const int32_t y0 = a.y < b.y ? a.y : b.y, y1 = a.y < b.y ? b.y : a.y;
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace quorrel
