// How a panel is mounted: the raster turned by 0, 90, 180 or 270 degrees
// clockwise, and which shown pixel is which raster pixel. Heap-free; the
// host's window maps pointer positions through it.
#pragma once

#include <cstdint>

#include <quorrel/panel/default_panel.h>
#include <quorrel/renderer/geometry.h>

namespace quorrel {

// A pixel of the panel, in raster or in shown coordinates.
using PanelPoint = Point;

struct PanelGeometry {
    int32_t width = kPanelWidth;  // of the raster
    int32_t height = kPanelHeight;
    int32_t rotation = 0;  // 0, 90, 180 or 270; anything else is taken as 0

    // From anything with width, height and rotation (the host's PanelDescription).
    template <class Description>
    static constexpr PanelGeometry of(const Description& panel) {
        return {panel.width, panel.height, panel.rotation};
    }
    constexpr int32_t shown_width() const { return rotation == 90 || rotation == 270 ? height : width; }
    constexpr int32_t shown_height() const { return rotation == 90 || rotation == 270 ? width : height; }
    PanelPoint to_shown(PanelPoint raster) const;
    PanelPoint to_raster(PanelPoint shown) const;
    // A position in the window's picture (zoom picture pixels per shown
    // pixel) as the raster pixel under it; outside the picture, the nearest
    // edge pixel, so a drag that leaves the window ends on the edge.
    PanelPoint raster_under(double picture_x, double picture_y, int32_t zoom) const;
};

}  // namespace quorrel
