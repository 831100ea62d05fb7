// PGM and PNG files of grey pictures.
#include "headless/grey_files.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "headless/image_files.h"

namespace {

// The match is case-sensitive and decides the format for both reading and writing; any other name
// is handled as PNG.
bool ends_with_pgm(const std::string& path) { return path.size() >= 4 && path.compare(path.size() - 4, 4, ".pgm") == 0; }

// Skips whitespace and '#' comments, then reads a decimal number.
std::optional<int64_t> header_number(const std::string& s, std::size_t& at) {
    while (at < s.size() && (std::isspace(static_cast<unsigned char>(s[at])) || s[at] == '#')) {
        // The comment skip stops on the newline, which the next round consumes as whitespace.
        if (s[at] == '#')
            while (at < s.size() && s[at] != '\n') ++at;
        else
            ++at;
    }
    // Digits stop being taken once value reaches 2^31, so it stays below about 2.2e10 and cannot
    // overflow. Such a value is beyond every limit read_pgm_file sets, so the header is rejected.
    int64_t value = 0;
    const std::size_t start = at;
    while (at < s.size() && std::isdigit(static_cast<unsigned char>(s[at])) && value < (int64_t{1} << 31))
        value = value * 10 + (s[at++] - '0');
    // No digit at this position, as with "-5" or the end of the text, means there is no number.
    if (at == start) return std::nullopt;
    return value;
}

}  // namespace

bool write_pgm_file(const std::string& path, const GreyImage& image) {
    if (image.width <= 0 || image.height <= 0) return false;
    const std::string header = "P5\n" + std::to_string(image.width) + " " + std::to_string(image.height) + "\n255\n";
    {
        // flush brings buffered write errors to light before success is returned. The inner scope
        // closes the stream before the partial file is removed.
        std::ofstream out(path, std::ios::binary);
        if (out && out.write(header.data(), static_cast<std::streamsize>(header.size())) &&
            out.write(reinterpret_cast<const char*>(image.levels.data()), static_cast<std::streamsize>(image.levels.size())) &&
            out.flush())
            return true;
    }
    std::remove(path.c_str());
    return false;
}

// Reads the whole file, then parses width, height and maximum in that order, with at carrying the
// position from one number to the next.
std::optional<GreyImage> read_pgm_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string s{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (s.size() < 2 || s[0] != 'P' || s[1] != '5') return std::nullopt;
    std::size_t at = 2;
    const auto w = header_number(s, at);
    const auto h = header_number(s, at);
    const auto maxval = header_number(s, at);
    // One whitespace byte ends the header; the levels follow.
    if (!w || !h || !maxval || *w <= 0 || *h <= 0 || *w > 1 << 16 || *h > 1 << 16 || *maxval < 1 || *maxval > 255 ||
        at >= s.size() || !std::isspace(static_cast<unsigned char>(s[at])))
        return std::nullopt;
    // Exactly one byte is skipped, because a level may itself have the value of a whitespace
    // character, such as 10 or 32.
    ++at;
    GreyImage image(static_cast<int32_t>(*w), static_cast<int32_t>(*h));
    // Too few levels is a failure; bytes beyond the last level are ignored.
    if (s.size() - at < image.levels.size()) return std::nullopt;
    for (std::size_t i = 0; i < image.levels.size(); ++i) {
        // Clamping to the maximum keeps the scaled level within 255. Adding half the maximum
        // rounds to nearest: 50 of 100 gives (12750 + 50) / 100 = 128.
        const int64_t v = std::min<int64_t>(static_cast<unsigned char>(s[at + i]), *maxval);
        image.levels[i] = static_cast<uint8_t>((v * 255 + *maxval / 2) / *maxval);
    }
    return image;
}

// The look matters only for PNG; a PGM file stores the levels as they are.
bool write_grey_file(const std::string& path, const GreyImage& image, const PanelLook& look) {
    if (ends_with_pgm(path)) return write_pgm_file(path, image);
    return write_png_file(path, grey_to_rgba(image, look));
}

std::optional<GreyImage> read_grey_file(const std::string& path) {
    if (ends_with_pgm(path)) return read_pgm_file(path);
    const auto png = read_png_file(path);
    if (!png) return std::nullopt;
    GreyImage image(png->width, png->height);
    for (int32_t y = 0; y < png->height; ++y)
        for (int32_t x = 0; x < png->width; ++x) {
            const uint32_t p = png->pixel(x, y);
            // The level is the mean of the three upper bytes, and the + 1 rounds it to nearest: a
            // sum of 382 gives 127, 383 gives 128. The lowest byte is ignored.
            const uint32_t sum = (p >> 24) + (p >> 16 & 0xFF) + (p >> 8 & 0xFF);
            image.levels[static_cast<std::size_t>(y) * static_cast<std::size_t>(png->width) + static_cast<std::size_t>(x)] =
                static_cast<uint8_t>((sum + 1) / 3);
        }
    return image;
}
