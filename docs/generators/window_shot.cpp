// window_shot: runs the real program under an X server of its own, types a
// command line into its terminal, waits for a given refresh and writes the
// window's 400 x 300 pixels as a PNG.
//
//   window_shot OUT.png [--line TEXT] [--refresh N] [--program PATH]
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

#include "support/xsession/running_program.h"
#include "support/xsession/virtual_display.h"
#include "support/xsession/window_probe.h"
#include "docs/generators/rgba_canvas.h"

namespace {

using namespace e2e;

constexpr int kWidth = 400;
constexpr int kHeight = 300;
// A refresh comes at least 500 ms after the previous one and up to about one
// 10 ms pass later.
constexpr auto kRefreshInterval = 505ms;

int usage() {
    std::fprintf(stderr, "usage: window_shot OUT.png [--line TEXT] [--refresh N] [--program PATH]\n");
    return 2;
}

bool all_black(const std::vector<uint8_t>& rgba) {
    for (size_t i = 0; i < rgba.size(); i += 4) {
        if (rgba[i] != 0 || rgba[i + 1] != 0 || rgba[i + 2] != 0) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string out_path = argv[1];
    std::string line;
    int refresh = 4;
    std::string program_path = QUORREL_PROGRAM_PATH;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return usage();
        if (arg == "--line") {
            line = argv[++i];
        } else if (arg == "--refresh") {
            refresh = std::atoi(argv[++i]);
        } else if (arg == "--program") {
            program_path = argv[++i];
        } else {
            return usage();
        }
    }
    if (refresh < 1) return usage();

    VirtualDisplay display;
    if (!display.ok()) {
        std::fprintf(stderr, "window_shot: %s\n", display.error().c_str());
        return 1;
    }
    LaunchOptions options;
    options.display = display.name();
    RunningProgram program(program_path, options);
    if (!program.ok() || !program.wait_for_keystroke_mode(5s)) {
        std::fprintf(stderr, "window_shot: %s did not start in its terminal\n", program_path.c_str());
        return 1;
    }
    program.type(line);
    const XWindow window = find_window(display.connection(), "Quorrel", 10s);
    if (window == 0) {
        std::fprintf(stderr, "window_shot: no window titled Quorrel appeared\n");
        return 1;
    }

    std::vector<uint8_t> rgba;
    if (!wait_until([&] {
            rgba = capture_window(display.connection(), window, kWidth, kHeight);
            return !rgba.empty() && !all_black(rgba);
        }, 5s, 5ms)) {
        std::fprintf(stderr, "window_shot: the window stayed black; nothing to find refresh 1 by\n");
        return 1;
    }
    const auto first_refresh = Clock::now();
    std::this_thread::sleep_until(first_refresh + (refresh - 1) * kRefreshInterval + kRefreshInterval / 2);
    rgba = capture_window(display.connection(), window, kWidth, kHeight);

    request_close(display.connection(), window);
    program.wait_for_exit(5s);
    if (rgba.empty()) {
        std::fprintf(stderr, "window_shot: the window could not be read\n");
        return 1;
    }
    RgbaCanvas image(kWidth, kHeight);
    image.rgba = rgba;
    if (!write_png(out_path, image)) {
        std::fprintf(stderr, "window_shot: could not write %s\n", out_path.c_str());
        return 1;
    }
    std::printf("refresh %d (%s period) written to %s\n", refresh,
                ((refresh / 8) % 2 == 1) ? "inverted" : "normal", out_path.c_str());
    return 0;
}
