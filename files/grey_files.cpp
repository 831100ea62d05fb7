// PGM and PNG files of grey pictures.
#include <quorrel/files/grey_files.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include <quorrel/files/image_files.h>
#include "files/detail/netpbm.h"
#include <quorrel/files/atomic_file.h>

namespace quorrel {

namespace {

// Stores grey pictures as raw levels in a PGM or as colours in a PNG, and turns either back into
// one 8-bit level per pixel. write_grey_file and read_grey_file pick the format by this test of
// the path's last four characters, which is case-sensitive, and anything but .pgm is handled as
// PNG. Overloads without a why or failure argument pass null to the full ones.
bool ends_with_pgm(const std::string& path) {
    return path.size() >= 4 && path.compare(path.size() - 4, 4, ".pgm") == 0;
}

}  // namespace

bool write_pgm_file(const std::string& path, const GreyImage& image) { return write_pgm_file(path, image, nullptr); }

// Writes the text header and then the levels as they are, one byte per pixel, so image.levels must
// hold width * height entries in row order. Success is what commit reports.
bool write_pgm_file(const std::string& path, const GreyImage& image, std::string* why) {
    if (image.width <= 0 || image.height <= 0) {
        if (why) *why = "could not write " + path + ": no pixels to write";
        return false;
    }
    const std::string header = "P5\n" + std::to_string(image.width) + " " + std::to_string(image.height) + "\n255\n";
    AtomicFile file(path);
    if (!file.open(why)) return false;
    file.write(header);
    file.write(std::string_view(reinterpret_cast<const char*>(image.levels.data()), image.levels.size()));
    return file.commit(why);
}

// Relies on read_netpbm_header for a maxval of at least 1 and for a file long enough for its
// pixels, since the loop divides by the one and indexes by the other.
std::optional<GreyImage> read_pgm_bytes(std::string_view file, ImageReadFailure* failure) {
    const auto header = read_netpbm_header(file, failure);
    if (!header) return std::nullopt;
    if (header->type != '5') return refuse(failure, ImageReadError::wrong_depth, "a 1-bit PBM, not a PGM (greys)");
    // Above 255 a PGM sample takes two bytes, which the one-byte loop below can't read.
    if (header->maxval > 255)
        return refuse(failure, ImageReadError::wrong_depth,
                      "a 16-bit PGM (maximum grey " + std::to_string(header->maxval) +
                          "): grey levels are read from 8-bit PGMs only");
    GreyImage image(static_cast<int32_t>(header->width), static_cast<int32_t>(header->height));
    const int64_t maxval = header->maxval;
    for (std::size_t i = 0; i < image.levels.size(); ++i) {
        // Samples above the declared maximum are clamped, or the scaled level would pass 255 and
        // wrap in the cast.
        const int64_t v = std::min<int64_t>(static_cast<unsigned char>(file[header->data_at + i]), maxval);
        // Scales to 0..255 and rounds to nearest: 50 of 100 gives (12750 + 50) / 100 = 128. With a
        // maxval of 255 levels are unchanged.
        image.levels[i] = static_cast<uint8_t>((v * 255 + maxval / 2) / maxval);
    }
    return image;
}

std::optional<GreyImage> read_pgm_file(const std::string& path, ImageReadFailure* failure) {
    const auto file = read_file_bytes(path, failure);
    if (!file) return std::nullopt;
    return read_pgm_bytes(*file, failure);
}

std::optional<GreyImage> read_pgm_file(const std::string& path) { return read_pgm_file(path, nullptr); }

bool write_grey_file(const std::string& path, const GreyImage& image, const PanelLook& look) {
    return write_grey_file(path, image, look, nullptr);
}

// look colours the PNG only; a PGM keeps the bare levels.
bool write_grey_file(const std::string& path, const GreyImage& image, const PanelLook& look, std::string* why) {
    if (ends_with_pgm(path)) return write_pgm_file(path, image, why);
    return write_png_file(path, grey_to_rgba(image, look), why);
}

std::optional<GreyImage> read_grey_file(const std::string& path) { return read_grey_file(path, nullptr); }

std::optional<GreyImage> read_grey_file(const std::string& path, ImageReadFailure* failure) {
    if (ends_with_pgm(path)) return read_pgm_file(path, failure);
    const auto png = read_png_file(path, failure);
    if (!png) return std::nullopt;
    GreyImage image(png->width, png->height);
    for (int32_t y = 0; y < png->height; ++y)
        for (int32_t x = 0; x < png->width; ++x) {
            const uint32_t p = png->pixel(x, y);
            // The low byte, alpha, is left out of the sum.
            const uint32_t sum = (p >> 24) + (p >> 16 & 0xFF) + (p >> 8 & 0xFF);
            // Plain average of the three channels, rounded to nearest: a sum of 254 gives 85, 253
            // gives 84, and 765 gives 255.
            image.levels[static_cast<std::size_t>(y) * static_cast<std::size_t>(png->width) +
                         static_cast<std::size_t>(x)] = static_cast<uint8_t>((sum + 1) / 3);
        }
    return image;
}

}  // namespace quorrel
