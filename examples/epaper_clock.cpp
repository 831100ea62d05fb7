// An e-paper clock: the time is updated once a second by a partial refresh
// of its digits, and every Nth update is a full refresh that clears the
// ghosts the partials leave.
//
//   epaper_clock [--full-every N] [--overlay]   in the window, in real time
//   epaper_clock --gif FILE [--png FILE] [--updates M] [--full-every N]
//                                               headless: the animation of M
//                                               updates, and the ghosted state
//                                               just before the first full one
//
// A full refresh every N updates leaves N - 1 partials in a row; past 10 the
// panel warns on standard error (try --full-every 15).
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <quorrel/fonts/fonts.h>
#include <quorrel/files/grey_files.h>
#include <quorrel/headless/refresh_sequence.h>
#include <quorrel/host/emulator.h>
#include <quorrel/host/epaper_panel_model.h>
#include <quorrel/renderer/low_level_renderer.h>
#include "tools/cli/arguments.h"

using namespace quorrel;

namespace {

constexpr int32_t kWidth = 400, kHeight = 300;
constexpr RefreshRegion kDigits{30, 90, 340, 128};  // the time and the line under it

struct Settings {
    int32_t full_every = 10;
    int32_t updates = 13;
    bool overlay = false;
    std::string gif;
    std::string png;
};

// A seven-segment digit in a 40 x 72 box: the segments a panel's ghosts
// show best, since every old segment stays behind as a grey one.
void draw_digit(LowLevelRenderer& r, int32_t x, int32_t y, int32_t digit) {
    constexpr int32_t w = 40, h = 72, t = 8, half = h / 2, side = half - t - t / 2;
    // Segments a to g as bits 0 to 6, for the digits 0 to 9.
    constexpr uint8_t kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    const int32_t boxes[7][4] = {
        {x + t, y, w - 2 * t, t},                 // a: top
        {x + w - t, y + t, t, side},              // b: upper right
        {x + w - t, y + half + t / 2, t, side},   // c: lower right
        {x + t, y + h - t, w - 2 * t, t},         // d: bottom
        {x, y + half + t / 2, t, side},           // e: lower left
        {x, y + t, t, side},                      // f: upper left
        {x + t, y + half - t / 2, w - 2 * t, t},  // g: middle
    };
    for (int32_t s = 0; s < 7; ++s)
        if (kSegments[digit] >> s & 1)
            r.draw_filled_rectangle(boxes[s][0], boxes[s][1], boxes[s][2], boxes[s][3], true);
}

// Update `n` of the clock, which starts at 10:08:00 and ticks a second an update.
void draw_clock(LowLevelRenderer& r, int32_t n, int32_t full_every) {
    const int32_t t = 10 * 3600 + 8 * 60 + n;
    const int32_t fields[3] = {t / 3600 % 24, t / 60 % 60, t % 60};
    r.draw_rectangle(4, 4, kWidth - 8, kHeight - 8, true);
    r.set_font(font_crackers);
    r.draw_string_scaled(24, 28, "E-PAPER CLOCK", 3, 1);
    for (int32_t f = 0; f < 3; ++f) {
        const int32_t x = 35 + f * 120;
        draw_digit(r, x, 96, fields[f] / 10);
        draw_digit(r, x + 50, 96, fields[f] % 10);
        if (f < 2) {
            r.draw_filled_rectangle(x + 101, 114, 8, 8, true);
            r.draw_filled_rectangle(x + 101, 142, 8, 8, true);
        }
    }
    const int32_t since_full = n % full_every;
    char line[48];
    if (since_full == 0)
        std::snprintf(line, sizeof line, "FULL REFRESH");
    else
        std::snprintf(line, sizeof line, "PARTIAL %d OF %d", since_full, full_every - 1);
    r.set_font(font_crackers);
    r.draw_string_scaled(35, 190, line, 3, 1);
    char footer[48];
    std::snprintf(footer, sizeof footer, "FULL EVERY %d UPDATES", full_every);
    r.draw_string_scaled(24, 256, footer, 2, 1);
}

bool is_full(int32_t n, int32_t full_every) { return n % full_every == 0; }

int run_headless(const Settings& s, cli::Arguments& args) {
    std::vector<RefreshStep> steps;
    for (int32_t n = 0; n < s.updates; ++n) {
        RefreshStep step;
        step.raster = PackedRaster(kWidth, kHeight);
        LowLevelRenderer r(step.raster.bits.data(), kWidth, kHeight);
        draw_clock(r, n, s.full_every);
        step.kind = is_full(n, s.full_every) ? RefreshKind::full : RefreshKind::partial;
        if (step.kind == RefreshKind::partial) step.region = kDigits;
        // An update a second: what is left of it after the busy time.
        const EpaperParameters p;
        step.hold_ms = std::max(0, 1000 - (step.kind == RefreshKind::full ? p.full_refresh_ms : p.partial_refresh_ms));
        steps.push_back(std::move(step));
    }
    std::string why;
    const auto run = run_refresh_sequence(kWidth, kHeight, EpaperParameters{}, steps, why);
    if (!run) return args.fail(why);
    for (const std::string& w : run->warnings) std::fprintf(stderr, "%s: %s\n", args.program().c_str(), w.c_str());
    if (!write_sequence_gif(s.gif, *run, kEpaperLook, &why)) return args.fail(why);
    if (!s.png.empty()) {
        // The last partial before the first full refresh after the start.
        const std::size_t ghosted = static_cast<std::size_t>(std::min(s.full_every, s.updates) - 1);
        if (!write_grey_file(s.png, run->settled[ghosted], kEpaperLook)) return args.fail("could not write " + s.png);
    }
    return 0;
}

int run_window(const Settings& s) {
    PanelDescription panel;
    panel.title = "E-paper clock";
    panel.look = kEpaperLook;
    panel.refresh_period_ms = 0;  // the panel's own busy time paces it
    panel.invert_every = 0;
    panel.model = std::make_shared<EpaperPanelModel>();
    HostOptions host;
    host.status_overlay = s.overlay;
    Emulator emulator(panel, host);
    if (!emulator.is_open()) return 1;
    const auto start = std::chrono::steady_clock::now();
    for (int32_t n = 0; emulator.is_open(); ++n) {
        std::memset(emulator.raster(), 0, static_cast<std::size_t>(kWidth * kHeight / 8));
        draw_clock(emulator.renderer(), n, s.full_every);
        if (is_full(n, s.full_every))
            emulator.refresh();
        else
            emulator.partial_refresh(kDigits);
        // Wait for the next second, handling the window meanwhile.
        const auto next = start + std::chrono::seconds(n + 1);
        while (emulator.is_open() && std::chrono::steady_clock::now() < next) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(next - std::chrono::steady_clock::now());
            emulator.poll(static_cast<int32_t>(std::max<int64_t>(1, left.count())));
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Settings s;
    cli::Arguments args("epaper_clock",
                        "An e-paper clock: each second a partial refresh of its digits, every Nth update a full one.\n"
                        "In the window in real time, or with --gif headless: the animation of M updates, with\n"
                        "--png also the ghosted panel just before its first full refresh after the start.");
    args.whole_number("--full-every", "N", s.full_every, 1, 1000,
                      "every Nth update is a full refresh, the others partial");
    const cli::Arguments::Item& overlay =
        args.flag("--overlay", s.overlay, "window: show each refresh's kind and time, and the partials in a row");
    args.output("--gif", "FILE", s.gif, {".gif"},
                "write M updates as an animated GIF with the panel's timing, instead of opening the window");
    args.output("--png", "FILE", s.png, {".png"}, "with --gif: also the panel just before its first full refresh");
    const cli::Arguments::Item& updates =
        args.whole_number("--updates", "M", s.updates, 1, 100, "with --gif: how many updates");
    if (const auto status = args.parse(argc, argv)) return *status;
    if (s.gif.empty() && !s.png.empty()) return args.refuse("--png needs --gif");
    if (s.gif.empty() && updates.given()) return args.refuse("--updates needs --gif");
    if (!s.gif.empty() && overlay.given()) return args.refuse("--overlay applies only to the window, not with --gif");
    return s.gif.empty() ? run_window(s) : run_headless(s, args);
}
