// Arbitrary file contents through every picture reader: the PBM and PNG
// readers of the headless library and the images library's reader (which
// adds JPEG and PGM). A reader either refuses with a reason or returns a
// picture within image_limits whose buffers match its size; the run's
// -malloc_limit_mb makes any allocation beyond what the limit allows a
// finding.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <quorrel/files/image_files.h>
#include <quorrel/images/picture_reader.h>
#include <quorrel/renderer/packed_layout.h>

using namespace quorrel;

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

bool within_limits(int64_t w, int64_t h) { return !check_image_size(w, h); }

void refused_with_reason(const ImageReadFailure& why) { check(!why.message.empty()); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);

    ImageReadFailure why;
    if (const auto bits = read_pbm_bytes(file, &why)) {
        check(within_limits(bits->width, bits->height));
        check(static_cast<int64_t>(bits->bits.size()) == packed::byte_count(bits->width, bits->height));
    } else {
        refused_with_reason(why);
    }

    why = {};
    if (const auto rgba = read_png_bytes(file, &why)) {
        check(within_limits(rgba->width, rgba->height));
        check(static_cast<int64_t>(rgba->rgba.size()) == int64_t{rgba->width} * rgba->height * 4);
    } else {
        refused_with_reason(why);
    }

    why = {};
    if (const auto grey = quorrel::images::read_picture_bytes(file, {}, &why)) {
        check(within_limits(grey->width, grey->height));
        check(static_cast<int64_t>(grey->grey.size()) == int64_t{grey->width} * grey->height);
        for (const float v : grey->grey) check(v >= 0 && v <= 255);
    } else {
        refused_with_reason(why);
    }
    return 0;
}
