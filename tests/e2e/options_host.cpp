// A host with every option away from its default, for the end-to-end tests:
// zoom 2 with a grid, amber on dark brown, and "Hi" typed by script.
#include "app/demo_frame.h"
#include <quorrel/host/emulator.h>

using namespace quorrel;

int main() {
    EmulatorOptions options;
    options.panel.look.zoom = 2;
    options.panel.look.ink = 0xFFB000FF;
    options.panel.look.paper = 0x140C00FF;
    options.panel.look.grid = true;
    options.panel.look.grid_color = 0x3C3C3CFF;
    options.scripted_input = "Hi";
    return run_emulator(options, [](LowLevelRenderer& renderer, const FrameInfo& frame) {
        compose_demo_frame(renderer, frame.command_line);
    });
}
