// Prints the checksum of the fixed every-call raster (tests/device/every_call.h),
// for comparing targets: the desktop, qemu-user and the emulated board.
#include <cstdio>

#include "tests/device/every_call.h"
#include "tools/cli/arguments.h"

int main(int argc, char** argv) {
    quorrel::cli::Arguments args("raster_checksum",
                                 "Draws every call in a fixed sequence and prints the raster's checksum.");
    if (const auto status = args.parse(argc, argv)) return *status;
    static uint8_t raster[quorrel::kEveryCallBytes];
    quorrel::LowLevelRenderer r(raster, quorrel::kEveryCallWidth, quorrel::kEveryCallHeight);
    quorrel::draw_every_call(r);
    std::printf("every-call raster checksum %08lx\n",
                static_cast<unsigned long>(quorrel::raster_checksum(raster, sizeof raster)));
    return 0;
}
