// A weather station's screen: a sun icon and the station camera's view,
// both pictures converted at build time by quorrel_image (the icon from
// assets/icons/sun.png, the view error-diffused from docs/images/scene.png),
// the temperature large and centred, the forecast in columns of
// right-aligned figures, in fonts converted from DejaVu Sans at build time,
// and the typed command line at the foot.
//
//   weather              shows it in the window (type, then Enter)
//   weather --png FILE   writes refresh 5 as a picture and exits
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include <quorrel/headless/headless.h>
#include <quorrel/host/emulator.h>
#include <quorrel/renderer/low_level_renderer.h>
#include "tools/cli/arguments.h"
#include <quorrel/textfonts/textfonts.h>
#include "weather_camera.h"  // generated in the build tree
#include "weather_sun.h"

using namespace quorrel;

namespace {

using Align = LowLevelRenderer::TextAlign;
using VAlign = LowLevelRenderer::TextVAlign;
using Origin = LowLevelRenderer::TextOrigin;

const BitmapFont& kLarge = font_dejavu_sans_24;
const BitmapFont& kMedium = font_dejavu_sans_16;
const BitmapFont& kSmall = font_dejavu_sans_12;
const BitmapFont& kTiny = font_dejavu_sans_10;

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

    // Now: the icon, the temperature centred beside it with the conditions
    // under it, and three readings in centred cells along the foot.
    r.draw_rounded_rectangle(4, 26, 264, 104, 8, true);
    r.draw_bitmap(weather_sun, 14, 30, weather_sun_width, weather_sun_height, false);
    char now[32];
    std::snprintf(now, sizeof now,
                  "%d.%d\xC2\xB0"
                  "C",
                  21 + t % 3, (t * 7) % 10);
    r.draw_text_in_box(66, 28, 196, 36, now, kLarge, Align::center);
    r.draw_text_in_box(66, 62, 196, 18, "Sunny, light wind", kSmall, Align::center);
    r.draw_line(12, 84, 260, 84, true);
    const char* readings[3][2] = {{"Humidity", "64 %"}, {"Pressure", "1018 hPa"}, {"UV index", "5"}};
    for (int i = 0; i < 3; ++i) {
        const int32_t x = 8 + 84 * i;
        r.draw_text_in_box(x, 86, 84, 14, readings[i][0], kTiny, Align::center);
        r.draw_text_in_box(x, 100, 84, 24, readings[i][1], kMedium, Align::center);
    }

    // The station camera: the dithered view in a frame, its caption centred.
    r.draw_rectangle(272, 26, 124, 104, true);
    r.draw_bitmap(weather_camera, 274, 28, weather_camera_width, weather_camera_height, false);
    r.draw_text_in_box(272, 28 + weather_camera_height, 124, 130 - 28 - weather_camera_height, "Lake camera", kSmall,
                       Align::center);

    // The forecast: names on the left, figures right-aligned on their columns.
    const Day days[] = {{"Tuesday", 23, 12, 10, "\xE2\x86\x97 12 km/h"},
                        {"Wednesday", 19, 11, 60, "\xE2\x86\x92 20 km/h"},
                        {"Thursday", 17, 9, 85, "\xE2\x86\x98 31 km/h"},
                        {"Friday", 20, 10, 25, "\xE2\x86\x91 8 km/h"}};
    const int32_t columns[] = {196, 252, 316, 392};  // right edges: high, low, rain, wind
    const char* heads[] = {"High", "Low", "Rain", "Wind"};
    int32_t y = 156;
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
    std::string why;
    if (!write_frame_file(png, render_frame(draw_weather, 5, "show week"), kPlainLook, &why)) return args.fail(why);
    return 0;
}
