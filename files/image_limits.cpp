// The picture size limit and the reasons readers give.
#include <quorrel/files/image_limits.h>

#include <utility>

namespace quorrel {

// With no default case, a compiler can warn about an enumerator left unnamed; a value outside the
// enum falls past the switch and reads "corrupt".
const char* image_read_error_name(ImageReadError error) {
    switch (error) {
        case ImageReadError::unreadable:
            return "unreadable";
        case ImageReadError::wrong_format:
            return "wrong format";
        case ImageReadError::wrong_depth:
            return "wrong depth";
        case ImageReadError::too_large:
            return "too large";
        case ImageReadError::truncated:
            return "truncated";
        case ImageReadError::corrupt:
            return "corrupt";
    }
    return "corrupt";
}

std::optional<ImageReadFailure> check_image_size(int64_t width, int64_t height) {
    const std::string size = std::to_string(width) + " x " + std::to_string(height) + " pixels";
    // Tested first, so an empty picture is corrupt whatever its other side: 0 x 20000 never
    // reaches the too_large test.
    if (width <= 0 || height <= 0)
        return ImageReadFailure{ImageReadError::corrupt, "a picture of " + size + " is empty"};
    // Each side is checked first, so the product below cannot overflow.
    if (width > image_limits::kMaxSide || height > image_limits::kMaxSide || width * height > image_limits::kMaxPixels)
        return ImageReadFailure{ImageReadError::too_large, size + " is beyond the limit of " +
                                                               std::to_string(image_limits::kMaxSide) +
                                                               " pixels a side and 64 Mpixel in all"};
    // The limits themselves pass: 16384 x 4096 is exactly 64 Mpixel, while 16384 x 4097 is
    // refused.
    return std::nullopt;
}

std::nullopt_t refuse(ImageReadFailure* out, ImageReadError error, std::string message) {
    // A null `out` drops the message. The nullopt converts to whichever optional a reader returns;
    // scan_png_chunks ignores it and returns false itself.
    if (out) *out = ImageReadFailure{error, std::move(message)};
    return std::nullopt;
}

}  // namespace quorrel
