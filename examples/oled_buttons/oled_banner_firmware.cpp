// The banner on QEMU's LM3S811EVB (8 KB of RAM): drawn into a frame and
// flushed through the SSD0303 driver over the board's I2C; UART0 says when.
#include <quorrel/display/frame.h>
#include <quorrel/display/ssd0303.h>
#include "examples/oled_buttons/oled_banner_screen.h"
#include "firmware/stellaris/i2c.h"
#include "firmware/stellaris/registers.h"
#include "firmware/stellaris/uart.h"

namespace {
quorrel::display::FrameBuffers<quorrel::oled_banner::kWidth, quorrel::oled_banner::kHeight> buffers;
}

extern "C" void quorrel_firmware_main() {
    using namespace quorrel;
    stellaris::enable_clocks();
    stellaris::Uart0 uart;
    stellaris::I2cOledTransport wire;
    display::Ssd0303 panel(wire);
    panel.init();
    display::Frame frame(buffers);
    oled_banner::draw(frame.renderer());
    frame.flush(panel);
    uart.write("oled_banner ready\n");
    for (;;) {
    }
}
