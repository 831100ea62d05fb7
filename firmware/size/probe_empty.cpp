// Size probe baseline: the startup and a 128 x 64 raster, nothing drawn.
#include <cstdint>

namespace {
uint8_t raster[128 * 64 / 8];
}

extern "C" void quorrel_firmware_main() {
    volatile uint8_t* keep = raster;
    keep[0] = 1;
}
