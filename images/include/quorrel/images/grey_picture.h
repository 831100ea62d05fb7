// A picture in greys, the form every step of the conversion works on: 0 is
// black, 255 white, with fractions in between (no rounding between steps).
// It measures light. The panel's GreyImage (quorrel/panel/grey_image.h)
// measures ink, 0 paper to 255 ink, in whole levels: a different thing, so a
// different name, and both can be used together.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorrel::images {

struct GreyPicture {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<float> grey;  // row after row, width * height values in 0..255

    GreyPicture() = default;
    GreyPicture(int32_t w, int32_t h, float fill = 0)
        : width(w), height(h), grey(static_cast<std::size_t>(int64_t{w} * h), fill) {}

    float at(int32_t x, int32_t y) const { return grey[index(x, y)]; }
    float& at(int32_t x, int32_t y) { return grey[index(x, y)]; }

private:
    std::size_t index(int32_t x, int32_t y) const { return static_cast<std::size_t>(int64_t{y} * width + x); }
};

}  // namespace quorrel::images
