/*
 * Walks a PNG's chunks before decoding, checking that each fits in the file and that the
 * compressed pixel data is no larger than the picture could need. The header chunk sets that
 * ceiling, through the filtered size of the rows, and the IDAT lengths are added up against it.
 * Along the way it builds a copy without the ancillary chunks that leave pixels alone. Checksums
 * are not verified here.
 */
#include "files/detail/png_scan.h"

#include <array>

namespace quorrel::detail {

namespace {

uint32_t big_endian_32(std::string_view s, std::size_t at) {
    uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(s[at + i]);
    return v;
}

uint64_t row_bytes(uint64_t width, uint64_t bits_per_pixel) {
    // The extra byte is the row's filter type: 10 pixels of 1 bit take 1 + 2 bytes. A width of 0
    // gives 0, so an Adam7 pass without columns adds no filter bytes.
    return width == 0 ? 0 : 1 + (width * bits_per_pixel + 7) / 8;
}

// Ancillary chunks that change how pixels are decoded: kept.
bool changes_pixels(std::string_view type) {
    constexpr std::array<std::string_view, 6> kinds = {"tRNS", "gAMA", "cHRM", "sRGB", "iCCP", "sBIT"};
    for (std::string_view k : kinds)
        if (type == k) return true;
    return false;
}

}  // namespace

uint64_t png_filtered_bytes(uint64_t width, uint64_t height, unsigned depth, unsigned colour_type, bool interlaced) {
    const uint64_t channels = colour_type == 2 ? 3 : colour_type == 4 ? 2 : colour_type == 6 ? 4 : 1;
    const uint64_t bits = channels * depth;
    if (!interlaced) return height * row_bytes(width, bits);
    // Adam7: each pass's first column and row, and its steps.
    constexpr unsigned x0[] = {0, 4, 0, 2, 0, 1, 0}, dx[] = {8, 8, 4, 4, 2, 2, 1};
    constexpr unsigned y0[] = {0, 0, 4, 0, 2, 0, 1}, dy[] = {8, 8, 8, 4, 4, 2, 2};
    uint64_t total = 0;
    for (int p = 0; p < 7; ++p) {
        // The comparison keeps the unsigned subtraction from wrapping. In the second pass (start
        // 4, step 8) a width of 5 gives one column and a width of 4 none.
        const uint64_t columns = width > x0[p] ? (width - x0[p] + dx[p] - 1) / dx[p] : 0;
        const uint64_t rows = height > y0[p] ? (height - y0[p] + dy[p] - 1) / dy[p] : 0;
        total += rows * row_bytes(columns, bits);
    }
    return total;
}

// Never 0, which lets scan_png_chunks use 0 for "no ceiling known". An 8 x 8 picture of 1 bit has
// 16 filtered bytes and may take 65568.
uint64_t png_max_compressed_bytes(uint64_t filtered_bytes) { return 2 * filtered_bytes + 65536; }

// On success an empty `kept` means nothing was dropped and `file` serves as it is; on failure it
// is empty too. `file` must not view the string in `kept`, which is cleared first.
bool scan_png_chunks(std::string_view file, std::string* kept, ImageReadFailure* failure) {
    kept->clear();
    std::string out;
    bool dropped = false;
    uint64_t compressed = 0, most_compressed = 0;
    bool header_seen = false;
    std::size_t at = 8;
    while (at < file.size()) {
        // 12 bytes are the length, type and checksum around a chunk's data; having them keeps the
        // subtraction in the length check from wrapping.
        if (file.size() - at < 12) {
            refuse(failure, ImageReadError::truncated, "damaged PNG: the file ends inside a chunk's header");
            return false;
        }
        const uint64_t length = big_endian_32(file, at);
        const std::string_view type = file.substr(at + 4, 4);
        if (length > file.size() - at - 12) {
            refuse(failure, ImageReadError::truncated,
                   "damaged PNG: its " + std::string(type) + " chunk claims " + std::to_string(length) +
                       " bytes where the file has " + std::to_string(file.size() - at - 12) + " left");
            return false;
        }
        const std::size_t whole = static_cast<std::size_t>(length) + 12;
        // The length of 13 guarantees that the bytes read below, up to at + 20, lie inside the
        // chunk.
        if (!header_seen && type == "IHDR" && length == 13) {
            header_seen = true;
            const uint64_t width = big_endian_32(file, at + 8), height = big_endian_32(file, at + 12);
            // A size beyond the limits is not refused here; it leaves the ceiling at 0, which
            // turns the IDAT check off.
            if (!check_image_size(static_cast<int64_t>(width), static_cast<int64_t>(height))) {
                const auto depth = static_cast<unsigned char>(file[at + 16]);
                const auto colour = static_cast<unsigned char>(file[at + 17]);
                const bool interlaced = file[at + 20] != 0;
                most_compressed =
                    png_max_compressed_bytes(png_filtered_bytes(width, height, depth, colour, interlaced));
            }
        }
        if (type == "IDAT") {
            compressed += length;
            if (most_compressed != 0 && compressed > most_compressed) {
                refuse(failure, ImageReadError::corrupt,
                       "damaged PNG: more than " + std::to_string(most_compressed) +
                           " bytes of compressed pixel data, more than the pixels can need");
                return false;
            }
        }
        // PNG marks a critical chunk by a capital first letter.
        const bool critical = type[0] >= 'A' && type[0] <= 'Z';
        if (critical || changes_pixels(type)) {
            if (dropped) out.append(file.substr(at, whole));
        } else if (!dropped) {
            // Copying starts only at the first dropped chunk; everything before it, signature
            // included, is taken in one piece.
            out.assign(file.substr(0, at));
            dropped = true;
        }
        at += whole;
        if (type == "IEND") break;
    }
    if (dropped) *kept = std::move(out);
    return true;
}

}  // namespace quorrel::detail
