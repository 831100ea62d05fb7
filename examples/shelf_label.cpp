// An e-paper shelf label: a 2.13" SSD1680 panel (122 x 250, sources across)
// mounted on its side, so the label is drawn as the shopper reads it,
// 250 x 122, and the frame turns it for the panel. Every change goes out
// through the SSD1680 driver as the firmware would send it, into an
// emulated SSD1680 whose glass the window shows: only the price's dirty
// region is sent, as a partial update.
//
//   shelf_label              in the window: up / down or the - and + boxes change the price
//                            (partial updates, which leave ghosts); Enter: a full update
//   shelf_label --png FILE   writes the label as the emulated controller shows it, and exits
#include <cstdio>
#include <memory>
#include <string>

#include <quorrel/display/emulated_ssd1680.h>
#include <quorrel/display/frame.h>
#include <quorrel/display/ssd1680.h>
#include <quorrel/fonts/fonts.h>
#include <quorrel/headless/headless.h>
#include <quorrel/host/controller_window.h>
#include <quorrel/host/emulator.h>
#include <quorrel/host/epaper_panel_model.h>
#include <quorrel/renderer/low_level_renderer.h>
#include "host/detail/window_picture.h"
#include "tools/cli/arguments.h"

using namespace quorrel;
using display::Region;

namespace {

constexpr int32_t kWidth = 250, kHeight = 122;  // as the shopper sees it
constexpr Region kMinus{8, 92, 30, 22}, kPlus{44, 92, 30, 22};

void draw_button(LowLevelRenderer& r, const Region& box, bool plus) {
    r.draw_rounded_rectangle(box.x, box.y, box.w, box.h, 4, true);
    const int32_t cx = box.x + box.w / 2, cy = box.y + box.h / 2;
    r.draw_filled_rectangle(cx - 6, cy - 1, 13, 3, true);
    if (plus) r.draw_filled_rectangle(cx - 1, cy - 6, 3, 13, true);
}

// Ink is 1 (on), paper 0: the driver sends ink as the controller's black.
void draw_label(LowLevelRenderer& r, int32_t cents) {
    r.clear_buffer();
    r.draw_rectangle(0, 0, kWidth, kHeight, true);
    r.set_font(font_BMplain);
    r.draw_string_scaled(8, 8, "Oat milk", 2, 0);
    r.set_font(font_zxpix);
    r.draw_string(8, 30, "1 L  BARISTA  CHILLED", 0);
    r.draw_line(8, 42, kWidth - 9, 42, true);
    // The price, large: what changes.
    char price[16];
    std::snprintf(price, sizeof price, "%d.%02d", cents / 100, cents % 100);
    r.set_font(font_SUPERDIG);
    r.draw_string_scaled(92, 52, price, 4, 1);
    r.set_font(font_zxpix);
    r.draw_string(92, 96, "EUR / L", 0);
    // A barcode of our own pattern along the foot.
    for (int32_t i = 0; i < 48; ++i)
        if ((i * 7 + i / 3) % 5 < 3) r.draw_line(92 + i * 3, 108, 92 + i * 3, 116, true);
    draw_button(r, kMinus, false);
    draw_button(r, kPlus, true);
    r.draw_string(8, 78, "PRICE", 0);
}

PanelDescription label_panel() {
    PanelDescription panel;
    panel.width = kWidth;
    panel.height = kHeight;
    panel.title = "Shelf label";
    panel.refresh_period_ms = 0;
    panel.invert_every = 0;
    panel.look = kEpaperLook;
    panel.look.zoom = 3;
    panel.model = std::make_shared<EpaperPanelModel>();
    return panel;
}

}  // namespace

int main(int argc, char** argv) {
    std::string png;
    cli::Arguments args("shelf_label",
                        "An e-paper shelf label drawn on its side and sent through the SSD1680 driver to an emulated "
                        "SSD1680; up and down or the - and + boxes change the price.");
    args.output("--png", "FILE", png, {".png"}, "write the label as the emulated controller shows it, and exit");
    if (const auto status = args.parse(argc, argv)) return *status;

    static display::FrameBuffers<kWidth, kHeight> buffers;
    display::Frame frame(buffers, display::Mounting::rotate_90);  // the panel's 122 x 250, turned
    const auto glass = std::make_unique<display::EmulatedSsd1680>(122, 250);
    display::Ssd1680<display::EmulatedSsd1680> epd(*glass, display::ssd1680_122x250);
    epd.init();
    int32_t cents = 249;
    draw_label(frame.renderer(), cents);
    Region sent = frame.flush(epd);

    if (!png.empty()) {
        PackedRaster shown(kWidth, kHeight);
        display::picture_to_logical(*glass, shown.bits.data(), frame.logical_size(), frame.mounting());
        const PanelDescription panel = label_panel();
        const PanelImage picture =
            shown_picture(shown.bits.data(), PanelGeometry::of(panel), panel.look.zoom, panel.look);
        std::string why;
        if (!write_png_file(png, picture, &why)) return args.fail(why);
        return 0;
    }

    Emulator window(label_panel());
    if (!window.is_open()) return 1;
    bool first = true;
    while (window.is_open()) {
        if (!sent.empty()) {
            show_controller_picture(window, *glass, frame);
            if (first || epd.last_update() == display::EpaperUpdate::full)
                window.refresh();
            else
                window.partial_refresh(logical_region(frame, sent));
            first = false;
        }
        int32_t change = 0;
        bool full = false;
        for (const InputEvent& e : window.poll(500)) {
            if (e.kind == InputKind::key_down && e.key == Key::enter) full = true;
            if (e.kind == InputKind::key_down && (e.key == Key::up || e.key == Key::down))
                change += e.key == Key::up ? 10 : -10;
            if (e.kind == InputKind::pointer_down && kPlus.contains(e.x, e.y)) change += 10;  // logical coordinates
            if (e.kind == InputKind::pointer_down && kMinus.contains(e.x, e.y)) change -= 10;
        }
        sent = {};
        if (change != 0 && cents + change > 0 && cents + change < 10000) {
            cents += change;
            draw_label(frame.renderer(), cents);
            sent = frame.flush(epd);  // only what changed: the price's digits
        }
        if (full) {
            frame.invalidate();  // the whole panel: a full update clears the ghosts
            sent = frame.flush(epd);
        }
    }
    return 0;
}
