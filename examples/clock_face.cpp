// A clock face that ticks once a second (every second refresh), with a
// digital read-out and the typed command line as the clock's caption.
//
//   clock_face              shows it in the window
//   clock_face --png FILE   writes refresh 5 as a picture and exits
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include <quorrel/host/emulator.h>
#include <quorrel/headless/headless.h>
#include <quorrel/fonts/fonts.h>
#include <quorrel/renderer/low_level_renderer.h>
#include "tools/cli/arguments.h"

using namespace quorrel;

namespace {

constexpr int32_t kCx = 150, kCy = 140, kRadius = 110;
constexpr double kPi = 3.14159265358979;

// The point at `radius` in the direction of `fraction` of a turn from 12 o'clock.
Vertex on_dial(double fraction, double radius) {
    const double a = fraction * 2 * kPi - kPi / 2;
    return {kCx + static_cast<int32_t>(std::lround(radius * std::cos(a))),
            kCy + static_cast<int32_t>(std::lround(radius * std::sin(a)))};
}

// A hand as a filled kite: tip, two shoulders and a short tail.
void draw_hand(LowLevelRenderer& r, double fraction, double length, double width) {
    const Vertex tip = on_dial(fraction, length);
    const Vertex tail = on_dial(fraction + 0.5, 12);
    const Vertex left = on_dial(fraction - width, 20);
    const Vertex right = on_dial(fraction + width, 20);
    r.draw_filled_polygon({tip, left, tail, right}, true);
}

void draw_clock(LowLevelRenderer& r, const FrameInfo& info) {
    // The clock starts at 10:08:00 and a refresh is half a second.
    const int32_t seconds = 10 * 3600 + 8 * 60 + info.refresh_number / 2;
    const int32_t h = seconds / 3600 % 12, m = seconds / 60 % 60, s = seconds % 60;

    r.draw_circle(kCx, kCy, kRadius, true);
    r.draw_circle(kCx, kCy, kRadius - 3, true);
    for (int32_t i = 0; i < 60; ++i) {
        const Vertex outer = on_dial(i / 60.0, kRadius - 6);
        const Vertex inner = on_dial(i / 60.0, i % 5 == 0 ? kRadius - 16 : kRadius - 10);
        r.draw_line(inner.first, inner.second, outer.first, outer.second, true);
    }
    r.set_font(font_Blokus);
    for (int32_t i = 1; i <= 12; ++i) {
        const Vertex p = on_dial(i / 12.0, kRadius - 28);
        char number[3];
        std::snprintf(number, sizeof number, "%d", i);
        r.draw_string(p.first - (i < 10 ? 3 : 6), p.second - 4, number, 0);
    }

    // The seconds sweep as an arc inside the numbers, clockwise from 12 (270 degrees).
    r.draw_arc(kCx, kCy, kRadius - 40, 270, (270 + s * 6) % 360, true);
    draw_hand(r, (h + m / 60.0) / 12.0, 55, 0.03);
    draw_hand(r, (m + s / 60.0) / 60.0, 80, 0.02);
    r.draw_filled_circle(kCx, kCy, 5, true);
    r.draw_circle(kCx, kCy, 2, false);

    // A digital read-out and the caption on the right.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d:%02d:%02d", h == 0 ? 12 : h, m, s);
    r.draw_rounded_rectangle(280, 40, 112, 40, 8, true);
    r.set_font(font_7linedigital);
    r.draw_string_scaled(290, 52, digits, 2, -1);
    r.draw_corner_arc(392 - 8, 120, 8, 1, true);  // a speech-bubble corner
    r.draw_line(280, 112, 384, 112, true);
    r.draw_line(392, 120, 392, 160, true);
    r.set_font(font_crackers);
    r.draw_string(284, 118, "NOTE:", 1);
    r.set_font(font_HISKYF21);
    r.draw_string(284, 132, info.command_line, 0);
}

}  // namespace

int main(int argc, char** argv) {
    std::string png;
    cli::Arguments args("clock_face", "A clock face on the emulated panel; what you type becomes its caption.");
    args.output("--png", "FILE", png, {".png", ".pbm"}, "write refresh 5 to FILE instead of opening the window");
    if (const auto status = args.parse(argc, argv)) return *status;
    if (png.empty()) {
        EmulatorOptions options;
        options.panel.title = "Clock face";  // the window's title and the start of its error lines
        return run_emulator(options, draw_clock);
    }
    std::string why;
    if (!write_frame_file(png, render_frame(draw_clock, 5, "tea at 10:30"), kPlainLook, &why)) return args.fail(why);
    return 0;
}
