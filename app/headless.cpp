// Headless frames and their files.
#include "app/headless.h"

#include <png.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>

#include "app/demo_frame.h"
#include "app/panel.h"
#include "app/refresh.h"
#include "renderer/low_level_renderer.h"

// Builds frames in memory by running the host's refresh step on a fresh raster, and moves pictures
// and rasters to and from PNG and PBM files. PackedRaster holds the bits as one run, row after row
// with no padding between rows, highest bit first. PBM pads each row to a whole byte and swaps the
// meaning of 0 and 1, so its reader and writer go pixel by pixel through get and set instead of
// copying bytes.
PackedRaster::PackedRaster(int32_t w, int32_t h) : width(w), height(h) {
    // Rounds up to whole bytes: 10 x 3 pixels are 30 bits, so 4 bytes. With a size of zero or less
    // `bits` stays empty, and get and set must not be called.
    if (w > 0 && h > 0) bits.assign((static_cast<std::size_t>(w) * static_cast<std::size_t>(h) + 7) / 8, 0);
}

// Neither get nor set checks its range; x and y must lie inside the raster. At width 10, pixel (3,
// 1) is bit 13, which is mask 0x04 of byte 1.
bool PackedRaster::get(int32_t x, int32_t y) const {
    const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    return (bits[i / 8] >> (7 - i % 8)) & 1;
}

void PackedRaster::set(int32_t x, int32_t y, bool on) {
    const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    const auto mask = static_cast<uint8_t>(0x80 >> (i % 8));
    bits[i / 8] = on ? static_cast<uint8_t>(bits[i / 8] | mask) : static_cast<uint8_t>(bits[i / 8] & ~mask);
}

bool is_inverted_refresh(int32_t refresh_number) {
    // Counted through the host's own schedule so the two can never disagree.
    InversionSchedule schedule;
    // Refresh 7 is still upright, the eighth count flips the flag and the sixteenth flips it back.
    // Zero or a negative number skips the loop; the time taken grows with the refresh number.
    for (int32_t n = 0; n < refresh_number; ++n) schedule.count_refresh();
    return schedule.invert_display;
}

PackedRaster render_frame(const FrameFunction& frame, int32_t refresh_number, const char* command_line) {
    PackedRaster raster(kPanelWidth, kPanelHeight);
    // The renderer draws straight into `raster.bits`, so that vector must not be resized while the
    // renderer is in use.
    LowLevelRenderer renderer(raster.bits.data(), kPanelWidth, kPanelHeight);
    const FrameInfo info{command_line, refresh_number, is_inverted_refresh(refresh_number)};
    // The host's own refresh step, so that zeroing, drawing and inversion match it.
    draw_refresh(renderer, raster.bits.data(), frame, info);
    return raster;
}

PackedRaster render_demo_frame(int32_t refresh_number, const char* command_line) {
    return render_frame([](LowLevelRenderer& r, const FrameInfo& info) { compose_demo_frame(r, info.command_line); },
                        refresh_number, command_line);
}

bool write_png_file(const std::string& path, const PanelImage& image) {
    if (image.width <= 0 || image.height <= 0) return false;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    // A row stride of 0 tells libpng that rows are tightly packed, so `rgba` must hold width *
    // height * 4 bytes.
    const bool ok = png_image_write_to_file(&png, path.c_str(), 0, image.rgba.data(), 0, nullptr) != 0;
    png_image_free(&png);
    if (!ok) std::remove(path.c_str());
    return ok;
}

std::optional<PanelImage> read_png_file(const std::string& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&png, path.c_str()) == 0) return std::nullopt;
    // Set after the header is read, because libpng fills `format` with the file's own, and before
    // PNG_IMAGE_SIZE, which depends on it. The rows are then converted to RGBA on reading.
    png.format = PNG_FORMAT_RGBA;
    PanelImage image;
    image.width = static_cast<int32_t>(png.width);
    image.height = static_cast<int32_t>(png.height);
    image.rgba.resize(PNG_IMAGE_SIZE(png));
    if (png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr) == 0) {
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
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
                // Padding bits past the right edge stay 0. At width 10 each row takes 2 bytes, and
                // the last 6 bits of the second are padding.
                if (x < raster.width && !raster.get(x, y)) byte = static_cast<uint8_t>(byte | 0x80 >> k);
            }
            data.push_back(static_cast<char>(byte));
        }
    {
        // The inner scope closes the stream before the file is removed, since some systems refuse
        // to delete an open file.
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
    // Stopping once the value reaches 2^31 keeps the 64-bit number from overflowing on a long run
    // of digits; the caller then rejects it as larger than 65536.
    while (at < s.size() && std::isdigit(static_cast<unsigned char>(s[at])) && value < (int64_t{1} << 31))
        value = value * 10 + (s[at++] - '0');
    if (at == start) return std::nullopt;
    return value;
}

}  // namespace

std::optional<PackedRaster> read_pbm_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string s{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (s.size() < 2 || s[0] != 'P' || s[1] != '4') return std::nullopt;
    std::size_t at = 2;
    const auto w = pbm_number(s, at);
    const auto h = pbm_number(s, at);
    // One whitespace byte ends the header; the bits follow.
    if (!w || !h || *w <= 0 || *h <= 0 || *w > 1 << 16 || *h > 1 << 16 || at >= s.size() ||
        !std::isspace(static_cast<unsigned char>(s[at])))
        return std::nullopt;
    // Skip exactly one byte, because the first picture byte may itself have the value of a
    // whitespace character.
    ++at;
    PackedRaster raster(static_cast<int32_t>(*w), static_cast<int32_t>(*h));
    const std::size_t row_bytes = (static_cast<std::size_t>(*w) + 7) / 8;
    // `at` is at most s.size() here, so the subtraction cannot wrap. Bytes beyond the last row are
    // ignored.
    if (s.size() - at < row_bytes * static_cast<std::size_t>(*h)) return std::nullopt;
    for (int32_t y = 0; y < raster.height; ++y)
        for (int32_t x = 0; x < raster.width; ++x) {
            const auto byte = static_cast<uint8_t>(s[at + static_cast<std::size_t>(y) * row_bytes + static_cast<std::size_t>(x / 8)]);
            raster.set(x, y, !((byte >> (7 - x % 8)) & 1));
        }
    return raster;
}

bool write_frame_file(const std::string& path, const PackedRaster& raster, const PanelLook& look) {
    // The length test keeps `size() - 4` from wrapping on short names. The match is
    // case-sensitive, so "a.PBM" is written as a PNG.
    if (path.size() >= 4 && path.compare(path.size() - 4, 4, ".pbm") == 0) return write_pbm_file(path, raster);
    return write_png_file(path, to_rgba(raster.bits.data(), raster.width, raster.height, look));
}
