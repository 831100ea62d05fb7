// Turning panel pixels between the raster and the way it is mounted.
#include <quorrel/panel/mount.h>

#include <algorithm>
#include <cmath>

namespace quorrel {

// Maps pixels between the raster and its turned view. to_shown and to_raster undo each other case
// by case, so they must change together: on a 400 x 300 panel at 90, raster (0, 0) shows at (299,
// 0) and maps back to (0, 0). raster_under reduces a picture position to a shown pixel, then uses
// to_raster.
PanelPoint PanelGeometry::to_shown(PanelPoint r) const {
    switch (rotation) {
        case 90:
            return {height - 1 - r.y, r.x};
        case 180:
            return {width - 1 - r.x, height - 1 - r.y};
        case 270:
            return {r.y, width - 1 - r.x};
        default:
            return r;
    }
}

PanelPoint PanelGeometry::to_raster(PanelPoint s) const {
    switch (rotation) {
        case 90:
            return {s.y, height - 1 - s.x};
        case 180:
            return {width - 1 - s.x, height - 1 - s.y};
        case 270:
            return {width - 1 - s.y, s.x};
        default:
            return s;
    }
}

PanelPoint PanelGeometry::raster_under(double picture_x, double picture_y, int32_t zoom) const {
    const double z = zoom < 1 ? 1.0 : static_cast<double>(zoom);
    const auto shown = [z](double at, int32_t extent) {
        const double cell = std::floor(at / z);
        // Clamping comes before the cast, since converting a double outside int32_t's range is
        // undefined.
        return static_cast<int32_t>(std::clamp(cell, 0.0, static_cast<double>(extent - 1)));
    };
    return to_raster({shown(picture_x, shown_width()), shown(picture_y, shown_height())});
}

}  // namespace quorrel
