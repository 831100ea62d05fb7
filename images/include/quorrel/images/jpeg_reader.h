// JPEG files in greys (libjpeg-turbo), with the same size limit and reasons
// as every other reader: the header is checked before anything is decoded,
// and a truncated or corrupt stream is refused instead of shown half grey.
#pragma once

#include <optional>
#include <string_view>

#include <quorrel/files/image_limits.h>
#include <quorrel/images/grey_picture.h>

namespace quorrel::images {

bool looks_like_jpeg(std::string_view file);
std::optional<GreyPicture> read_jpeg_bytes(std::string_view file, ImageReadFailure* failure);

}  // namespace quorrel::images
