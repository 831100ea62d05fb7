// PNG and PBM files of frames and pictures.
#include "headless/image_files.h"

#include <png.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "renderer/packed_layout.h"

// Moves pictures and 1-bit rasters to and from PNG and PBM files. The writers refuse an empty size
// before touching the disk; once writing has begun, a failure removes whatever is at the path, an
// older file included. The readers return nothing on failure and put the reason in `why` when it
// is not null. PBM stores black as 1 while an on pixel is stored as 0, so the PBM writer and
// reader each invert, and a round trip gives back the same raster.
bool write_png_file(const std::string& path, const PanelImage& image) {
    if (image.width <= 0 || image.height <= 0) return false;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    // A row stride of 0 tells libpng that rows follow each other without gaps, so `rgba` must hold
    // width * height * 4 bytes.
    const bool ok = png_image_write_to_file(&png, path.c_str(), 0, image.rgba.data(), 0, nullptr) != 0;
    png_image_free(&png);
    if (!ok) std::remove(path.c_str());
    return ok;
}

std::optional<PanelImage> read_png_file(const std::string& path, std::string* why) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&png, path.c_str()) == 0) {
        if (why) *why = std::string("not a readable PNG: ") + png.message;
        return std::nullopt;
    }
    // The format has to be set before PNG_IMAGE_SIZE, which computes the buffer from it: with
    // RGBA, 4 bytes a pixel whatever the file itself stores. A 10 x 5 picture takes 200 bytes.
    png.format = PNG_FORMAT_RGBA;
    PanelImage image;
    image.width = static_cast<int32_t>(png.width);
    image.height = static_cast<int32_t>(png.height);
    image.rgba.resize(PNG_IMAGE_SIZE(png));
    if (png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr) == 0) {
        if (why) *why = std::string("a damaged PNG: ") + png.message;
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

bool write_pbm_file(const std::string& path, const PackedRaster& raster) {
    if (raster.width <= 0 || raster.height <= 0) return false;
    std::string data = "P4\n" + std::to_string(raster.width) + " " + std::to_string(raster.height) + "\n";
    // Each row is padded to whole bytes: a width of 10 gives (10 + 7) / 8 = 2 bytes, with the last
    // 6 bits unused.
    const int32_t row_bytes = (raster.width + 7) / 8;
    for (int32_t y = 0; y < raster.height; ++y)
        for (int32_t b = 0; b < row_bytes; ++b) {
            uint8_t byte = 0;
            for (int32_t k = 0; k < 8; ++k) {
                const int32_t x = b * 8 + k;
                // Bits past the width stay 0 as padding.
                if (x < raster.width && !raster.get(x, y)) packed::set_bit(&byte, k, true);
            }
            data.push_back(static_cast<char>(byte));
        }
    {
        // The flush brings out write errors still held in the buffer before success is reported.
        // The enclosing scope closes the stream before the removal below, as some systems will not
        // delete an open file.
        std::ofstream out(path, std::ios::binary);
        if (out && out.write(data.data(), static_cast<std::streamsize>(data.size())) && out.flush()) return true;
    }
    std::remove(path.c_str());
    return false;
}

namespace {

// Skips whitespace and '#' comments, then reads a decimal number.
std::optional<int64_t> pbm_number(const std::string& s, std::size_t& at) {
    while (at < s.size() && (std::isspace(static_cast<unsigned char>(s[at])) || s[at] == '#')) {
        if (s[at] == '#')
            while (at < s.size() && s[at] != '\n') ++at;
        else
            ++at;
    }
    int64_t value = 0;
    const std::size_t start = at;
    // Digits stop being taken once the value reaches 2^31, so a long run of them cannot overflow.
    // Such a value is far above the 65536 that read_pbm_file accepts, so it is refused there.
    while (at < s.size() && std::isdigit(static_cast<unsigned char>(s[at])) && value < (int64_t{1} << 31))
        value = value * 10 + (s[at++] - '0');
    if (at == start) return std::nullopt;
    return value;
}

}  // namespace

std::optional<PackedRaster> read_pbm_file(const std::string& path, std::string* why) {
    const auto refuse = [why](std::string reason) -> std::optional<PackedRaster> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    std::ifstream in(path, std::ios::binary);
    if (!in) return refuse("cannot be opened");
    const std::string s{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (s.size() < 2 || s[0] != 'P' || s[1] != '4') return refuse("not a PBM: it does not start with P4");
    std::size_t at = 2;
    const auto w = pbm_number(s, at);
    const auto h = pbm_number(s, at);
    if (!w || !h) return refuse("a PBM header without its width and height");
    // Checked before the raster is allocated, so a huge size in a header cannot ask for a huge
    // buffer.
    if (*w <= 0 || *h <= 0 || *w > 1 << 16 || *h > 1 << 16)
        return refuse("a PBM of the wrong size " + std::to_string(*w) + " x " + std::to_string(*h) +
                      " (each side 1 to 65536)");
    // One whitespace byte ends the header; the bits follow.
    if (at >= s.size() || !std::isspace(static_cast<unsigned char>(s[at])))
        return refuse("a PBM header that does not end after its size");
    // Just one byte is skipped, because the first pixel byte may itself look like whitespace, such
    // as 0x20 or 0x0A.
    ++at;
    PackedRaster raster(static_cast<int32_t>(*w), static_cast<int32_t>(*h));
    const std::size_t row_bytes = (static_cast<std::size_t>(*w) + 7) / 8;
    // `at` is at most the file's size here, so the subtraction cannot wrap. Bytes beyond the last
    // row are ignored.
    if (s.size() - at < row_bytes * static_cast<std::size_t>(*h))
        return refuse("a truncated PBM: " + std::to_string(s.size() - at) + " of its " +
                      std::to_string(row_bytes * static_cast<std::size_t>(*h)) + " bytes of pixels");
    for (int32_t y = 0; y < raster.height; ++y)
        for (int32_t x = 0; x < raster.width; ++x) {
            // A PBM row is a packed row of its own, padded to whole bytes.
            const auto* row = reinterpret_cast<const uint8_t*>(s.data() + at + static_cast<std::size_t>(y) * row_bytes);
            raster.set(x, y, !packed::get_bit(row, x));
        }
    return raster;
}

bool write_frame_file(const std::string& path, const PackedRaster& raster, const PanelLook& look) {
    // The ending is matched in lower case, so "a.PBM" is written as a PNG. A PBM holds bits alone,
    // so `look` has no effect on it.
    if (path.size() >= 4 && path.compare(path.size() - 4, 4, ".pbm") == 0) return write_pbm_file(path, raster);
    return write_png_file(path, to_rgba(raster.bits.data(), raster.width, raster.height, look));
}
