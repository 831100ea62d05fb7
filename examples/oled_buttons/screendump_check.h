// Compares a QEMU screendump (binary PPM, the OLED magnified a whole number
// of times) with a 1-bit frame: a lit pixel must show white (255, 255, 255),
// an unlit one black, in every one of its magnified copies.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <quorrel/headless/frames.h>

namespace quorrel::oled_buttons {

struct ScreendumpResult {
    bool readable = false;  // false: `problem` says what is wrong with the file
    std::string problem;
    int32_t magnification = 0;
    int64_t differing = 0;  // panel pixels whose picture differs
    int32_t first_x = -1, first_y = -1;
};

// `file` is the whole PPM file.
ScreendumpResult compare_screendump(std::string_view file, const PackedRaster& frame);

}  // namespace quorrel::oled_buttons
