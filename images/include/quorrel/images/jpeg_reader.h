// JPEG files in greys (libjpeg-turbo), with the same size limit and reasons
// as every other reader: the header is checked before anything is decoded,
// and a truncated or corrupt stream is refused instead of shown half grey.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <string_view>

#include <quorrel/files/image_limits.h>
#include <quorrel/images/grey_picture.h>

namespace quorrel::images {

// Bounds on what a JPEG may cost, checked while it is read: more scans than
// any encoder makes (a progressive JPEG of libjpeg's has 10) is refused as
// too_large, and so is one whose decoder needs more than kMaxJpegMemory of its
// own (a progressive JPEG holds all its coefficients: 2 bytes a sample). A
// Huffman-coded file too short to hold a bit for every 8 x 8 block its header
// claims is refused as truncated before anything is allocated.
constexpr int kMaxJpegScans = 100;
constexpr long kMaxJpegMemory = 256L << 20;

bool looks_like_jpeg(std::string_view file);
std::optional<GreyPicture> read_jpeg_bytes(std::string_view file, ImageReadFailure* failure);
// The header's width and height, nothing decoded (nothing when damaged).
std::optional<std::pair<int64_t, int64_t>> read_jpeg_size(std::string_view file, ImageReadFailure* failure);

}  // namespace quorrel::images
