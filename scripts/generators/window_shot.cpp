// window_shot: runs the real program under an X server of its own, types a
// command line into its terminal, waits for a given refresh and writes the
// window's 400 x 300 pixels as a PNG.
//
//   window_shot [--line TEXT] [--refresh N] [--program PATH] OUT.png
//
// Refreshes 1-7 are normal and 8-15 inverted, so --refresh 4 shows a normal
// frame and --refresh 12 an inverted one. The refresh is found by time: the
// first frame that is not the black start-up frame is refresh 1, and later
// ones follow at about 500 ms; the shot is taken halfway between refreshes.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/xsession/running_program.h"
#include "tests/support/xsession/virtual_display.h"
#include "tests/support/xsession/window_probe.h"
#include "scripts/generators/rgba_canvas.h"
#include "tools/cli/arguments.h"

using namespace quorrel;

namespace {

using namespace e2e;

constexpr int kWidth = 400;
constexpr int kHeight = 300;
// A refresh comes at least 500 ms after the previous one and up to about one
// 10 ms pass later.
constexpr auto kRefreshInterval = 505ms;

bool all_black(const std::vector<uint8_t>& rgba) {
    for (size_t i = 0; i < rgba.size(); i += 4) {
        if (rgba[i] != 0 || rgba[i + 1] != 0 || rgba[i + 2] != 0) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out_path;
    std::string line;
    int32_t refresh = 4;
    std::string program_path = QUORREL_PROGRAM_PATH;
    cli::Arguments args("window_shot",
                        "Runs the quorrel program under an X server of its own, types TEXT into its terminal\n"
                        "and writes the window at refresh N as a PNG.");
    args.positional_output("OUT.png", out_path, {".png"}, "the picture to write");
    args.text("--line", "TEXT", line, "what to type into the program's terminal");
    args.whole_number("--refresh", "N", refresh, 1, 64, "the refresh to shoot; 8-15 are inverted");
    args.text("--program", "PATH", program_path, "the program to run");
    if (const auto status = args.parse(argc, argv)) return *status;

    VirtualDisplay display;
    if (!display.ok()) {
        return args.fail(display.error());
    }
    LaunchOptions options;
    options.display = display.name();
    RunningProgram program(program_path, options);
    if (!program.ok() || !program.wait_for_keystroke_mode(5s)) {
        return args.fail(program_path + " did not start in its terminal");
    }
    program.type(line);
    const XWindow window = find_window(display.connection(), "Quorrel", 10s);
    if (window == 0) {
        return args.fail("no window titled Quorrel appeared");
    }

    std::vector<uint8_t> rgba;
    if (!wait_until(
            [&] {
                rgba = capture_window(display.connection(), window, kWidth, kHeight);
                return !rgba.empty() && !all_black(rgba);
            },
            5s, 5ms)) {
        return args.fail("the window stayed black; nothing to find refresh 1 by");
    }
    const auto first_refresh = Clock::now();
    std::this_thread::sleep_until(first_refresh + (refresh - 1) * kRefreshInterval + kRefreshInterval / 2);
    rgba = capture_window(display.connection(), window, kWidth, kHeight);

    request_close(display.connection(), window);
    program.wait_for_exit(5s);
    if (rgba.empty()) {
        return args.fail("the window could not be read");
    }
    RgbaCanvas image(kWidth, kHeight);
    image.rgba = rgba;
    if (!write_png(out_path, image)) {
        return args.fail("could not write " + out_path);
    }
    std::printf("refresh %d (%s period) written to %s\n", refresh, ((refresh / 8) % 2 == 1) ? "inverted" : "normal",
                out_path.c_str());
    return 0;
}
