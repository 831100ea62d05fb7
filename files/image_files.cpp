// PNG and PBM files of frames and pictures.
#include <quorrel/files/image_files.h>

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>

#include "files/detail/netpbm.h"
#include "files/detail/png_read.h"
#include "files/detail/png_scan.h"
#include <quorrel/files/atomic_file.h>
#include <quorrel/renderer/packed_layout.h>

namespace quorrel {

using detail::scan_png_chunks;

// Converts pictures and 1-bit frames to and from PNG and PBM. Writers build the complete file in
// memory and hand it to write_file_atomically. Readers load the file with read_file_bytes and pass
// it to a function that works on bytes alone, so the same decoding serves data that never was a
// file. PNG decoding goes through detail::read_png_rgba_into, which checks signature, chunks,
// dimensions and plausible size, in that order, before it asks the caller for pixel storage.
// Failures come back as false or nullopt, with the reason in why or failure when the caller passed
// one.
std::optional<std::string> png_file_bytes(const PanelImage& image, std::string* why) {
    if (image.width <= 0 || image.height <= 0) {
        if (why) *why = "no pixels to write";
        return std::nullopt;
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    // Sized first, then written: the whole file is in memory before a byte reaches the disk.
    png_alloc_size_t size = 0;
    std::string bytes;
    // With a null buffer libpng only reports the size it needs; the second call fills the buffer.
    bool ok = png_image_write_to_memory(&png, nullptr, &size, 0, image.rgba.data(), 0, nullptr) != 0;
    if (ok) {
        bytes.resize(size);
        ok = png_image_write_to_memory(&png, bytes.data(), &size, 0, image.rgba.data(), 0, nullptr) != 0;
        // Trims the string to the length the second call reports.
        bytes.resize(size);
    }
    if (!ok && why) *why = std::string("cannot encode a PNG: ") + png.message;
    png_image_free(&png);
    if (!ok) return std::nullopt;
    return bytes;
}

bool write_png_file(const std::string& path, const PanelImage& image, std::string* why) {
    const auto bytes = png_file_bytes(image, why);
    if (!bytes) {
        // Puts the path in front of the reason png_file_bytes has just left in why.
        if (why) *why = "could not write " + path + ": " + *why;
        return false;
    }
    return write_file_atomically(path, *bytes, why);
}

bool write_png_file(const std::string& path, const PanelImage& image) { return write_png_file(path, image, nullptr); }

namespace {

// libpng's messages, sorted into the reasons callers are given.
ImageReadError png_error_kind(const char* message) {
    // The simplified libpng API reports errors as text, so the kind is found by searching for
    // phrases. A message that matches none of them counts as corrupt.
    const std::string_view m = message;
    if (m.find("CRC") != std::string_view::npos) return ImageReadError::corrupt;
    if (m.find("beyond end") != std::string_view::npos || m.find("Not enough") != std::string_view::npos ||
        m.find("Read Error") != std::string_view::npos || m.find("truncated") != std::string_view::npos)
        return ImageReadError::truncated;
    return ImageReadError::corrupt;
}

// Needs four bytes from at onwards. The cast to unsigned char matters: a negative char would be
// sign-extended and overwrite the higher bytes already gathered. Bytes 0, 0, 1, 44 give 300.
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
    // Samples per pixel by PNG colour type: 2 is RGB, 4 grey with alpha, 6 RGBA; grey and palette
    // images have one.
    const uint64_t channels = colour == 2 ? 3 : colour == 4 ? 2 : colour == 6 ? 4 : 1;
    // Rounds up once for the whole image and not per row, which keeps this a lower bound: 10 x 3
    // pixels of 1 bit give 30 bits, so 4 bytes, although padded rows would take 6.
    return (width * height * channels * depth + 7) / 8;
}

// Deflate expands at most 1032-fold (two bits for a 258-byte match).
constexpr uint64_t kMaxDeflateRatio = 1032;

}  // namespace

namespace detail {

// Decodes to 8-bit RGBA in memory supplied by the caller. storage is called at most once, after
// the checks, and must return room for width * height * 4 bytes. If decoding then fails, that
// memory may be partly filled.
bool read_png_rgba_into(std::string_view file, const std::function<uint8_t*(int32_t width, int32_t height)>& storage,
                        ImageReadFailure* failure) {
    // The length is tested first because png_sig_cmp reads eight bytes.
    if (file.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(file.data()), 0, 8) != 0) {
        refuse(failure, ImageReadError::wrong_format, "not a PNG file");
        return false;
    }
    // Chunks are checked against the file's size before libpng reads any.
    std::string kept;
    if (!scan_png_chunks(file, &kept, failure)) return false;
    // When the scan fills kept, libpng reads that in place of the file. decoded is only a view, so
    // kept must live until the read has finished.
    const std::string_view decoded = kept.empty() ? file : std::string_view(kept);
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    // Shared exit for libpng's own failures: takes the message, releases the png_image and reports
    // the reason.
    const auto damaged = [&] {
        const std::string why = png.message;
        png_image_free(&png);
        refuse(failure, png_error_kind(why.c_str()), "damaged PNG: " + why);
        return false;
    };
    if (png_image_begin_read_from_memory(&png, decoded.data(), decoded.size()) == 0) return damaged();
    // Must precede storage, so that a header with huge dimensions is refused before any pixels are
    // allocated.
    if (auto too_big = check_image_size(png.width, png.height)) {
        png_image_free(&png);
        refuse(failure, too_big->error, too_big->message);
        return false;
    }
    // Refuses headers that promise more than the data could inflate to. A 1000 x 1000 RGBA image
    // of 8 bits needs 4,000,000 bytes, so anything under 3876 bytes is turned away. Counting the
    // whole file, not just its compressed part, errs towards accepting.
    if (png_raw_bytes(decoded) > uint64_t{decoded.size()} * kMaxDeflateRatio) {
        png_image_free(&png);
        refuse(failure, ImageReadError::truncated,
               "the file's " + std::to_string(file.size()) + " bytes cannot hold the " + std::to_string(png.width) +
                   " x " + std::to_string(png.height) + " pixels its header promises");
        return false;
    }
    png.format = PNG_FORMAT_RGBA;
    uint8_t* pixels = storage(static_cast<int32_t>(png.width), static_cast<int32_t>(png.height));
    // finish_read releases libpng's state itself, so success needs no png_image_free.
    if (png_image_finish_read(&png, nullptr, pixels, 0, nullptr) == 0) return damaged();
    return true;
}

}  // namespace detail

