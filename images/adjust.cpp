// Gamma, contrast and brightness.
#include <quorrel/images/adjust.h>

#include <algorithm>
#include <cmath>

namespace quorrel::images {

bool is_identity(const Adjustments& a) { return a.gamma == 1 && a.contrast == 1 && a.brightness == 0; }

void adjust(GreyPicture& image, const Adjustments& a) {
    if (is_identity(a)) return;
    for (float& v : image.grey) {
        float t = v;
        // The clamp keeps the base of the power within 0 to 1. Gamma 2 lifts 64 to about 128.
        if (a.gamma != 1) t = 255.0f * std::pow(std::clamp(t, 0.0f, 255.0f) / 255.0f, 1.0f / a.gamma);
        // Contrast turns about mid-grey, so 127.5 stays put; results are clamped only after
        // brightness.
        t = 127.5f + (t - 127.5f) * a.contrast;
        t += 255.0f * a.brightness;
        v = std::clamp(t, 0.0f, 255.0f);
    }
}

}  // namespace quorrel::images
