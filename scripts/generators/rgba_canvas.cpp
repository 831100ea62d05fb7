/*
 * Sizes a four-byte-per-pixel buffer, paints clipped rectangles into it, the first being the
 * background, and passes it to the headless library's PNG writer.
 */
#include "scripts/generators/rgba_canvas.h"

#include <algorithm>

#include <quorrel/headless/headless.h>

namespace quorrel {

RgbaCanvas::RgbaCanvas(int32_t w, int32_t h, uint32_t color) {
    width = w;
    height = h;
    rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    // Has to follow the size and the resize, since fill_rect clips to width and height and writes
    // into rgba.
    fill_rect(0, 0, w, h, color);
}

void RgbaCanvas::fill_rect(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t color) {
    // Both ranges are cut to the canvas: x = -2 with w = 5 paints columns 0 to 2.
    for (int32_t j = std::max(y, 0); j < std::min(y + h, height); ++j)
        for (int32_t i = std::max(x, 0); i < std::min(x + w, width); ++i) {
            uint8_t* p = &rgba[static_cast<std::size_t>((int64_t{j} * width + i) * 4)];
            p[0] = static_cast<uint8_t>(color >> 24);
            p[1] = static_cast<uint8_t>(color >> 16);
            p[2] = static_cast<uint8_t>(color >> 8);
            p[3] = static_cast<uint8_t>(color);
        }
}

bool write_png(const std::string& path, const RgbaCanvas& image) { return write_png_file(path, image); }

}  // namespace quorrel