std::optional<PanelImage> read_png_bytes(std::string_view file, ImageReadFailure* failure) {
    PanelImage image;
    // The callback sets the dimensions and sizes the buffer once the header has passed its checks.
    const bool ok = detail::read_png_rgba_into(
        file,
        [&](int32_t width, int32_t height) {
            image.width = width;
            image.height = height;
            // 64-bit size: PNG_IMAGE_SIZE is formed in 32 bits.
            image.rgba.resize(static_cast<std::size_t>(int64_t{width} * height * 4));
            return image.rgba.data();
        },
        failure);
    if (!ok) return std::nullopt;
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
    // Asked separately because opening a folder as a stream can succeed on Linux and fail only at
    // the read. A missing path gives false here and is reported by the open below.
    if (std::filesystem::is_directory(path, error)) return refuse(failure, ImageReadError::unreadable, "is a folder");
    // Opened at the end so that tellg gives the size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return refuse(failure, ImageReadError::unreadable, std::string("cannot be opened: ") + std::strerror(errno));
    const std::streamoff size = in.tellg();
    // Checked before the buffer is allocated. An empty file passes and yields an empty string,
    // leaving the refusal to the format's reader.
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
    return write_pbm_file(path, raster, nullptr);
}

bool write_pbm_file(const std::string& path, const PackedRaster& raster, std::string* why) {
    if (raster.width <= 0 || raster.height <= 0) {
        if (why) *why = "could not write " + path + ": no pixels to write";
        return false;
    }
    std::string data = "P4\n" + std::to_string(raster.width) + " " + std::to_string(raster.height) + "\n";
    // Rows are padded to whole bytes: 10 pixels take (10 + 7) / 8 = 2.
    const int32_t row_bytes = (raster.width + 7) / 8;
    for (int32_t y = 0; y < raster.height; ++y)
        for (int32_t b = 0; b < row_bytes; ++b) {
            uint8_t byte = 0;
            for (int32_t k = 0; k < 8; ++k) {
                const int32_t x = b * 8 + k;
                // In a PBM a set bit is black, the reverse of the raster, hence the negation.
                // Padding bits past the width stay 0: at width 10 the second byte uses only its
                // first two.
                if (x < raster.width && !raster.get(x, y)) packed::set_bit(&byte, k, true);
            }
            data.push_back(static_cast<char>(byte));
        }
    return write_file_atomically(path, data, why);
}

// Inverse of write_pbm_file. Relies on read_netpbm_header having checked that the rows fit in the
// file, since they are read here without a bounds test.
std::optional<PackedRaster> read_pbm_bytes(std::string_view file, ImageReadFailure* failure) {
    const auto header = read_netpbm_header(file, failure);
    if (!header) return std::nullopt;
    if (header->type != '4') return refuse(failure, ImageReadError::wrong_depth, "a PGM (greys), not a 1-bit PBM");
    PackedRaster raster(static_cast<int32_t>(header->width), static_cast<int32_t>(header->height));
    for (int32_t y = 0; y < raster.height; ++y) {
        // A PBM row is a packed row of its own, padded to whole bytes.
        const auto* row = reinterpret_cast<const uint8_t*>(file.data() + header->data_at +
                                                           static_cast<std::size_t>(y) * header->row_bytes);
        // Copied pixel by pixel, undoing the inversion.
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
    return write_frame_file(path, raster, look, nullptr);
}

bool write_frame_file(const std::string& path, const PackedRaster& raster, const PanelLook& look, std::string* why) {
    // A .pbm keeps the bare bits and ignores look; any other ending, .PBM included, gives a PNG in
    // the look's colours.
    if (path.size() >= 4 && path.compare(path.size() - 4, 4, ".pbm") == 0) return write_pbm_file(path, raster, why);
    return write_png_file(path, to_rgba(raster.bits.data(), raster.width, raster.height, look), why);
}

}  // namespace quorrel
