// The status strip: the text drawn by the renderer into a 1-bit strip, then
// coloured into the rows added below the picture.
#include "host/detail/status_overlay.h"

#include <vector>

#include <quorrel/fonts/fonts.h>
#include <quorrel/renderer/low_level_renderer.h>
#include <quorrel/renderer/packed_layout.h>

namespace quorrel {

// add_status_strip doubles the text from the same zoom of 3, so the two thresholds have to change
// together.
int32_t overlay_rows(int32_t zoom) { return zoom >= 3 ? 20 : 10; }

void add_status_strip(PanelImage& picture, const std::string& text, int32_t zoom) {
    if (picture.width <= 0) return;
    const int32_t scale = zoom >= 3 ? 2 : 1;
    const int32_t rows = overlay_rows(zoom);
    // All bits start at 0, the background. Empty text leaves them so, but the rows are still
    // added, which keeps the height independent of the text.
    std::vector<uint8_t> strip(static_cast<std::size_t>(packed::byte_count(picture.width, rows)), 0);
    if (!text.empty()) {
        LowLevelRenderer r(strip.data(), picture.width, rows);
        r.set_font(font_BMplain);
        r.draw_string_scaled(2 * scale, scale, text.c_str(), scale, 0);
    }
    const int32_t top = picture.height;
    picture.height += rows;
    // The new rows go at the end and the width stays the same, so the pixels already there keep
    // their places.
    picture.rgba.resize(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4);
    for (int32_t y = 0; y < rows; ++y)
        for (int32_t x = 0; x < picture.width; ++x) {
            uint8_t* p = &picture.rgba[(static_cast<std::size_t>(top + y) * static_cast<std::size_t>(picture.width) +
                                        static_cast<std::size_t>(x)) *
                                       4];
            const uint32_t c =
                packed::get_pixel(strip.data(), picture.width, rows, x, y) ? kOverlayText : kOverlayBackground;
            // Colours hold red in the top byte and alpha in the lowest: 0x11223344 is stored as
            // 11, 22, 33, 44.
            p[0] = static_cast<uint8_t>(c >> 24), p[1] = static_cast<uint8_t>(c >> 16);
            p[2] = static_cast<uint8_t>(c >> 8), p[3] = static_cast<uint8_t>(c);
        }
}

}  // namespace quorrel
