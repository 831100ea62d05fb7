// A PNG's chunks checked before libpng sees them, so that a tiny hostile file
// costs no more than its own size: every chunk's length fits in what is left
// of the file, the compressed pixel data is no more than the pixels need
// (twice their filtered size and 64 KiB, far above what any encoder makes),
// and the chunks that cannot change a pixel (text, time, unknown ancillary
// chunks) are left out rather than buffered by libpng.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <quorrel/files/image_limits.h>

namespace quorrel::detail {

// What a PNG's pixels take once inflated: each row's filter byte and its
// packed samples, over the seven passes when interlaced. 64-bit.
uint64_t png_filtered_bytes(uint64_t width, uint64_t height, unsigned depth, unsigned colour_type, bool interlaced);

// The most compressed pixel data accepted for that.
uint64_t png_max_compressed_bytes(uint64_t filtered_bytes);

// False (with the failure) for a chunk longer than the file or too much
// compressed data; otherwise true, with `*kept` the file without its
// droppable chunks, or left empty when there were none to drop.
bool scan_png_chunks(std::string_view file, std::string* kept, ImageReadFailure* failure);

}  // namespace quorrel::detail
