// A picture file to a packed 1-bit raster in one call: read (any supported
// kind, in greys), resize, adjust the tone, dither, invert. Also the way to
// load a picture at run time, in tools and tests.
#pragma once

#include <optional>
#include <string>

#include <quorrel/panel/packed_raster.h>
#include <quorrel/files/image_limits.h>
#include <quorrel/images/adjust.h>
#include <quorrel/images/dither.h>
#include <quorrel/images/grey_picture.h>
#include <quorrel/images/picture_reader.h>
#include <quorrel/images/resize.h>

namespace quorrel::images {

struct ConvertOptions {
    ReadOptions read;
    SizeRequest size;
    Adjustments tone;
    DitherMethod method = DitherMethod::floyd_steinberg;
    float level = 128;    // threshold only: greys from `level` up are light
    bool invert = false;  // swaps light and dark in the result (dark pixels become the 1 bits)
};

// The steps after reading. Refused (too_large) when the requested size is
// beyond image_limits.
std::optional<PackedRaster> convert_picture(const GreyPicture& picture, const ConvertOptions& options,
                                            ImageReadFailure* failure);
std::optional<PackedRaster> convert_picture_file(const std::string& path, const ConvertOptions& options,
                                                 ImageReadFailure* failure);

}  // namespace quorrel::images
