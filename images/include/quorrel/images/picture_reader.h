// Reading a picture of any supported kind into greys: PNG (every colour
// type and depth; alpha composited on a background), JPEG, binary PBM (P4)
// and PGM (P5, up to 16 bits). The kind is told from the file's first bytes,
// never its name. Every reader checks the header against image_limits and
// the file's length before allocating, and refuses with a reason.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <quorrel/files/image_limits.h>
#include <quorrel/images/grey_picture.h>
#include <quorrel/images/resize.h>

namespace quorrel::images {

struct ReadOptions {
    float background = 255;  // what transparent pixels are laid on: 255 white, 0 black
};

std::optional<GreyPicture> read_picture_bytes(std::string_view file, const ReadOptions& options,
                                              ImageReadFailure* failure);
std::optional<GreyPicture> read_picture_file(const std::string& path, const ReadOptions& options,
                                             ImageReadFailure* failure);

// The size a picture's header claims, read without decoding anything, so
// that a request can be checked before the work (nothing, with the reason,
// where the reader would refuse the header).
std::optional<PictureSize> read_picture_size(std::string_view file, ImageReadFailure* failure);

// Grey of an RGBA pixel: Rec. 601 luma of the stored values, the alpha laid
// on `background` in the same values.
float grey_of(uint8_t r, uint8_t g, uint8_t b, uint8_t a, float background);

}  // namespace quorrel::images
