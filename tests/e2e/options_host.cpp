// A host with every option away from its default, for the end-to-end tests:
// zoom 2 with a grid, amber on dark brown, and "Hi" typed by script.
#include "app/demo_frame.h"
#include "app/emulator.h"

int main() {
    EmulatorOptions options;
    options.look.zoom = 2;
    options.look.ink = {255, 176, 0};
    options.look.paper = {20, 12, 0};
    options.look.grid = true;
    options.look.grid_color = {60, 60, 60};
    options.scripted_input = "Hi";
    return run_emulator(options, [](LowLevelRenderer& renderer, const FrameInfo& frame) {
        compose_demo_frame(renderer, frame.command_line);
    });
}
