// Telling the kind of a picture from its first bytes, and its greys.
#include <quorrel/images/picture_reader.h>

#include <algorithm>

#include <quorrel/files/image_files.h>
#include "files/detail/netpbm.h"
#include "files/detail/png_read.h"
#include <quorrel/images/jpeg_reader.h>

namespace quorrel::images {
namespace {

// Turns the bytes of a picture file into a GreyPicture, choosing the decoder by the first bytes.
// Both the path and the byte entry points end in that one choice, which hands over to the PNG,
// JPEG or netpbm branch. A separate query follows the same kinds but takes only the width and
// height from the header. Each failure comes back as nullopt, with the reason passed through
// `failure`. The background option matters to PNG alone, as the other kinds carry no alpha here.
std::optional<GreyPicture> greys_of_png(std::string_view file, const ReadOptions& options, ImageReadFailure* failure) {
    // The RGBA pixels are decoded into the greys' own storage (four bytes
    // each, as a float is) and each turned into its grey where it lies: one
    // copy of the picture, not two, at any size.
    static_assert(sizeof(float) == 4);
    std::optional<GreyPicture> image;
    // The size is known only once the header is read, so the reader asks for its buffer through
    // this callback, and `image` stays empty until then.
    const bool ok = detail::read_png_rgba_into(
        file,
        [&](int32_t width, int32_t height) {
            image.emplace(width, height);
            return reinterpret_cast<uint8_t*>(image->grey.data());
        },
        failure);
    if (!ok) return std::nullopt;
    auto* bytes = reinterpret_cast<unsigned char*>(image->grey.data());
    for (std::size_t i = 0; i < image->grey.size(); ++i) {
        const unsigned char* p = bytes + i * 4;
        // grey_of takes its bytes by value, so all four are read before the float overwrites them.
        // Pixel i owns bytes 4i to 4i + 3 in both forms, so no later pixel is disturbed.
        image->grey[i] = grey_of(p[0], p[1], p[2], p[3], options.background);
    }
    return image;
}

std::optional<GreyPicture> greys_of_netpbm(std::string_view file, ImageReadFailure* failure) {
    const auto header = read_netpbm_header(file, failure);
    if (!header) return std::nullopt;
    GreyPicture image(static_cast<int32_t>(header->width), static_cast<int32_t>(header->height));
    if (header->type == '4') {
        // Through the PBM reader, so that its bits are read in one place: our
        // on (PBM 0) is white.
        const auto bits = read_pbm_bytes(file, failure);
        if (!bits) return std::nullopt;
        for (int32_t y = 0; y < image.height; ++y)
            for (int32_t x = 0; x < image.width; ++x) image.at(x, y) = bits->get(x, y) ? 255.0f : 0.0f;
        return image;
    }
    const auto* data = reinterpret_cast<const unsigned char*>(file.data() + header->data_at);
    const bool wide = header->maxval > 255;
    // Stretches 0..maxval to 0..255: with maxval 15 the scale is 17, and a sample of 7 becomes
    // 119.
    const auto scale = 255.0f / static_cast<float>(header->maxval);
    for (std::size_t i = 0; i < image.grey.size(); ++i) {
        // Above maxval 255 a sample takes two bytes, the high one first: 1 then 2 gives 258.
        const unsigned sample = wide ? (unsigned{data[2 * i]} << 8 | data[2 * i + 1]) : data[i];
        image.grey[i] = std::min(255.0f, static_cast<float>(sample) * scale);  // a sample may exceed maxval
    }
    return image;
}

}  // namespace

float grey_of(uint8_t r, uint8_t g, uint8_t b, uint8_t a, float background) {
    const float luma = 0.299f * r + 0.587f * g + 0.114f * b;
    const float alpha = static_cast<float>(a) / 255.0f;
    // A black pixel of alpha 128 on background 255 gives 127. The cap keeps float rounding from
    // lifting white above 255.
    return std::min(255.0f, alpha * luma + (1.0f - alpha) * background);
}

std::optional<GreyPicture> read_picture_bytes(std::string_view file, const ReadOptions& options,
                                              ImageReadFailure* failure) {
    if (file.size() >= 8 && file.substr(0, 4) == "\x89PNG") return greys_of_png(file, options, failure);
    if (looks_like_jpeg(file)) return read_jpeg_bytes(file, failure);
    // Any digit after 'P' goes to the netpbm header reader, so the type is judged there.
    if (file.size() >= 2 && file[0] == 'P' && file[1] >= '0' && file[1] <= '9') return greys_of_netpbm(file, failure);
    return refuse(failure, ImageReadError::wrong_format, "not a PNG, JPEG, PBM or PGM file");
}

std::optional<PictureSize> read_picture_size(std::string_view file, ImageReadFailure* failure) {
    // The signature takes 8 bytes and the chunk's length and type 4 each, so the width is at 16
    // and the height at 20, which needs 24 bytes.
    if (file.size() >= 24 && file.substr(0, 4) == "\x89PNG" && file.substr(12, 4) == "IHDR") {
        const auto be32 = [&](std::size_t at) {
            int64_t v = 0;
            // Big-endian, gathered in 64 bits so that a value with its top bit set stays positive:
            // 0, 0, 1, 64 gives 320.
            for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(file[at + i]);
            return v;
        };
        return PictureSize{be32(16), be32(20)};
    }
    if (looks_like_jpeg(file)) {
        const auto size = read_jpeg_size(file, failure);
        if (!size) return std::nullopt;
        return PictureSize{size->first, size->second};
    }
    if (file.size() >= 2 && file[0] == 'P' && file[1] >= '0' && file[1] <= '9') {
        const auto header = read_netpbm_header(file, failure);
        if (!header) return std::nullopt;
        return PictureSize{header->width, header->height};
    }
    return refuse(failure, ImageReadError::wrong_format, "not a PNG, JPEG, PBM or PGM file");
}

std::optional<GreyPicture> read_picture_file(const std::string& path, const ReadOptions& options,
                                             ImageReadFailure* failure) {
    const auto file = read_file_bytes(path, failure);
    if (!file) return std::nullopt;
    return read_picture_bytes(*file, options, failure);
}

}  // namespace quorrel::images
