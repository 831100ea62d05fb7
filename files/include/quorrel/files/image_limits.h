// What every picture reader accepts, and the reason it gives when it refuses.
//
// Readers check a header against these limits, and that the file can hold
// the pixels the header promises, before they allocate anything for the
// pixels: a hostile or corrupt file costs no more memory than a picture
// within the limits. The limits are generous for a 1-bit panel (no panel
// comes near them) and keep the largest accepted picture's RGBA copy at
// 256 MiB.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quorrel {

namespace image_limits {

constexpr int64_t kMaxSide = 16384;                // pixels, either side
constexpr int64_t kMaxPixels = int64_t{64} << 20;  // 64 Mpixel (67 108 864)
// A file is read whole; none within the pixel limits needs more than this.
constexpr int64_t kMaxFileBytes = int64_t{1} << 30;  // 1 GiB

}  // namespace image_limits

// Why a reader refused a file.
enum class ImageReadError {
    unreadable,    // missing, a folder, or no permission
    wrong_format,  // not the kind of file the reader reads
    wrong_depth,   // the right family, but a depth or variant it does not read
    too_large,     // a header (or file) beyond image_limits
    truncated,     // fewer bytes than the header promises
    corrupt,       // damaged data: bad checksum, bad compressed stream
};

struct ImageReadFailure {
    ImageReadError error = ImageReadError::corrupt;
    std::string message;  // one line for a person, without the file's name
};

// "unreadable", "too large", ... for messages and test names.
const char* image_read_error_name(ImageReadError error);

// Nothing when width x height is within the limits; otherwise the failure:
// too_large, or corrupt for a zero or negative size. 64-bit throughout.
std::optional<ImageReadFailure> check_image_size(int64_t width, int64_t height);

// Stores the failure where the caller asked for one (`out` may be null) and
// returns nothing, so a reader can `return refuse(out, ...)`.
std::nullopt_t refuse(ImageReadFailure* out, ImageReadError error, std::string message);

}  // namespace quorrel
