// The desktop host: the demo frame on the emulated panel, kept in the
// program's own globals.
#include "app/demo_frame.h"
#include "app/program_state.h"
#include <quorrel/host/emulator.h>

using namespace quorrel;

int main() {
    const EmulatorStorage globals{bit_buffer, &command_buffer, &command_buffer_index, &cycle_count};
    return run_emulator(
        EmulatorOptions{},
        [](LowLevelRenderer& renderer, const FrameInfo& frame) { compose_demo_frame(renderer, frame.command_line); },
        globals);
}
