// The every-call sequence on the emulated board: draws it, prints the
// raster's checksum on UART0 (as raster_checksum does on the desktop) and
// ends QEMU through semihosting.
#include "firmware/stellaris/registers.h"
#include "firmware/stellaris/semihosting.h"
#include "firmware/stellaris/uart.h"
#include "tests/device/every_call.h"

namespace {
uint8_t raster[quorrel::kEveryCallBytes];
}

extern "C" void quorrel_firmware_main() {
    quorrel::stellaris::enable_clocks();
    quorrel::stellaris::Uart0 uart;
    quorrel::LowLevelRenderer r(raster, quorrel::kEveryCallWidth, quorrel::kEveryCallHeight);
    quorrel::draw_every_call(r);
    uart.write("every-call raster checksum ");
    uart.hex(quorrel::raster_checksum(raster, sizeof raster));
    uart.write("\n");
    quorrel_semihost_exit(0);
}
