// The picture of docs/display.md: one flush followed from the drawing to the
// glass, on a departure board's 2.13" e-paper panel mounted on its side.
#pragma once

#include "scripts/generators/rgba_canvas.h"

namespace quorrel {

RgbaCanvas flush_path_picture();

}  // namespace quorrel
