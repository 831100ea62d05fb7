// Grey pictures of a panel whose pixels are not just on or off (an e-paper
// panel between refreshes): one level a pixel, 0 paper to 255 ink, shown by
// blending the look's paper and ink colours.
#pragma once

#include <cstdint>
#include <vector>

#include <quorrel/panel/packed_raster.h>
#include <quorrel/panel/panel_look.h>

namespace quorrel {

struct GreyImage {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> levels;  // width * height, rows top to bottom

    GreyImage() = default;
    GreyImage(int32_t w, int32_t h, uint8_t fill = 0);
    uint8_t level(int32_t x, int32_t y) const;
};

// The levels of a packed raster shown clean: 255 where on, 0 where off.
GreyImage clean_levels(const PackedRaster& raster);

// Level l shows as paper + (ink - paper) * l / 255 in each channel, rounded
// to nearest; 0 is exactly paper and 255 exactly ink.
uint32_t blend_level(uint8_t level, const PanelLook& look);  // 0xRRGGBBAA

// As to_rgba_into, for levels: zoom and grid the same way, rgba_size(width,
// height, look) bytes into `out`, nothing allocated.
void grey_to_rgba_into(const uint8_t* levels, int32_t width, int32_t height, const PanelLook& look, uint8_t* out);
PanelImage grey_to_rgba(const GreyImage& image, const PanelLook& look = kPlainLook);

}  // namespace quorrel
