// A weather screen in portrait, 300 x 400: a 400 x 300 panel mounted turned
// 90 degrees clockwise. The screen is drawn upright into a picture of its
// own and turned into the panel's raster; a touch comes back in raster
// coordinates and is turned the other way to find the row touched.
//
//   portrait              runs it in the window (touch a day for its detail)
//   portrait --png FILE   writes the first screen as the window shows it and exits
#include <cstdio>
#include <string>

#include <quorrel/fonts/fonts.h>
#include <quorrel/headless/headless.h>
#include <quorrel/host/emulator.h>
#include "host/detail/window_picture.h"
#include <quorrel/renderer/low_level_renderer.h>
#include "tools/cli/arguments.h"

using namespace quorrel;

namespace {

constexpr int32_t kShownWidth = 300, kShownHeight = 400;

struct Day {
    const char* name;
    int32_t high, low, rain;  // degrees, degrees, percent
    bool sunny;
};

constexpr Day kDays[5] = {{"MON", 17, 9, 10, true},
                          {"TUE", 15, 8, 60, false},
                          {"WED", 12, 6, 90, false},
                          {"THU", 14, 7, 40, false},
                          {"FRI", 19, 10, 5, true}};

void draw_sun(LowLevelRenderer& r, int32_t cx, int32_t cy, int32_t radius) {
    r.draw_filled_circle(cx, cy, radius, true);
    for (int32_t i = 0; i < 8; ++i) {
        static constexpr int32_t dx[8] = {10, 7, 0, -7, -10, -7, 0, 7}, dy[8] = {0, 7, 10, 7, 0, -7, -10, -7};
        r.draw_line(cx + dx[i] * (radius + 4) / 10, cy + dy[i] * (radius + 4) / 10, cx + dx[i] * (radius + 10) / 10,
                    cy + dy[i] * (radius + 10) / 10, true);
    }
}

void draw_cloud(LowLevelRenderer& r, int32_t cx, int32_t cy, int32_t size) {
    r.draw_filled_ellipse(cx, cy, size, size * 3 / 5, true);
    r.draw_filled_circle(cx - size * 3 / 5, cy + size / 5, size / 2, true);
    r.draw_filled_circle(cx + size * 2 / 3, cy + size / 4, size / 2, true);
}

// The screen as people see it, upright, 300 x 400.
void draw_weather(LowLevelRenderer& r, int32_t chosen) {
    const Day& today = kDays[chosen];
    r.set_font(font_zxpix);
    r.draw_string(12, 12, "HARBOUR STATION", 1);
    r.draw_line(12, 24, 288, 24, true);
    if (today.sunny)
        draw_sun(r, 70, 90, 30);
    else
        draw_cloud(r, 70, 90, 36);
    char text[32];
    std::snprintf(text, sizeof text, "%d C", today.high);
    r.set_font(font_7linedigital);
    r.draw_string_scaled(140, 62, text, 6, 0);
    r.set_font(font_BMplain);
    std::snprintf(text, sizeof text, "%s  LOW %d  RAIN %d%%", today.name, today.low, today.rain);
    r.draw_string_scaled(12, 146, text, 2, 0);

    // Five days, one row each; the chosen one framed.
    for (int32_t i = 0; i < 5; ++i) {
        const int32_t y = 180 + i * 42;
        const Day& d = kDays[i];
        if (i == chosen) r.draw_rounded_rectangle(6, y - 4, 288, 38, 6, true);
        r.set_font(font_BMplain);
        r.draw_string_scaled(16, y + 8, d.name, 2, 0);
        if (d.sunny)
            draw_sun(r, 100, y + 15, 7);
        else
            draw_cloud(r, 100, y + 15, 11);
        std::snprintf(text, sizeof text, "%2d/%2d", d.high, d.low);
        r.draw_string_scaled(130, y + 8, text, 2, 0);
        // Rain as a bar out of 100 %.
        r.draw_rectangle(230, y + 6, 54, 18, true);
        r.draw_filled_rectangle(232, y + 8, 50 * d.rain / 100, 14, true);
    }
}

// The panel's raster for `chosen`: drawn upright, then turned as mounted.
void draw_panel(uint8_t* raster, const PanelGeometry& geometry, int32_t chosen) {
    PackedRaster upright(kShownWidth, kShownHeight);
    LowLevelRenderer r(upright.bits.data(), kShownWidth, kShownHeight);
    draw_weather(r, chosen);
    draw_shown_into_raster(upright, geometry, raster);
}

}  // namespace

int main(int argc, char** argv) {
    std::string png;
    cli::Arguments args("portrait",
                        "A weather screen on a 400 x 300 panel mounted in portrait; touch a day for its detail.");
    args.output("--png", "FILE", png, {".png"}, "write the first screen as the window shows it, instead of opening it");
    if (const auto status = args.parse(argc, argv)) return *status;
    PanelDescription panel;  // the program's 400 x 300 panel, its pace and its look
    panel.rotation = 90;
    panel.title = "Portrait";
    panel.invert_every = 0;
    const PanelGeometry geometry = PanelGeometry::of(panel);
    if (!png.empty()) {
        PackedRaster raster(panel.width, panel.height);
        draw_panel(raster.bits.data(), geometry, 0);
        std::string why;
        if (!write_png_file(png, shown_picture(raster.bits.data(), geometry, 1, panel.look), &why))
            return args.fail(why);
        return 0;
    }

    Emulator screen(panel);
    if (!screen.is_open()) return 1;
    int32_t chosen = 0;
    bool changed = true;
    while (screen.is_open()) {
        if (changed) {
            draw_panel(screen.raster(), geometry, chosen);
            screen.refresh();
            changed = false;
        }
        for (const InputEvent& e : screen.poll(1000)) {
            if (e.kind != InputKind::pointer_down) continue;
            const PanelPoint seen = geometry.to_shown({e.x, e.y});  // back to the upright screen
            const int32_t row = (seen.y - 176) / 42;
            if (seen.y >= 176 && row < 5 && row != chosen) {
                chosen = row;
                changed = true;
            }
        }
    }
    return 0;
}
