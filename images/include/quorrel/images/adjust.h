// Tone changes before dithering, applied in this order: gamma, contrast,
// brightness, each on the 0..255 greys, the result clamped to 0..255.
#pragma once

#include <quorrel/images/grey_picture.h>

namespace quorrel::images {

struct Adjustments {
    float gamma = 1;       // > 0; v = 255 (v / 255)^(1 / gamma): above 1 lightens the mid-greys
    float contrast = 1;    // >= 0; v = 127.5 + (v - 127.5) contrast: 0 is flat mid-grey, 2 doubles
    float brightness = 0;  // -1..1; v = v + 255 brightness
};

bool is_identity(const Adjustments& a);
void adjust(GreyPicture& image, const Adjustments& a);

}  // namespace quorrel::images
