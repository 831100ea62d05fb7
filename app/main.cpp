// The desktop host: the demo frame on the emulated panel.
#include "app/demo_frame.h"
#include "app/emulator.h"

int main() {
    return run_emulator(EmulatorOptions{}, [](LowLevelRenderer& renderer, const FrameInfo& frame) {
        compose_demo_frame(renderer, frame.command_line);
    });
}
