// Reading a PNG's pixels as RGBA into memory the caller provides, so that a
// converter can decode straight into its own picture's storage and hold one
// copy of the pixels, not two.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include <quorrel/files/image_limits.h>

namespace quorrel::detail {

// Checks the file (chunks, size limits, enough data), then asks `storage`
// for width x height x 4 bytes and decodes into them. False, with the
// failure, when refused or damaged.
bool read_png_rgba_into(std::string_view file, const std::function<uint8_t*(int32_t width, int32_t height)>& storage,
                        ImageReadFailure* failure);

}  // namespace quorrel::detail
