// Encoding JPEGs for tests.
#include "tests/support/jpeg_files.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include <jpeglib.h>

namespace quorrel {

namespace {

// `components` samples a pixel in `space`, from pixel(x, y, out).
// A scan script (for scan_info) or none; called once the defaults are set.
using ScanScript = std::function<void(jpeg_compress_struct&)>;

// Runs one whole libjpeg compression in memory, asking `pixel` for the samples row by row. The
// error manager must be in place before the compressor is created, and libjpeg's standard one
// exits the process on a fatal error, so there is no failure result to test for.
std::string encode(int32_t width, int32_t height, int components, J_COLOR_SPACE space, int quality, bool progressive,
                   const std::function<void(int32_t, int32_t, unsigned char*)>& pixel, const ScanScript& script = {}) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    // A null buffer of size 0 makes libjpeg allocate the output itself. It may move the buffer as
    // it grows, so pointer and size are final only after jpeg_finish_compress, and the caller has
    // to free it.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = components;
    info.in_color_space = space;
    // The defaults depend on the input colour space, so that is set first. They also reset
    // quality, sampling and scans, so those changes come afterwards.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    if (progressive) jpeg_simple_progression(&info);
    if (script) script(info);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * static_cast<std::size_t>(components));
    while (info.next_scanline < info.image_height) {
        const auto y = static_cast<int32_t>(info.next_scanline);
        // Samples are interleaved: with 3 components, pixel 2 starts at byte 6 of the row.
        for (int32_t x = 0; x < width; ++x) pixel(x, y, &row[static_cast<std::size_t>(x * components)]);
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string file(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return file;
}

}  // namespace

std::string grey_jpeg(int32_t width, int32_t height, uint8_t (*grey)(int32_t x, int32_t y), int quality,
                      bool progressive) {
    return encode(width, height, 1, JCS_GRAYSCALE, quality, progressive,
                  [&](int32_t x, int32_t y, unsigned char* out) { *out = grey(x, y); });
}

std::string solid_jpeg(int32_t width, int32_t height, uint8_t r, uint8_t g, uint8_t b, bool cmyk) {
    return encode(width, height, cmyk ? 4 : 3, cmyk ? JCS_CMYK : JCS_RGB, 95, false,
                  [&](int32_t, int32_t, unsigned char* out) {
                      // With `cmyk` these three values become the first three inks unconverted,
                      // and the fourth is 0.
                      out[0] = r, out[1] = g, out[2] = b;
                      if (cmyk) out[3] = 0;
                  });
}

std::string many_scan_jpeg(int32_t width, int32_t height) {
    // Static because libjpeg keeps a pointer to the script while encoding; it is built on the
    // first call and reused.
    static std::vector<jpeg_scan_info> scans;
    if (scans.empty()) {
        for (int k = 0; k <= 63; ++k) {
            // Each coefficient k is first sent without its low 10 bits, then refined one bit at a
            // time: (10, 9), (9, 8) down to (1, 0). A refinement must start at the bit where the
            // previous scan stopped. That is 11 scans for each of 64 coefficients, and k = 0 comes
            // first because the DC scan must precede the AC ones.
            scans.push_back({1, {0}, k, k, 0, 10});
            for (int al = 9; al >= 0; --al) scans.push_back({1, {0}, k, k, al + 1, al});
        }
    }
    return encode(
        width, height, 1, JCS_GRAYSCALE, 95, false,
        [](int32_t x, int32_t y, unsigned char* out) { *out = static_cast<unsigned char>(x * 7 + y * 13); },
        [](jpeg_compress_struct& info) {
            // Scans that cover part of the spectrum make libjpeg choose progressive mode, so
            // encode is called with `progressive` false.
            info.scan_info = scans.data();
            info.num_scans = static_cast<int>(scans.size());
        });
}

std::string progressive_colour_jpeg(int32_t width, int32_t height) {
    return encode(
        width, height, 3, JCS_RGB, 50, true,
        [](int32_t, int32_t, unsigned char* out) { out[0] = 200, out[1] = 100, out[2] = 50; },
        [](jpeg_compress_struct& info) {
            // The defaults would halve the chroma in both directions; factors of 1 keep all three
            // components at full size.
            for (int c = 0; c < 3; ++c) info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
            jpeg_simple_progression(&info);
        });
}

std::string jpeg_claiming(std::string jpeg, uint16_t width, uint16_t height) {
    // SOF0/SOF2: FF C0 or FF C2, length (2), precision (1), height (2), width (2).
    for (std::size_t i = 2; i + 8 < jpeg.size(); ++i) {
        const auto marker = static_cast<unsigned char>(jpeg[i + 1]);
        if (static_cast<unsigned char>(jpeg[i]) == 0xFF && (marker == 0xC0 || marker == 0xC2)) {
            jpeg[i + 5] = static_cast<char>(height >> 8);
            jpeg[i + 6] = static_cast<char>(height & 0xFF);
            jpeg[i + 7] = static_cast<char>(width >> 8);
            jpeg[i + 8] = static_cast<char>(width & 0xFF);
            break;
        }
    }
    return jpeg;
}

}  // namespace quorrel
