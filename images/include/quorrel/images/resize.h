// Changing a picture's size. Shrinking averages every source pixel's area
// into the pixel it falls in (a pixel cut by a boundary counts in part on
// each side); enlarging repeats pixels, blending only where a boundary cuts
// one, which keeps icons crisp.
#pragma once

#include <cstdint>
#include <optional>

#include <quorrel/files/image_limits.h>
#include <quorrel/images/grey_picture.h>

namespace quorrel::images {

struct SizeRequest {
    int32_t width = 0;        // 0: from the height (or the picture's own)
    int32_t height = 0;       // 0: from the width (or the picture's own)
    bool keep_aspect = true;  // with both given: the largest size of the picture's shape inside them
};

// 64-bit, unlike quorrel::Size: a picture's size is checked against
// image_limits only after it is worked out.
struct PictureSize {
    int64_t width = 0;
    int64_t height = 0;
};

// The size a request gives for a picture of `source` size: never below 1 a
// side. 64-bit, so a caller checks it against image_limits before resizing.
PictureSize fit_size(PictureSize source, const SizeRequest& request);

// Area averaging to width x height (both at least 1).
GreyPicture resize_area(const GreyPicture& source, int32_t width, int32_t height);

}  // namespace quorrel::images
