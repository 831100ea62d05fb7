// Sectors (pies), rings and ring segments: distance bands about a centre,
// cut by draw_arc's directions when they are sectors.
#include <algorithm>

#include <quorrel/renderer/low_level_renderer.h>
#include "renderer/detail/canvas.h"
#include "renderer/detail/round_geometry.h"

namespace quorrel {

namespace {

using detail::WritableArea;

using detail::Band;

// The ring r_inner - 1/2 <= rho < r_outer + 1/2, radii in either order; the
// half-pixel bounds never fall on a pixel centre.
Band ring_band(int32_t r_inner, int32_t r_outer) {
    // Both are widened to 64 bits here so that doubling a large radius below cannot overflow.
    // Equal radii still leave a band one pixel wide on the axes: 4 and 4 give 7 <= 2 rho < 9.
    const int64_t a = std::min(r_inner, r_outer), b = std::max(r_inner, r_outer);
    // The bounds are on 2 rho, hence odd, while 4 rho^2 is a multiple of 4 at a pixel centre, so
    // no tie arises. An inner radius of 0 gives -1, the same band as pie_band.
    return detail::half_open_band(2 * a - 1, 2 * b + 1);
}
// The pie's disc rho < r + 1/2 (nothing for r < 0).
Band pie_band(int32_t r) { return detail::half_open_band(-1, 2 * int64_t{r} + 1); }

template <class Target>
void sector(int32_t cx, int32_t cy, Band band, int32_t start, int32_t end, const WritableArea& b, Target target) {
    // The filter takes the row target's place, so the band is walked as for a whole ring and its
    // runs are cut by angle on their way to `target`.
    detail::SectorFilter<Target> filter{cx, cy, detail::angle_range(start, end), target};
    // Outer goes before inner here, the reverse of half_open_band's order.
    detail::band_rows(cx, cy, band.outer, band.inner, b, filter);
}

}  // namespace

// The pie reaches half a pixel beyond the shaded draw_filled_circle: with r = 2, offset (2, 1) has
// 4 rho^2 = 20, under 25 here but over the circle's 16.
void LowLevelRenderer::draw_filled_arc(int32_t cx, int32_t cy, int32_t r, int32_t start_angle, int32_t end_angle,
                                       bool color) {
    const detail::Canvas c(*this);
    sector(cx, cy, pie_band(r), start_angle, end_angle, c.area(), c.solid_rows(color));
}

void LowLevelRenderer::draw_filled_arc(int32_t cx, int32_t cy, int32_t r, int32_t start_angle, int32_t end_angle,
                                       const Shade& shade) {
    const detail::Canvas c(*this);
    sector(cx, cy, pie_band(r), start_angle, end_angle, c.area(), c.shade_rows(shade));
}

void LowLevelRenderer::draw_filled_ring(int32_t cx, int32_t cy, int32_t r_inner, int32_t r_outer, bool color) {
    const detail::Canvas c(*this);
    const Band band = ring_band(r_inner, r_outer);
    // No area is passed, unlike in the shaded call; the row target is all that can carry the clip.
    detail::solid_band_rows(cx, cy, band.outer, band.inner, c.solid_rows(color));
}

void LowLevelRenderer::draw_filled_ring(int32_t cx, int32_t cy, int32_t r_inner, int32_t r_outer, const Shade& shade) {
    const detail::Canvas c(*this);
    const Band band = ring_band(r_inner, r_outer);
    detail::band_rows(cx, cy, band.outer, band.inner, c.area(), c.shade_rows(shade));
}

// Only the two outlines are drawn, so pixels between them keep their value.
void LowLevelRenderer::draw_ring(int32_t cx, int32_t cy, int32_t r_inner, int32_t r_outer, bool color) {
    draw_circle(cx, cy, r_inner, color);
    draw_circle(cx, cy, r_outer, color);
}

void LowLevelRenderer::draw_ring_segment(int32_t cx, int32_t cy, int32_t r_inner, int32_t r_outer, int32_t start_angle,
                                         int32_t end_angle, bool color) {
    const detail::Canvas c(*this);
    sector(cx, cy, ring_band(r_inner, r_outer), start_angle, end_angle, c.area(), c.solid_rows(color));
}

// Band and angles match the solid overload; only the row target differs.
void LowLevelRenderer::draw_ring_segment(int32_t cx, int32_t cy, int32_t r_inner, int32_t r_outer, int32_t start_angle,
                                         int32_t end_angle, const Shade& shade) {
    const detail::Canvas c(*this);
    sector(cx, cy, ring_band(r_inner, r_outer), start_angle, end_angle, c.area(), c.shade_rows(shade));
}

}  // namespace quorrel
