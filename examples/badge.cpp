// A conference badge: a 296 x 128 e-paper panel with three buttons under
// it (keys 1, 2 and 3 in the window). Written as its firmware would be: draw
// the page, refresh, wait for a button. E-paper keeps its picture without
// power, so the badge refreshes only when a button changes the page.
//
//   badge              runs it in the window
//   badge --png FILE   writes the first page as the window shows it and exits
#include <cstdio>
#include <cstring>
#include <string>

#include <quorrel/fonts/fonts.h>
#include <quorrel/headless/headless.h>
#include <quorrel/host/emulator.h>
#include "host/detail/window_picture.h"
#include <quorrel/renderer/low_level_renderer.h>
#include "tools/cli/arguments.h"

using namespace quorrel;

namespace {

constexpr int32_t kWidth = 296, kHeight = 128;
constexpr const char* kButtons[3] = {"NAME", "TALK", "DAY"};

PanelDescription badge_panel() {
    PanelDescription panel;
    panel.width = kWidth;
    panel.height = kHeight;
    panel.title = "Badge";
    panel.refresh_period_ms = 1500;  // a full e-paper update
    panel.invert_every = 0;
    panel.look = kEpaperLook;
    panel.look.zoom = 2;
    return panel;
}

void draw_name(LowLevelRenderer& r) {
    r.set_font(font_HISKYF21);
    r.draw_string_scaled(12, 12, "ADA", 4, 0);
    r.set_font(font_BMplain);
    r.draw_string_scaled(12, 50, "Firmware, Line 3", 2, 0);
    r.draw_line(12, 72, 200, 72, true);
    r.set_font(font_zxpix);
    r.draw_string(12, 78, "ask me about e-paper timing", 0);
    // A badge's mark: a ring and two dots, drawn, not a bitmap.
    r.draw_circle(250, 48, 30, true);
    r.draw_circle(250, 48, 27, true);
    r.draw_filled_circle(240, 42, 5, true);
    r.draw_filled_circle(260, 42, 5, true);
    r.draw_arc(250, 50, 16, 20, 160, true);
}

void draw_talk(LowLevelRenderer& r) {
    r.set_font(font_zxpix);
    r.draw_string(12, 10, "TALK, HALL B, 14:30", 0);
    r.set_font(font_BMplain);
    r.draw_string_scaled(12, 26, "Drawing a", 2, 0);
    r.draw_string_scaled(12, 46, "panel in 1 bit", 2, 0);
    r.draw_rounded_rectangle(200, 12, 84, 66, 8, true);
    for (int32_t i = 0; i < 4; ++i) r.draw_filled_rectangle(212 + i * 18, 66 - i * 12, 12, 6 + i * 12, true);
}

void draw_day(LowLevelRenderer& r) {
    r.set_font(font_5x5);
    const char* rows[] = {"09:00 KEYNOTE", "10:30 DISPLAYS", "12:00 LUNCH", "14:30 MY TALK", "16:00 LABS"};
    for (int32_t i = 0; i < 5; ++i) {
        const int32_t y = 10 + i * 14;
        if (i == 3) {
            r.draw_filled_rectangle(8, y - 3, 180, 12, true);
            r.set_text_color(false);
        }
        r.draw_string(12, y, rows[i], 1);
        r.set_text_color(true);
    }
}

// One page, with the three buttons' labels along the foot; the chosen one filled.
void draw_badge(LowLevelRenderer& r, int32_t page) {
    r.draw_filled_rectangle(0, 0, kWidth, kHeight, false);
    if (page == 0)
        draw_name(r);
    else if (page == 1)
        draw_talk(r);
    else
        draw_day(r);
    r.set_font(font_zxpix);
    for (int32_t i = 0; i < 3; ++i) {
        const int32_t x = 4 + i * 98;
        if (i == page)
            r.draw_filled_rectangle(x, 104, 92, 20, true);
        else
            r.draw_rectangle(x, 104, 92, 20, true);
        r.set_text_color(i != page);
        char label[16];
        std::snprintf(label, sizeof label, "%d %s", i + 1, kButtons[i]);
        r.draw_string(x + 46 - static_cast<int32_t>(std::strlen(label)) * 3, 110, label, 0);
        r.set_text_color(true);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string png;
    cli::Arguments args("badge", "A conference badge on a 296 x 128 e-paper panel; keys 1, 2 and 3 are its buttons.");
    args.output("--png", "FILE", png, {".png"}, "write the first page as the window shows it, instead of opening it");
    if (const auto status = args.parse(argc, argv)) return *status;
    const PanelDescription panel = badge_panel();
    if (!png.empty()) {
        PackedRaster raster(kWidth, kHeight);
        LowLevelRenderer r(raster.bits.data(), kWidth, kHeight);
        draw_badge(r, 0);
        const PanelImage shown =
            shown_picture(raster.bits.data(), PanelGeometry::of(panel), panel.look.zoom, panel.look);
        std::string why;
        if (!write_png_file(png, shown, &why)) return args.fail(why);
        return 0;
    }

    Emulator badge(panel);
    if (!badge.is_open()) return 1;
    int32_t page = 0;
    bool changed = true;
    while (badge.is_open()) {
        if (changed) {
            draw_badge(badge.renderer(), page);
            badge.refresh();  // returns when the panel is no longer busy
            changed = false;
        }
        for (const InputEvent& e : badge.poll(1000)) {
            if (e.kind == InputKind::key_down && e.key >= Key::digit1 && e.key <= Key::digit3) {
                const int32_t chosen = static_cast<int32_t>(e.key) - static_cast<int32_t>(Key::digit1);
                changed = chosen != page;
                page = chosen;
            }
        }
    }
    return 0;
}
