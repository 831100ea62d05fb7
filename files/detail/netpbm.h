// The header of a binary Netpbm file (P4 bitmap, P5 greymap), checked before
// any pixel is allocated: size within image_limits, and the file long enough
// for the pixels the header promises.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include <quorrel/files/image_limits.h>

namespace quorrel {

struct NetpbmHeader {
    char type = '4';  // '4' (P4, 1 bit, 1 = black) or '5' (P5, greys)
    int64_t width = 0;
    int64_t height = 0;
    int64_t maxval = 1;         // P5: 1..65535 (two bytes a sample above 255)
    std::size_t data_at = 0;    // offset of the first pixel byte
    std::size_t row_bytes = 0;  // P4 rows are padded to whole bytes
};

// P4 and P5 only: plain (text) and colour variants are refused as
// wrong_depth, anything not starting "P<digit>" as wrong_format.
std::optional<NetpbmHeader> read_netpbm_header(std::string_view file, ImageReadFailure* failure);

}  // namespace quorrel
