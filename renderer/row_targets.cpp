// The writable area and the two row targets of the new shapes.
#include "renderer/row_targets.h"

#include "renderer/low_level_renderer.h"

quorrel_detail::Bounds LowLevelRenderer::bounds() const {
    const Window v = window();
    return {v.x0, v.y0, v.x1, v.y1};
}

quorrel_detail::SolidRows LowLevelRenderer::solid_rows(bool color) const {
    return {buffer, byte_size(), width, bounds(), color};
}

quorrel_detail::ShadeRows LowLevelRenderer::shade_rows(const Shade& shade) const {
    return {buffer, byte_size(), width, bounds(), shade};
}
