// A device written as firmware is, in its own loop, for the end-to-end
// tests: the panel comes from the command line, every input event is
// printed on standard output ("event <description>"), and the frame stays
// the same so the window is idle between inversions.
//
//   device_host [--width N] [--height N] [--rotation N] [--zoom N]
//               [--period MS] [--invert N] [--title T] [--look NAME]
//               [--folder DIR] [--record FILE] [--screenshot FILE] [--terminal-off]
//               [--device-panel] [--report-refreshes] [--scripted] [--scripted-captures] [--frame-function]
//               [--key-repeats on|off]
// --scripted adds a timed script; --frame-function runs the same panel and
// frame through run_emulator instead of its own loop.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <quorrel/host/emulator.h>
#include "tests/e2e/device_frame.h"

using namespace quorrel;

int main(int argc, char** argv) {
    PanelDescription panel;
    panel.title = "Device";
    HostOptions options;
    bool frame_function = false;
    bool report_refreshes = false;  // "refresh N" at every 50th
    bool stop_on_escape = false;    // the frame-function host ends at Escape
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--terminal-off") {
            options.terminal = false;
            continue;
        }
        if (option == "--scripted") {
            options.script = {{300, InputEvent::key_down(Key::digit2)},
                              {300, InputEvent::key_up(Key::digit2)},
                              {600, InputEvent::pointer_down(3, 4)},
                              {900, InputEvent::line_entered("SCRIPTED")}};
            continue;
        }
        if (option == "--stop-on-escape") {
            stop_on_escape = true;
            continue;
        }
        if (option == "--report-refreshes") {
            report_refreshes = true;
            continue;
        }
        if (option == "--device-panel") {
            // The own loop's defaults, with this host's title.
            const std::string title = panel.title;
            panel = device_panel();
            panel.title = title;
            continue;
        }
        if (option == "--scripted-captures") {
            // F12 held with its auto-repeats, then a key to mark the end.
            options.script = {{300, InputEvent::key_down(Key::f12)},    {350, InputEvent::key_repeat(Key::f12)},
                              {400, InputEvent::key_repeat(Key::f12)},  {450, InputEvent::key_up(Key::f12)},
                              {600, InputEvent::key_down(Key::digit1)}, {650, InputEvent::key_up(Key::digit1)}};
            continue;
        }
        if (option == "--frame-function") {
            frame_function = true;
            continue;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "device_host: %s needs a value\n", option.c_str());
            return 2;
        }
        const char* value = argv[++i];
        const auto number = [value] { return static_cast<int32_t>(std::strtol(value, nullptr, 10)); };
        if (option == "--width")
            panel.width = number();
        else if (option == "--height")
            panel.height = number();
        else if (option == "--rotation")
            panel.rotation = number();
        else if (option == "--zoom")
            panel.look.zoom = number();
        else if (option == "--period")
            panel.refresh_period_ms = number();
        else if (option == "--invert")
            panel.invert_every = number();
        else if (option == "--title")
            panel.title = value;
        else if (option == "--folder")
            options.capture_folder = value;
        else if (option == "--record")
            options.recording_path = value;
        else if (option == "--screenshot")
            options.screenshot_path = value;
        else if (option == "--key-repeats")
            options.key_repeats = std::strcmp(value, "on") == 0;
        else if (option == "--look") {
            if (!choose_look(panel, value)) return 2;
        } else {
            std::fprintf(stderr, "device_host: unknown option %s\n", option.c_str());
            return 2;
        }
    }

    if (frame_function) {
        EmulatorOptions run;
        run.panel = panel;
        run.host = options;
        run.on_event = [](const InputEvent& event) {
            std::printf("event %s\n", describe(event).c_str());
            std::fflush(stdout);
        };
        if (stop_on_escape)
            run.keep_running = [](const InputEvent& event) {
                return !(event.kind == InputKind::key_down && event.key == Key::escape);
            };
        const int32_t width = panel.width, height = panel.height;
        return run_emulator(
            run, [width, height](LowLevelRenderer& r, const FrameInfo&) { e2e::draw_device_frame(r, width, height); });
    }

    Emulator emulator(panel, options);
    if (!emulator.is_open()) return 1;
    std::printf("open zoom %d\n", emulator.zoom());
    std::fflush(stdout);
    e2e::draw_device_frame(emulator.renderer(), panel.width, panel.height);
    while (emulator.is_open()) {
        for (const InputEvent& event : emulator.poll()) std::printf("event %s\n", describe(event).c_str());
        std::fflush(stdout);
        const int32_t number = emulator.refresh();
        if (report_refreshes && number % 50 == 0) std::printf("refresh %d\n", number);
    }
    return 0;
}
