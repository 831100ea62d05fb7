// The conversion's steps in order.
#include <quorrel/images/convert.h>

#include <utility>

#include <quorrel/renderer/packed_layout.h>

namespace quorrel::images {

namespace {

// The steps after resizing, on a picture of its own that they may change.
std::optional<PackedRaster> tone_and_dither(GreyPicture grey, const ConvertOptions& options) {
    adjust(grey, options.tone);
    PackedRaster raster = dither(grey, options.method, options.level);
    if (options.invert)
        for (uint8_t& byte : raster.bits) byte = static_cast<uint8_t>(~byte);
    // Bits past the last pixel stay 0, inverted or not.
    const int64_t pixels = int64_t{raster.width} * raster.height;
    for (int64_t i = pixels; i < static_cast<int64_t>(raster.bits.size()) * 8; ++i)
        packed::set_bit(raster.bits.data(), i, false);
    return raster;
}

std::optional<PictureSize> checked_size(const GreyPicture& picture, const ConvertOptions& options,
                                        ImageReadFailure* failure) {
    const PictureSize size = fit_size({picture.width, picture.height}, options.size);
    if (auto too_big = check_image_size(size.width, size.height))
        return refuse(failure, too_big->error, "the requested size: " + too_big->message);
    return size;
}

bool same_size(const GreyPicture& picture, const PictureSize& size) {
    return size.width == picture.width && size.height == picture.height;
}

}  // namespace

std::optional<PackedRaster> convert_picture(const GreyPicture& picture, const ConvertOptions& options,
                                            ImageReadFailure* failure) {
    const auto size = checked_size(picture, options, failure);
    if (!size) return std::nullopt;
    return tone_and_dither(resize_area(picture, static_cast<int32_t>(size->width), static_cast<int32_t>(size->height)),
                           options);
}

std::optional<PackedRaster> convert_picture_file(const std::string& path, const ConvertOptions& options,
                                                 ImageReadFailure* failure) {
    auto picture = read_picture_file(path, options.read, failure);
    if (!picture) return std::nullopt;
    const auto size = checked_size(*picture, options, failure);
    if (!size) return std::nullopt;
    // At its own size the picture read is the one toned and dithered: one
    // copy of the greys (256 MiB at the size limit), not two.
    if (same_size(*picture, *size)) return tone_and_dither(std::move(*picture), options);
    return tone_and_dither(resize_area(*picture, static_cast<int32_t>(size->width), static_cast<int32_t>(size->height)),
                           options);
}

}  // namespace quorrel::images
