// The oled_buttons screen on QEMU's LM3S6965EVB: drawn into a frame, flushed
// through the SSD0323 driver over the board's SSI, redrawn when a button is
// released (only the changed region goes out). UART0 logs each step.
#include <quorrel/display/frame.h>
#include <quorrel/display/ssd0323.h>
#include "examples/oled_buttons/oled_buttons_screen.h"
#include "firmware/stellaris/buttons.h"
#include "firmware/stellaris/registers.h"
#include "firmware/stellaris/ssi.h"
#include "firmware/stellaris/uart.h"

namespace {

using namespace quorrel;
using stellaris::Button;

// At namespace scope the pixel storage is static and takes no room on the stack; the Frame in the
// main function works on it.
display::FrameBuffers<oled_buttons::kWidth, oled_buttons::kHeight> buffers;

const char* name_of(Button b) {
    switch (b) {
        case Button::up:
            return "up";
        case Button::down:
            return "down";
        case Button::left:
            return "left";
        case Button::right:
            return "right";
        case Button::select:
            return "select";
        case Button::none:
            break;
    }
    return "none";
}

// Button::none would come out as select here, so the caller has to filter it out first, as the
// main loop does.
oled_buttons::Press press_of(Button b) {
    switch (b) {
        case Button::up:
            return oled_buttons::Press::up;
        case Button::down:
            return oled_buttons::Press::down;
        case Button::left:
            return oled_buttons::Press::left;
        case Button::right:
            return oled_buttons::Press::right;
        default:
            return oled_buttons::Press::select;
    }
}

}  // namespace

// Runs forever. The clocks are enabled first because the UART, SSI and button code all depend on
// clocked peripherals, and the panel is initialised before the first flush.
extern "C" void quorrel_firmware_main() {
    stellaris::enable_clocks();
    stellaris::Uart0 uart;
    stellaris::SsiOledTransport wire;
    display::Ssd0323 panel(wire);
    panel.init();
    display::Frame frame(buffers);
    oled_buttons::State state;
    oled_buttons::draw(frame.renderer(), state);
    frame.flush(panel);
    // Sent only after the first flush, so whoever waits for this line knows that the opening
    // screen has gone out.
    uart.write("oled_buttons ready\n");
    stellaris::Buttons buttons;
    for (;;) {
        const Button b = buttons.released();
        if (b == Button::none) continue;
        state = oled_buttons::apply(state, press_of(b));
        oled_buttons::draw(frame.renderer(), state);
        frame.flush(panel);
        // The log line follows the flush for the same reason: once it appears, the redraw for that
        // button has been sent.
        uart.write("pressed ");
        uart.write(name_of(b));
        uart.write(" presses ");
        // The full count in hexadecimal, while the screen shows it in decimal modulo 10000.
        uart.hex(static_cast<uint32_t>(state.presses));
        uart.write("\n");
    }
}
