// JPEG files made in the test, through libjpeg's encoder, and hand-damaged
// copies of them.
#pragma once

#include <cstdint>
#include <string>

namespace quorrel {

// A greyscale JPEG of width x height whose pixel (x, y) is grey(x, y).
std::string grey_jpeg(int32_t width, int32_t height, uint8_t (*grey)(int32_t x, int32_t y), int quality = 95,
                      bool progressive = false);
// A solid-colour JPEG: RGB stored as YCbCr, or (with `cmyk`) the four inks.
std::string solid_jpeg(int32_t width, int32_t height, uint8_t r, uint8_t g, uint8_t b, bool cmyk = false);
// The same file with the frame header's size changed to claim width x height.
std::string jpeg_claiming(std::string jpeg, uint16_t width, uint16_t height);

}  // namespace quorrel
