// Grey levels to RGBA through a table of the 256 blended colours.
#include <quorrel/panel/grey_image.h>

#include <array>
#include <cstring>

#include <quorrel/renderer/packed_layout.h>

namespace quorrel {

// Turns grey levels, one byte a pixel, into RGBA pictures in a look's colours. clean_levels makes
// the levels from a packed raster, and grey_to_rgba sizes a picture and has grey_to_rgba_into fill
// it. The blend depends on the level alone, so it is worked out once for each of the 256 levels
// and then looked up per pixel. An image built with a side of 0 or less keeps that side but holds
// no levels.
GreyImage::GreyImage(int32_t w, int32_t h, uint8_t fill)
    : width(w),
      height(h),
      levels(w > 0 && h > 0 ? static_cast<std::size_t>(w) * static_cast<std::size_t>(h) : 0, fill) {}

// x must be within 0 to width - 1 and y within 0 to height - 1; the index is formed in size_t, so
// a large image does not overflow 32 bits.
uint8_t GreyImage::level(int32_t x, int32_t y) const {
    return levels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
}

GreyImage clean_levels(const PackedRaster& raster) {
    GreyImage image(raster.width, raster.height);
    // Level i is bit i because packed rows follow each other without padding, just as the levels
    // do.
    for (std::size_t i = 0; i < image.levels.size(); ++i)
        image.levels[i] = packed::get_bit(raster.bits.data(), static_cast<int64_t>(i)) ? 255 : 0;
    return image;
}

uint32_t blend_level(uint8_t level, const PanelLook& look) {
    uint32_t out = 0;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const int32_t p = static_cast<int32_t>(look.paper >> shift & 0xFF);
        const int32_t i = static_cast<int32_t>(look.ink >> shift & 0xFF);
        const int32_t d = (i - p) * level;
        // Division truncates toward zero, so a negative difference is rounded on its magnitude.
        // Paper 214, ink 56 and level 128 give d = -20224, then -(20351 / 255) = -79 and c = 135.
        const int32_t c = p + (d >= 0 ? (d + 127) / 255 : -((-d + 127) / 255));
        // c lies between p and i, so it fits its byte and cannot spill into the next channel.
        out |= static_cast<uint32_t>(c) << shift;
    }
    return out;
}

namespace {

// A colour 0xRRGGBBAA as the four bytes it occupies in the picture.
std::array<uint8_t, 4> as_bytes(uint32_t colour) {
    return {static_cast<uint8_t>(colour >> 24), static_cast<uint8_t>(colour >> 16), static_cast<uint8_t>(colour >> 8),
            static_cast<uint8_t>(colour)};
}

}  // namespace

void grey_to_rgba_into(const uint8_t* levels, int32_t width, int32_t height, const PanelLook& look, uint8_t* out) {
    if (width <= 0 || height <= 0) return;
    std::array<std::array<uint8_t, 4>, 256> colours;
    // The counter is wider than a byte because a uint8_t would wrap before reaching 256.
    for (unsigned l = 0; l < 256; ++l) colours[l] = as_bytes(blend_level(static_cast<uint8_t>(l), look));
    const std::array<uint8_t, 4> line = as_bytes(look.grid_color);
    const int32_t zoom = look.effective_zoom();
    const bool grid = look.grid && zoom >= 2;
    const auto w = static_cast<std::size_t>(width);
    if (zoom == 1) {
        const std::size_t pixels = w * static_cast<std::size_t>(height);
        for (std::size_t i = 0; i < pixels; ++i) std::memcpy(out + i * 4, colours[levels[i]].data(), 4);
        return;
    }
    const auto z = static_cast<std::size_t>(zoom);
    const std::size_t row_bytes = w * z * 4;
    for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
        uint8_t* first = out + y * z * row_bytes;
        uint8_t* p = first;
        for (std::size_t x = 0; x < w; ++x) {
            const uint8_t* colour = colours[levels[y * w + x]].data();
            for (std::size_t k = 0; k < z; ++k, p += 4) std::memcpy(p, grid && k == z - 1 ? line.data() : colour, 4);
        }
        // The first row already carries the grid column, so its copies do too; only the last row
        // of a gridded block is filled separately.
        for (std::size_t k = 1; k < z; ++k) {
            uint8_t* row = first + k * row_bytes;
            if (grid && k == z - 1)
                for (std::size_t i = 0; i < row_bytes; i += 4) std::memcpy(row + i, line.data(), 4);
            else
                std::memcpy(row, first, row_bytes);
        }
    }
}

PanelImage grey_to_rgba(const GreyImage& image, const PanelLook& look) {
    PanelImage out;
    if (image.width <= 0 || image.height <= 0) return out;
    out.width = picture_extent(image.width, look);
    out.height = picture_extent(image.height, look);
    // The buffer must have its full size before the call below, which writes through the bare
    // pointer.
    out.rgba.resize(rgba_size(image.width, image.height, look));
    grey_to_rgba_into(image.levels.data(), image.width, image.height, look, out.rgba.data());
    return out;
}

}  // namespace quorrel
