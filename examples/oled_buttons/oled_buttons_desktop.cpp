// The oled_buttons screen on the desktop: the same drawing code as the
// firmware (oled_buttons_screen.cpp), after a list of button presses.
//
//   oled_buttons                         the window: arrows are the buttons, Enter is select
//   oled_buttons --keys down,right -o f.pbm    the frame after those presses (.pbm or .png)
//   oled_buttons --keys down --check-screendump dump.ppm
//                                        checks QEMU's screendump of the board against it
//   oled_buttons --screen banner ...     the LM3S811EVB's 96 x 16 banner instead (no keys)
#include <cstdio>
#include <string>
#include <string_view>

#include <quorrel/headless/headless.h>
#include "examples/oled_buttons/oled_banner_screen.h"
#include "examples/oled_buttons/oled_buttons_screen.h"
#include "examples/oled_buttons/screendump_check.h"
#include "tools/cli/arguments.h"
#if QUORREL_OLED_BUTTONS_WINDOW
#include <quorrel/host/emulator.h>
#endif

using namespace quorrel;

namespace {

// "up,down,..." (the names QEMU's sendkey uses; select is also "ctrl") into
// presses applied in order; false names the bad one in `bad`.
bool apply_keys(std::string_view list, oled_buttons::State& s, std::string& bad) {
    // An empty list leaves the state as it was and succeeds, and so does a trailing comma: after
    // "down," nothing is left to read. A leading or doubled comma gives an empty name, which is
    // refused as unknown.
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        // For the last name comma is npos, and substr then takes everything that is left.
        const std::string_view name = list.substr(0, comma);
        using P = oled_buttons::Press;
        if (name == "up")
            s = apply(s, P::up);
        else if (name == "down")
            s = apply(s, P::down);
        else if (name == "left")
            s = apply(s, P::left);
        else if (name == "right")
            s = apply(s, P::right);
        else if (name == "select" || name == "ctrl")
            s = apply(s, P::select);
        else {
            // The presses before the bad name have already been applied to s, so a caller that
            // gets false should not go on with that state.
            bad = std::string(name);
            return false;
        }
        // This must come before the remove_prefix: npos + 1 wraps to 0, so nothing would be
        // removed and the last name would be applied forever.
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return true;
}

}  // namespace

// Applies the presses to a fresh state, draws one frame in memory, and then writes it, compares it
// or does both. With neither option the buttons screen opens in a window that carries on from the
// same state.
int main(int argc, char** argv) {
    std::string keys, out, screendump, screen = "buttons";
    cli::Arguments args("oled_buttons",
                        "Four settings on a 128 x 64 OLED, changed with five buttons: the desktop side of the "
                        "firmware example.");
    args.text("--keys", "LIST", keys, "button presses first, comma-separated: up, down, left, right, select");
    args.output("-o, --output", "FILE", out, {".pbm", ".png"}, "write the frame (1 pixel a pixel) and exit");
    args.text("--check-screendump", "PPM", screendump,
              "compare a QEMU screendump of the board with the frame; status 1 when they differ");
    args.choice("--screen", screen, {"buttons", "banner"},
                "the LM3S6965EVB's 128 x 64 buttons screen or the LM3S811EVB's 96 x 16 banner");
    // A status from parse ends the program here, before any option is acted on.
    if (const auto status = args.parse(argc, argv)) return *status;
    oled_buttons::State state;
    std::string bad;
    // The names are checked before the banner rule below, so a misspelt button is reported as such
    // even with --screen banner.
    if (!apply_keys(keys, state, bad)) return args.refuse("--keys: unknown button '" + bad + "'");
    const bool banner = screen == "banner";
    if (banner && !keys.empty()) return args.refuse("--keys: the banner has no buttons");
    if (banner && out.empty() && screendump.empty())
        return args.refuse("the banner has no window: give --output or --check-screendump");

    // The raster takes the size of the chosen screen, and the comparison further down derives the
    // magnification from that size.
    PackedRaster frame(banner ? oled_banner::kWidth : oled_buttons::kWidth,
                       banner ? oled_banner::kHeight : oled_buttons::kHeight);
    LowLevelRenderer r(frame.bits.data(), frame.width, frame.height);
    if (banner)
        oled_banner::draw(r);
    else
        oled_buttons::draw(r, state);
    // Writing comes before comparing, so with both options the frame file exists even when the
    // screendump turns out to differ.
    if (!out.empty() && !write_frame_file(out, frame)) return args.fail("could not write " + out);
    if (!screendump.empty()) {
        ImageReadFailure failure{};
        const auto bytes = read_file_bytes(screendump, &failure);
        if (!bytes) return args.fail("could not read " + screendump);
        const auto result = oled_buttons::compare_screendump(*bytes, frame);
        // A file that cannot be compared at all is reported with the checker's own reason, apart
        // from the case of a readable picture with wrong pixels.
        if (!result.readable) return args.fail(screendump + ": " + result.problem);
        if (result.differing != 0) {
            std::fprintf(stderr, "oled_buttons: %s differs from the frame in %lld pixels, the first at (%d, %d)\n",
                         screendump.c_str(), static_cast<long long>(result.differing), result.first_x, result.first_y);
            return 1;
        }
        std::printf("%s equals the frame (magnified %d times)\n", screendump.c_str(), result.magnification);
    }
    // Either option makes the run headless; only a run with neither goes on to the window.
    if (!out.empty() || !screendump.empty()) return 0;
#if QUORREL_OLED_BUTTONS_WINDOW
    PanelDescription panel;
    panel.width = oled_buttons::kWidth;
    panel.height = oled_buttons::kHeight;
    panel.title = "oled_buttons";
    panel.refresh_period_ms = 16;
    panel.invert_every = 0;
    panel.look = kOledLook;
    panel.look.zoom = 0;
    Emulator oled(panel);
    if (!oled.is_open()) return 1;
    // Starts true so that the first pass draws the state left by --keys before any input arrives.
    bool changed = true;
    while (oled.is_open()) {
        if (changed) {
            oled_buttons::draw(oled.renderer(), state);
            oled.refresh();
            changed = false;
        }
        // All events of one poll are applied before the next redraw, so several quick releases
        // cost one refresh and none of them is lost.
        for (const InputEvent& e : oled.poll(1000)) {
            if (e.kind != InputKind::key_up) continue;  // on release, as the firmware
            using P = oled_buttons::Press;
            const Key k = e.key;
            // Other keys are dropped here, which is what lets the last branch of the chain below
            // stand for Enter without testing for it.
            if (k == Key::up || k == Key::down || k == Key::left || k == Key::right || k == Key::enter) {
                state = apply(state, k == Key::up      ? P::up
                                     : k == Key::down  ? P::down
                                     : k == Key::left  ? P::left
                                     : k == Key::right ? P::right
                                                       : P::select);
                changed = true;
            }
        }
    }
    return 0;
#else
    return args.refuse("this build has no window: give --output or --check-screendump");
#endif
}
