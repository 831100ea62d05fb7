// An own-loop program on an e-paper panel, for the end-to-end tests: a 96 x
// 48 panel at zoom 2 in the e-paper look, a 2000 ms flash (500 ms a phase)
// and 400 ms partials. It waits for a 'g' typed in its terminal, then
// refreshes block A partially and block B fully (or makes --partials N
// partial refreshes and then the full one), printing how long each refresh()
// blocked, and stays open until closed, printing the pointer and wheel
// events it is then given ("event <description>").
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <quorrel/host/emulator.h>
#include <quorrel/host/epaper_panel_model.h>
#include <quorrel/renderer/low_level_renderer.h>

using namespace quorrel;

namespace {

int usage(FILE* to) {
    std::fprintf(to, "usage: epaper_host [--overlay] [--partials N] [--warn-after N]\n");
    return to == stdout ? 0 : 2;
}

long long elapsed_ms(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - since).count();
}

}  // namespace

int main(int argc, char** argv) {
    HostOptions host;
    EpaperParameters p;
    p.full_refresh_ms = 2000;
    p.partial_refresh_ms = 400;
    int partials = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help") return usage(stdout);
        if (a == "--overlay") {
            host.status_overlay = true;
        } else if ((a == "--partials" || a == "--warn-after") && i + 1 < argc) {
            char* end = nullptr;
            const long n = std::strtol(argv[++i], &end, 10);
            if (*end != 0 || n < 0 || n > 100) return usage(stderr);
            (a == "--partials" ? partials : p.warn_after_partials) = static_cast<int>(n);
        } else {
            return usage(stderr);
        }
    }
    PanelDescription panel;
    panel.width = 96;
    panel.height = 48;
    panel.refresh_period_ms = 0;  // the panel's own busy time paces it
    panel.invert_every = 0;
    panel.title = "epaper-e2e";
    panel.look = kEpaperLook;
    panel.look.zoom = 2;
    panel.model = std::make_shared<EpaperPanelModel>(p);
    Emulator emulator(panel, host);
    if (!emulator.is_open()) return 1;

    bool go = false;
    while (emulator.is_open() && !go)
        for (const InputEvent& e : emulator.poll(20)) go = go || (e.kind == InputKind::byte_typed && e.byte == 'g');
    LowLevelRenderer& r = emulator.renderer();
    for (int i = 0; i < partials && emulator.is_open(); ++i) {
        std::memset(emulator.raster(), 0, 576);
        r.draw_filled_rectangle(8 + (i % 2) * 4, 8, 32, 32, true);  // block A, shifted every other time
        const auto start = std::chrono::steady_clock::now();
        emulator.partial_refresh();
        std::printf("partial %d blocked %lld ms\n", i + 1, elapsed_ms(start));
        std::fflush(stdout);
    }
    std::memset(emulator.raster(), 0, 576);
    r.draw_filled_rectangle(56, 8, 32, 32, true);  // block B
    const auto start = std::chrono::steady_clock::now();
    emulator.refresh();
    std::printf("full blocked %lld ms\n", elapsed_ms(start));
    std::fflush(stdout);
    while (emulator.is_open())
        for (const InputEvent& e : emulator.poll(50))
            if (e.kind == InputKind::pointer_down || e.kind == InputKind::pointer_move ||
                e.kind == InputKind::pointer_up || e.kind == InputKind::wheel) {
                std::printf("event %s\n", describe(e).c_str());
                std::fflush(stdout);
            }
    return 0;
}
