// Fuzzes the font converter on arbitrary font files (BDF, PCF, gzipped or
// not, anything FreeType opens): it refuses with a reason or gives a font
// that passes the .qfont checks (glyph boxes within 4096 a side, bitmaps
// within 64 MiB), whatever the output format. The run's -malloc_limit_mb and
// -timeout make a costly input a finding. The first byte picks the size.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "fonts/convert/freetype_font.h"

using namespace quorrel;

namespace {

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "font_convert_fuzzer: %s\n", what);
        std::abort();
    }
}

// The converter reads a path, so each input goes to one file of this process.
const std::string& input_path() {
    static const std::string path = [] {
        std::string pattern = "/tmp/quorrel_font_fuzz_XXXXXX";
        const int fd = ::mkstemp(pattern.data());
        check(fd >= 0, "no temporary file");
        ::close(fd);
        std::atexit([] { std::remove(input_path().c_str()); });
        return pattern;
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    std::FILE* f = std::fopen(input_path().c_str(), "wb");
    check(f != nullptr, "cannot write the input");
    std::fwrite(data + 1, 1, size - 1, f);
    std::fclose(f);
    ConvertRequest request;
    request.path = input_path();
    request.pixel_size = 1 + data[0] % 32;
    request.chars = {{0x20, 0x7E}, {0xFFFD, 0xFFFD}};
    request.name = "fuzz";
    std::string why;
    const auto font = convert_font(request, &why);
    if (!font) {
        check(!why.empty(), "refused without a reason");
        return 0;
    }
    check(check_bitmap_font(font->view()).empty(), "a converted font the .qfont checks refuse");
    return 0;
}
