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
// A valid progressive grey JPEG of as many scans as successive approximation
// allows: each coefficient in a scan of its own, sent a bit at a time (704).
std::string many_scan_jpeg(int32_t width, int32_t height);
// A flat progressive colour JPEG without subsampling: its decoder holds
// 6 bytes of coefficients a pixel.
std::string progressive_colour_jpeg(int32_t width, int32_t height);
// The same file with the frame header's size changed to claim width x height.
std::string jpeg_claiming(std::string jpeg, uint16_t width, uint16_t height);

}  // namespace quorrel
