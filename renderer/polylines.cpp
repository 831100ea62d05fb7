// Open polylines: the lines between consecutive vertices.
#include <quorrel/renderer/low_level_renderer.h>
#include "renderer/detail/canvas.h"

namespace quorrel {

// Each inner vertex ends one line and starts the next; it is written twice,
// which a union does not show.
void LowLevelRenderer::draw_polyline(VertexList points, bool color) {
    const detail::Canvas c(*this);
    for (std::size_t i = 1; i < points.size(); ++i)
        c.line(points[i - 1].first, points[i - 1].second, points[i].first, points[i].second, color);
}

}  // namespace quorrel
