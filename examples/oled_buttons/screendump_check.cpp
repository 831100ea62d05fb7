/*
 * Checks a screendump in two stages. The header is parsed and its sizes are matched against the
 * frame, and any failure returns early with a problem text and readable still false. Only then are
 * the pixels compared, each frame pixel against its whole magnified block, so a result can be
 * readable and still report differences.
 */
#include "examples/oled_buttons/screendump_check.h"

#include <cctype>

namespace quorrel::oled_buttons {

namespace {

// The header's numbers: whitespace and # comments between them, digits only,
// at most 5 digits (screendumps are small).
bool header_number(std::string_view f, std::size_t& at, int32_t& out) {
    for (;;) {
        while (at < f.size() && std::isspace(static_cast<unsigned char>(f[at]))) ++at;
        if (at < f.size() && f[at] == '#') {
            while (at < f.size() && f[at] != '\n') ++at;
            continue;
        }
        break;
    }
    int32_t v = 0, digits = 0;
    // Reads up to a sixth digit so that a number that is too long is rejected below; stopping at
    // five would leave its tail to be taken as the next number. The cap also keeps v below
    // 1000000.
    while (at < f.size() && std::isdigit(static_cast<unsigned char>(f[at])) && digits < 6) {
        v = v * 10 + (f[at++] - '0');
        ++digits;
    }
    if (digits == 0 || digits > 5) return false;
    out = v;
    return true;
}

}  // namespace

ScreendumpResult compare_screendump(std::string_view f, const PackedRaster& frame) {
    ScreendumpResult r;
    std::size_t at = 2;
    int32_t w = 0, h = 0, maxval = 0;
    if (f.size() < 2 || f[0] != 'P' || f[1] != '6') {
        r.problem = "not a binary PPM (P6) file";
        return r;
    }
    if (!header_number(f, at, w) || !header_number(f, at, h) || !header_number(f, at, maxval)) {
        r.problem = "malformed PPM header";
        return r;
    }
    if (maxval != 255 || at >= f.size() || !std::isspace(static_cast<unsigned char>(f[at]))) {
        r.problem = "PPM header must end in 255 and one whitespace byte";
        return r;
    }
    // Skips exactly one whitespace byte, because a following byte that looks like whitespace is
    // already pixel data.
    ++at;
    // The width test comes first to guard the divisions. For a 128 x 64 frame, a 256 x 128 picture
    // gives a factor of 2 and passes, while 256 x 64 fails on height.
    if (frame.width <= 0 || w % frame.width != 0 || w / frame.width == 0 || h != (w / frame.width) * frame.height) {
        r.problem = "picture is " + std::to_string(w) + " x " + std::to_string(h) + ", not the " +
                    std::to_string(frame.width) + " x " + std::to_string(frame.height) +
                    " frame magnified a whole number of times";
        return r;
    }
    const int32_t m = w / frame.width;
    // Extra bytes are refused as well as missing ones; 256 x 128 needs exactly 98304.
    if (f.size() - at != static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3) {
        r.problem = "PPM data is not " + std::to_string(w) + " x " + std::to_string(h) + " x 3 bytes";
        return r;
    }
    r.readable = true;
    r.magnification = m;
    const auto* px = reinterpret_cast<const unsigned char*>(f.data() + at);
    for (int32_t y = 0; y < frame.height; ++y)
        for (int32_t x = 0; x < frame.width; ++x) {
            const unsigned char want = frame.get(x, y) ? 255 : 0;
            bool same = true;
            // Compares m rows of m * 3 bytes, so all three channels must match. With m = 2 and w =
            // 256, pixel (1, 0) starts at byte 6 and its second row at 774.
            for (int32_t j = 0; j < m && same; ++j)
                for (int32_t i = 0; i < m * 3 && same; ++i)
                    same = px[(static_cast<std::size_t>(y * m + j) * static_cast<std::size_t>(w) +
                               static_cast<std::size_t>(x * m)) *
                                  3 +
                              static_cast<std::size_t>(i)] == want;
            if (!same) {
                // Tested before the count goes up, so it keeps the first difference in row order.
                if (r.differing == 0) r.first_x = x, r.first_y = y;
                ++r.differing;
            }
        }
    return r;
}

}  // namespace quorrel::oled_buttons
