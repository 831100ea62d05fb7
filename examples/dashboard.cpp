// A machine dashboard: panels, gauges and a bar chart that move with each
// refresh, and the typed command line in a box at the foot.
//
//   dashboard              shows it in the window (type, then Enter)
//   dashboard --png FILE   writes refresh 5 as a picture and exits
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

// An 8 x 8 bell, one byte a row, most significant bit on the left.
constexpr uint8_t kBell[8] = {0x18, 0x3C, 0x3C, 0x3C, 0x7E, 0xFF, 0x00, 0x18};

// A half-circle gauge from 180 to 360 degrees (left, over the top, to right).
void draw_gauge(LowLevelRenderer& r, int32_t cx, int32_t cy, int32_t percent, const char* label) {
    r.draw_arc(cx, cy, 40, 180, 360, true);
    r.draw_arc(cx, cy, 38, 180, 360, true);
    const double a = (180.0 + 1.8 * percent) * 3.14159265358979 / 180.0;
    r.draw_line(cx, cy, cx + static_cast<int32_t>(std::lround(34 * std::cos(a))),
                cy + static_cast<int32_t>(std::lround(34 * std::sin(a))), true);
    r.draw_filled_circle(cx, cy, 3, true);
    r.set_font(font_BMplain);
    r.draw_string(cx - 3 * static_cast<int32_t>(std::string_view(label).size()), cy + 6, label, 0);
}

void draw_dashboard(LowLevelRenderer& r, const FrameInfo& info) {
    const int32_t t = info.refresh_number;

    // Title bar: dark text on a lit band.
    r.draw_filled_rectangle(0, 0, 400, 16, true);
    r.set_text_color(false);
    r.set_font(font_zxpix);
    r.draw_string(6, 4, "LINE 3 - PRESS SHOP", 1);
    r.draw_bitmap(kBell, 384, 4, 8, 8, false);
    r.set_text_color(true);

    // Two gauges in a rounded panel.
    r.draw_rounded_rectangle(4, 22, 196, 100, 10, true);
    draw_gauge(r, 52, 80, (t * 7) % 101, "SPEED");
    draw_gauge(r, 150, 80, 100 - (t * 3) % 101, "TEMP");

    // A bar chart whose bars climb one step per refresh, clipped to its panel.
    r.draw_rounded_rectangle(204, 22, 192, 100, 10, true);
    r.set_clip_rect(208, 26, 184, 92);
    for (int32_t i = 0; i < 8; ++i) {
        const int32_t h = 10 + (i * 23 + t * 9) % 90;
        r.draw_filled_rectangle(214 + i * 22, 116 - h, 16, h + 10, true);  // the clip hides the overshoot
    }
    r.reset_clip_rect();

    // Status lamps: filled when on, hollow when off.
    r.set_font(font_5x5);
    const char* names[] = {"PUMP", "FAN", "OIL", "DOOR"};
    for (int32_t i = 0; i < 4; ++i) {
        const int32_t cx = 30 + i * 50;
        const bool on = ((t >> i) & 1) != 0;
        if (on)
            r.draw_filled_ellipse(cx, 140, 12, 7, true);
        else
            r.draw_ellipse(cx, 140, 12, 7, true);
        r.draw_string(cx - 11, 152, names[i], 0);
    }

    // A warning sign: a filled triangle with a cut-out bar, and an outlined arrow.
    r.draw_filled_triangle(250, 160, 270, 126, 290, 160, true);
    r.draw_filled_rectangle(268, 136, 4, 14, false);
    r.set_pixel(269, 154, false), r.set_pixel(270, 154, false);
    r.draw_polygon({{310, 136}, {340, 136}, {340, 128}, {360, 143}, {340, 158}, {340, 150}, {310, 150}}, true);
    r.draw_triangle(370, 128, 392, 128, 381, 158, true);

    // The shift's output as large digits.
    r.set_font(font_7linedigital);
    char count[16];
    std::snprintf(count, sizeof count, "%05d", 1200 + t * 3);
    r.draw_string_scaled(20, 180, count, 4, 0);
    r.set_font(font_haiku);
    r.draw_string(200, 200, "pieces today", 0);

    // The typed line, in a box at the foot.
    r.draw_rectangle(4, 262, 392, 30, true);
    r.set_font(font_SUPERDIG);
    r.draw_char_vcol(10, 273, '>');
    r.draw_string_scaled(22, 273, info.command_line, 1, 1);
}

}  // namespace

int main(int argc, char** argv) {
    std::string png;
    cli::Arguments args("dashboard",
                        "A machine dashboard on the emulated panel; type a line in this terminal, Enter sends it.");
    args.output("--png", "FILE", png, {".png", ".pbm"}, "write refresh 5 to FILE instead of opening the window");
    if (const auto status = args.parse(argc, argv)) return *status;
    if (png.empty()) {
        EmulatorOptions options;
        options.panel.title = "Dashboard";  // the window's title and the start of its error lines
        return run_emulator(options, draw_dashboard);
    }
    std::string why;
    if (!write_frame_file(png, render_frame(draw_dashboard, 5, "SET SPEED 40"), kPlainLook, &why))
        return args.fail(why);
    return 0;
}
