/*
 * Holds a picture as unpadded rows of four-byte pixels, top row first, and hands that buffer as it
 * stands to libpng's simplified write API.
 */
#include "tools/png_writer.h"

#include <png.h>

#include <algorithm>
#include <cstdio>

RgbaImage::RgbaImage(int32_t w, int32_t h, uint32_t rgba) : width(w), height(h), pixels() {
    pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    fill_rect(0, 0, w, h, rgba);
}

// The rectangle is clipped to the picture, so it may hang over an edge: x = -2 with w = 5 fills
// columns 0 to 2.
void RgbaImage::fill_rect(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t rgba) {
    for (int32_t j = std::max(y, 0); j < std::min(y + h, height); ++j)
        for (int32_t i = std::max(x, 0); i < std::min(x + w, width); ++i) {
            uint8_t* p = &pixels[(static_cast<std::size_t>(j) * width + i) * 4];
            // Shifts, not a copy of the word, keep red first in memory on any byte order:
            // 0xFF8000FF becomes FF 80 00 FF.
            p[0] = static_cast<uint8_t>(rgba >> 24);
            p[1] = static_cast<uint8_t>(rgba >> 16);
            p[2] = static_cast<uint8_t>(rgba >> 8);
            p[3] = static_cast<uint8_t>(rgba);
        }
}

bool write_png(const std::string& path, const RgbaImage& image) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    const bool ok = png_image_write_to_file(&png, path.c_str(), 0, image.pixels.data(), 0, nullptr) != 0;
    png_image_free(&png);
    if (!ok) std::remove(path.c_str());
    return ok;
}
