// Writes 8-bit RGBA pictures as PNG files through libpng.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct RgbaImage {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4 bytes: red, green, blue, alpha

    RgbaImage(int32_t w, int32_t h, uint32_t rgba = 0x000000FF);
    void fill_rect(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t rgba);
};

// Returns false (and leaves no partial file) when the file cannot be written.
bool write_png(const std::string& path, const RgbaImage& image);
