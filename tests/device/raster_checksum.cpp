// Prints the checksum of the fixed every-call raster (tests/device/every_call.h),
// for comparing targets: the desktop, qemu-user and the emulated board.
// --raw FILE also writes the raster's bytes, to find where two targets differ.
#include <cstdio>
#include <string>

#include "tests/device/every_call.h"
#include "tools/cli/arguments.h"

int main(int argc, char** argv) {
    quorrel::cli::Arguments args("raster_checksum",
                                 "Draws every call in a fixed sequence and prints the raster's checksum.");
    std::string raw;
    args.output("--raw", "FILE", raw, {".bin"}, "also write the raster's bytes to FILE");
    if (const auto status = args.parse(argc, argv)) return *status;
    static uint8_t raster[quorrel::kEveryCallBytes];
    quorrel::LowLevelRenderer r(raster, quorrel::kEveryCallWidth, quorrel::kEveryCallHeight);
    quorrel::draw_every_call(r);
    if (!raw.empty()) {
        std::FILE* f = std::fopen(raw.c_str(), "wb");
        if (f == nullptr) return args.fail("could not write " + raw);
        const bool written = std::fwrite(raster, 1, sizeof raster, f) == sizeof raster;
        if (std::fclose(f) != 0 || !written) {
            std::remove(raw.c_str());  // no half-written file left behind
            return args.fail("could not write " + raw);
        }
    }
    std::printf("every-call raster checksum %08lx\n",
                static_cast<unsigned long>(quorrel::raster_checksum(raster, sizeof raster)));
    return 0;
}
