// A weather station's screen: the temperature large and centred, the
// forecast in columns of right-aligned figures, in two fonts converted from
// DejaVu Sans at build time, and the typed command line at the foot.
//
//   weather              shows it in the window (type, then Enter)
//   weather --png FILE   writes refresh 5 as a picture and exits
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "headless/headless.h"
#include "host/emulator.h"
#include "renderer/low_level_renderer.h"
#include "support/cli/arguments.h"
#include "textfonts/textfonts.h"

namespace {

using Align = LowLevelRenderer::TextAlign;
using VAlign = LowLevelRenderer::TextVAlign;
using Origin = LowLevelRenderer::TextOrigin;

const BitmapFont& kLarge = font_dejavu_sans_24;
const BitmapFont& kSmall = font_dejavu_sans_12;

// A sun of circles and rays, until the picture of a converted icon stands here.
void draw_sun(LowLevelRenderer& r, int32_t cx, int32_t cy) {
    r.draw_filled_circle(cx, cy, 13, true);
    const int32_t rays[8][4] = {{0, -18, 0, -26}, {0, 18, 0, 26},     {-18, 0, -26, 0},   {18, 0, 26, 0},
                                {13, 13, 19, 19}, {-13, 13, -19, 19}, {13, -13, 19, -19}, {-13, -13, -19, -19}};
    for (const auto& a : rays) r.draw_line(cx + a[0], cy + a[1], cx + a[2], cy + a[3], true);
}

struct Day {
    const char* name;
    int32_t high, low, rain;
    const char* wind;
};

void draw_weather(LowLevelRenderer& r, const FrameInfo& info) {
    const int32_t t = info.refresh_number;

    // Title bar, dark on a lit band: the place on the left, the time on the right.
    r.draw_filled_rectangle(0, 0, 400, 20, true);
    r.set_text_color(false);
    r.draw_text_in_box(6, 0, 200, 20, "Quorrel Valley \xE2\x80\xA2 station 3", kSmall, Align::left);
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d", 10 + t / 60 % 14, t % 60);
    r.draw_text_in_box(194, 0, 200, 20, clock, kSmall, Align::right);
    r.set_text_color(true);

    // Now: the icon, and the temperature centred in its panel with the
    // conditions under it.
    r.draw_rounded_rectangle(4, 26, 392, 96, 8, true);
    draw_sun(r, 60, 72);
    char now[32];
    std::snprintf(now, sizeof now,
                  "%d.%d\xC2\xB0"
                  "C",
                  21 + t % 3, (t * 7) % 10);
    r.draw_text_in_box(110, 30, 180, 50, now, kLarge, Align::center);
    r.draw_text_in_box(110, 78, 180, 20, "Sunny, light wind", kSmall, Align::center);
    r.draw_text_aligned(386, 56, "Humidity 64 %", kSmall, Align::right);
    r.draw_text_aligned(386, 76, "Pressure 1018 hPa", kSmall, Align::right);
    r.draw_text_aligned(386, 96, "UV index 5", kSmall, Align::right);

    // The forecast: names on the left, figures right-aligned on their columns.
    const Day days[] = {{"Tuesday", 23, 12, 10, "\xE2\x86\x97 12 km/h"},
                        {"Wednesday", 19, 11, 60, "\xE2\x86\x92 20 km/h"},
                        {"Thursday", 17, 9, 85, "\xE2\x86\x98 31 km/h"},
                        {"Friday", 20, 10, 25, "\xE2\x86\x91 8 km/h"}};
    const int32_t columns[] = {196, 252, 316, 392};  // right edges: high, low, rain, wind
    const char* heads[] = {"High", "Low", "Rain", "Wind"};
    int32_t y = 146;
    r.draw_text(10, y, "Forecast", kSmall);
    for (int i = 0; i < 4; ++i) r.draw_text_aligned(columns[i], y, heads[i], kSmall, Align::right);
    r.draw_line(8, y + 5, 392, y + 5, true);
    for (const Day& d : days) {
        y += 22;
        r.draw_text(10, y, d.name, kSmall);
        char high[16], low[16], rain[16];
        std::snprintf(high, sizeof high, "%d\xC2\xB0", d.high);
        std::snprintf(low, sizeof low, "%d\xC2\xB0", d.low);
        std::snprintf(rain, sizeof rain, "%d %%", d.rain);
        r.draw_text_aligned(columns[0], y, high, kSmall, Align::right);
        r.draw_text_aligned(columns[1], y, low, kSmall, Align::right);
        r.draw_text_aligned(columns[2], y, rain, kSmall, Align::right);
        r.draw_text_aligned(columns[3], y, d.wind, kSmall, Align::right);
    }

    // The typed line, in a box at the foot, centred.
    r.draw_rectangle(4, 266, 392, 28, true);
    const std::string_view line = info.command_line;
    r.draw_text_in_box(8, 268, 384, 24, line.empty() ? "type a command, then Enter" : line, kSmall, Align::center);
}

}  // namespace

int main(int argc, char** argv) {
    std::string png;
    cli::Arguments args(
        "weather", "A weather station's screen on the emulated panel; type a line in this terminal, Enter sends it.");
    args.output("--png", "FILE", png, {".png", ".pbm"}, "write refresh 5 to FILE instead of opening the window");
    if (const auto status = args.parse(argc, argv)) return *status;
    if (png.empty()) return run_emulator({}, draw_weather);
    if (!write_frame_file(png, render_frame(draw_weather, 5, "show week"))) return args.fail("could not write " + png);
    return 0;
}
