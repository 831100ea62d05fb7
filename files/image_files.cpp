// PNG and PBM files of frames and pictures.
#include <quorrel/files/image_files.h>

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "files/detail/netpbm.h"
#include <quorrel/renderer/packed_layout.h>

namespace quorrel {

bool write_png_file(const std::string& path, const PanelImage& image) {
    if (image.width <= 0 || image.height <= 0) return false;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    const bool ok = png_image_write_to_file(&png, path.c_str(), 0, image.rgba.data(), 0, nullptr) != 0;
    png_image_free(&png);
    if (!ok) std::remove(path.c_str());
    return ok;
}

namespace {

// libpng's messages, sorted into the reasons callers are given.
ImageReadError png_error_kind(const char* message) {
    const std::string_view m = message;
    if (m.find("CRC") != std::string_view::npos) return ImageReadError::corrupt;
    if (m.find("beyond end") != std::string_view::npos || m.find("Not enough") != std::string_view::npos ||
        m.find("Read Error") != std::string_view::npos || m.find("truncated") != std::string_view::npos)
        return ImageReadError::truncated;
    return ImageReadError::corrupt;
}

uint32_t big_endian_32(std::string_view s, std::size_t at) {
    uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(s[at + i]);
    return v;
}

// The fewest bytes the header's pixels take before compression, interlaced
// or not: the bits of every sample, without the filter bytes.
uint64_t png_raw_bytes(std::string_view file) {
    // IHDR is the first chunk (begin_read has checked it): width and height
    // at 16, bit depth at 24, colour type at 25.
    const uint64_t width = big_endian_32(file, 16);
    const uint64_t height = big_endian_32(file, 20);
    const auto depth = static_cast<uint64_t>(static_cast<unsigned char>(file[24]));
    const unsigned colour = static_cast<unsigned char>(file[25]);
    const uint64_t channels = colour == 2 ? 3 : colour == 4 ? 2 : colour == 6 ? 4 : 1;
    return (width * height * channels * depth + 7) / 8;
}

// Deflate expands at most 1032-fold (two bits for a 258-byte match).
constexpr uint64_t kMaxDeflateRatio = 1032;

}  // namespace

std::optional<PanelImage> read_png_bytes(std::string_view file, ImageReadFailure* failure) {
    if (file.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(file.data()), 0, 8) != 0)
        return refuse(failure, ImageReadError::wrong_format, "not a PNG file");
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&png, file.data(), file.size()) == 0) {
        const std::string why = png.message;
        png_image_free(&png);
        return refuse(failure, png_error_kind(why.c_str()), "damaged PNG: " + why);
    }
    if (auto too_big = check_image_size(png.width, png.height)) {
        png_image_free(&png);
        return refuse(failure, too_big->error, too_big->message);
    }
    if (png_raw_bytes(file) > uint64_t{file.size()} * kMaxDeflateRatio) {
        png_image_free(&png);
        return refuse(failure, ImageReadError::truncated,
                      "the file's " + std::to_string(file.size()) + " bytes cannot hold the " +
                          std::to_string(png.width) + " x " + std::to_string(png.height) +
                          " pixels its header promises");
    }
    png.format = PNG_FORMAT_RGBA;
    PanelImage image;
    image.width = static_cast<int32_t>(png.width);
    image.height = static_cast<int32_t>(png.height);
    // 64-bit size: PNG_IMAGE_SIZE is formed in 32 bits.
    image.rgba.resize(static_cast<std::size_t>(int64_t{image.width} * image.height * 4));
    if (png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr) == 0) {
        const std::string why = png.message;
        png_image_free(&png);
        return refuse(failure, png_error_kind(why.c_str()), "damaged PNG: " + why);
    }
    return image;
}

std::optional<PanelImage> read_png_file(const std::string& path, ImageReadFailure* failure) {
    const auto file = read_file_bytes(path, failure);
    if (!file) return std::nullopt;
    return read_png_bytes(*file, failure);
}

std::optional<PanelImage> read_png_file(const std::string& path) { return read_png_file(path, nullptr); }

std::optional<std::string> read_file_bytes(const std::string& path, ImageReadFailure* failure) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return refuse(failure, ImageReadError::unreadable, "is a folder");
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return refuse(failure, ImageReadError::unreadable, std::string("cannot be opened: ") + std::strerror(errno));
    const std::streamoff size = in.tellg();
    if (size > image_limits::kMaxFileBytes)
        return refuse(failure, ImageReadError::too_large,
                      "a file of " + std::to_string(size) + " bytes is larger than any picture within the limits");
    std::string bytes(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        return refuse(failure, ImageReadError::unreadable, "could not be read");
    return bytes;
}

bool write_pbm_file(const std::string& path, const PackedRaster& raster) {
    if (raster.width <= 0 || raster.height <= 0) return false;
    std::string data = "P4\n" + std::to_string(raster.width) + " " + std::to_string(raster.height) + "\n";
    const int32_t row_bytes = (raster.width + 7) / 8;
    for (int32_t y = 0; y < raster.height; ++y)
        for (int32_t b = 0; b < row_bytes; ++b) {
            uint8_t byte = 0;
            for (int32_t k = 0; k < 8; ++k) {
                const int32_t x = b * 8 + k;
                if (x < raster.width && !raster.get(x, y)) packed::set_bit(&byte, k, true);
            }
            data.push_back(static_cast<char>(byte));
        }
    {
        std::ofstream out(path, std::ios::binary);
        if (out && out.write(data.data(), static_cast<std::streamsize>(data.size())) && out.flush()) return true;
    }
    std::remove(path.c_str());
    return false;
}

std::optional<PackedRaster> read_pbm_bytes(std::string_view file, ImageReadFailure* failure) {
    const auto header = read_netpbm_header(file, failure);
    if (!header) return std::nullopt;
    if (header->type != '4') return refuse(failure, ImageReadError::wrong_depth, "a PGM (greys), not a 1-bit PBM");
    PackedRaster raster(static_cast<int32_t>(header->width), static_cast<int32_t>(header->height));
    for (int32_t y = 0; y < raster.height; ++y) {
        // A PBM row is a packed row of its own, padded to whole bytes.
        const auto* row = reinterpret_cast<const uint8_t*>(file.data() + header->data_at +
                                                           static_cast<std::size_t>(y) * header->row_bytes);
        for (int32_t x = 0; x < raster.width; ++x) raster.set(x, y, !packed::get_bit(row, x));
    }
    return raster;
}

std::optional<PackedRaster> read_pbm_file(const std::string& path, ImageReadFailure* failure) {
    const auto file = read_file_bytes(path, failure);
    if (!file) return std::nullopt;
    return read_pbm_bytes(*file, failure);
}

std::optional<PackedRaster> read_pbm_file(const std::string& path) { return read_pbm_file(path, nullptr); }

bool write_frame_file(const std::string& path, const PackedRaster& raster, const PanelLook& look) {
    if (path.size() >= 4 && path.compare(path.size() - 4, 4, ".pbm") == 0) return write_pbm_file(path, raster);
    return write_png_file(path, to_rgba(raster.bits.data(), raster.width, raster.height, look));
}

}  // namespace quorrel
