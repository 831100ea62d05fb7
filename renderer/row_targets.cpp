// The writable area and the two row targets of the new shapes.
#include "renderer/detail/row_targets.h"

#include <quorrel/renderer/low_level_renderer.h>

namespace quorrel {

detail::Bounds LowLevelRenderer::bounds() const {
    const Window v = window();
    return {v.x0, v.y0, v.x1, v.y1};
}

detail::SolidRows LowLevelRenderer::solid_rows(bool color) const {
    return {buffer, byte_size(), width, bounds(), color};
}

detail::ShadeRows LowLevelRenderer::shade_rows(const Shade& shade) const {
    return {buffer, byte_size(), width, bounds(), shade};
}

}  // namespace quorrel
