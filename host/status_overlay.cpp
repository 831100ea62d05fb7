// The overlay strip: the text drawn by the renderer into a 1-bit strip, then
// laid over the picture.
#include "host/detail/status_overlay.h"

#include <algorithm>
#include <vector>

#include <quorrel/fonts/fonts.h>
#include <quorrel/renderer/low_level_renderer.h>
#include <quorrel/renderer/packed_layout.h>

namespace quorrel {

int32_t overlay_rows(int32_t zoom) { return zoom >= 3 ? 20 : 10; }

void draw_status_overlay(PanelImage& picture, const std::string& text, int32_t zoom) {
    if (text.empty() || picture.width <= 0 || picture.height <= 0) return;
    const int32_t scale = zoom >= 3 ? 2 : 1;
    const int32_t rows = std::min(overlay_rows(zoom), picture.height);
    std::vector<uint8_t> strip(static_cast<std::size_t>(packed::byte_count(picture.width, rows)), 0);
    LowLevelRenderer r(strip.data(), picture.width, rows);
    r.set_font(font_BMplain);
    r.draw_string_scaled(2 * scale, scale, text.c_str(), scale, 0);
    const int32_t top = picture.height - rows;
    for (int32_t y = 0; y < rows; ++y)
        for (int32_t x = 0; x < picture.width; ++x) {
            uint8_t* p = &picture.rgba[(static_cast<std::size_t>(top + y) * static_cast<std::size_t>(picture.width) +
                                        static_cast<std::size_t>(x)) *
                                       4];
            if (packed::get_pixel(strip.data(), picture.width, rows, x, y)) {
                p[0] = kOverlayText >> 24, p[1] = kOverlayText >> 16 & 0xFF, p[2] = kOverlayText >> 8 & 0xFF;
            } else {
                for (int32_t c = 0; c < 3; ++c)
                    p[c] = static_cast<uint8_t>(p[c] / 4);  // the picture shows through, dark
            }
            p[3] = 0xFF;
        }
}

}  // namespace quorrel
