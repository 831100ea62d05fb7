// The line art of the built-in picture, drawn with the renderer itself.
#pragma once

namespace quorrel {

class LowLevelRenderer;

// Draws the picture as 1 bits (ink) onto a zeroed 400 x 300 raster; the
// generator complements the result, since the stored picture keeps ink as 0.
void draw_girl_at_desk(LowLevelRenderer& r);

}  // namespace quorrel
