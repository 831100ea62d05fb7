// A settings menu on a 128 x 64 OLED, driven by a rotary encoder (the
// mouse wheel in the window) and its push button (Enter). Turning moves the
// bar; Enter opens an item, where turning changes its value, and Enter
// again goes back. The loop redraws only when input changed something.
//
//   menu              runs it in the window, as large as the screen allows
//   menu --png FILE   writes the opening screen at zoom 4 and exits
#include <algorithm>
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

constexpr int32_t kWidth = 128, kHeight = 64;

struct Item {
    const char* name;
    int32_t value, low, high;
};

struct Menu {
    Item items[5] = {{"CONTRAST", 7, 0, 15},
                     {"TIMER", 30, 5, 120},
                     {"VOLUME", 4, 0, 10},
                     {"BRIGHT", 12, 1, 15},
                     {"CHANNEL", 3, 1, 16}};
    int32_t selected = 0;
    bool open = false;

    // Returns whether anything changed.
    bool apply(const InputEvent& e) {
        Item& item = items[selected];
        if (e.kind == InputKind::wheel) {
            // Turning down (towards you) moves down the list.
            if (open)
                item.value = std::clamp(item.value + e.steps, item.low, item.high);
            else
                selected = std::clamp(selected - e.steps, 0, 4);
            return true;
        }
        if (e.kind == InputKind::key_down && (e.key == Key::enter || e.key == Key::space)) {
            open = !open;
            return true;
        }
        return false;
    }
};

void draw_menu(LowLevelRenderer& r, const Menu& m) {
    r.draw_filled_rectangle(0, 0, kWidth, kHeight, false);
    r.set_font(font_5x5);
    if (!m.open) {
        r.draw_string(2, 0, "SETTINGS", 1);
        r.draw_line(0, 9, kWidth - 1, 9, true);
        for (int32_t i = 0; i < 5; ++i) {
            const int32_t y = 13 + i * 10;
            char value[8];
            std::snprintf(value, sizeof value, "%3d", m.items[i].value);
            if (i == m.selected) r.draw_filled_rectangle(0, y - 1, kWidth, 9, true);
            r.set_text_color(i != m.selected);
            r.draw_string(4, y - 1, m.items[i].name, 1);
            r.draw_string(100, y - 1, value, 1);
            r.set_text_color(true);
        }
        return;
    }
    const Item& item = m.items[m.selected];
    r.draw_string(2, 0, item.name, 1);
    r.draw_line(0, 9, kWidth - 1, 9, true);
    char value[8];
    std::snprintf(value, sizeof value, "%d", item.value);
    r.set_font(font_7linedigital);
    r.draw_string_scaled(64 - static_cast<int32_t>(std::strlen(value)) * 9, 16, value, 3, 0);  // centred
    // The value as a bar from low to high.
    r.draw_rounded_rectangle(4, 48, 120, 10, 3, true);
    const int32_t filled = 116 * (item.value - item.low) / (item.high - item.low);
    r.draw_filled_rectangle(6, 50, filled, 6, true);
}

}  // namespace

int main(int argc, char** argv) {
    std::string png;
    cli::Arguments args("menu",
                        "A settings menu on a 128 x 64 OLED: the mouse wheel turns the encoder, Enter pushes it.");
    args.output("--png", "FILE", png, {".png"}, "write the opening screen at zoom 4, instead of opening the window");
    if (const auto status = args.parse(argc, argv)) return *status;
    PanelDescription panel;
    panel.width = kWidth;
    panel.height = kHeight;
    panel.title = "Menu";
    panel.refresh_period_ms = 16;  // an OLED takes a frame in about a sixtieth of a second
    panel.invert_every = 0;
    panel.look = kOledLook;
    panel.look.zoom = 0;  // as large as fits the screen
    Menu menu;
    if (!png.empty()) {
        PackedRaster raster(kWidth, kHeight);
        LowLevelRenderer r(raster.bits.data(), kWidth, kHeight);
        draw_menu(r, menu);
        std::string why;
        if (!write_png_file(png, shown_picture(raster.bits.data(), PanelGeometry::of(panel), 4, panel.look), &why))
            return args.fail(why);
        return 0;
    }

    Emulator oled(panel);
    if (!oled.is_open()) return 1;
    bool changed = true;
    while (oled.is_open()) {
        if (changed) {
            draw_menu(oled.renderer(), menu);
            oled.refresh();
            changed = false;
        }
        for (const InputEvent& e : oled.poll(1000)) changed = menu.apply(e) || changed;
    }
    return 0;
}
