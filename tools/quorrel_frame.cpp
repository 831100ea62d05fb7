// quorrel_frame: the program's demo frame at one refresh, written without a
// window to a PNG (in a chosen look) or a PBM.
//
//   quorrel_frame [--refresh N] [--line TEXT] [--zoom Z] [--look plain|epaper|oled] [--grid] -o FILE
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "app/demo_frame.h"
#include "headless/headless.h"
#include "headless/panel_look.h"

namespace {

int usage(const char* why) {
    std::fprintf(stderr,
                 "quorrel_frame: %s\n"
                 "usage: quorrel_frame [--refresh N] [--line TEXT] [--zoom Z] [--look plain|epaper|oled] [--grid] -o FILE\n"
                 "  FILE ending in .pbm is written as an exact 1-bit PBM, any other as PNG\n",
                 why);
    return 2;
}

std::optional<int32_t> number(const char* s) {
    char* end = nullptr;
    const long v = std::strtol(s, &end, 10);
    if (end == s || *end != '\0' || v < -2147483647L || v > 2147483647L) return std::nullopt;
    return static_cast<int32_t>(v);
}

}  // namespace

int main(int argc, char** argv) {
    int32_t refresh = 1;
    std::string line;
    std::string out;
    PanelLook look = kPlainLook;
    std::optional<int32_t> zoom;
    bool grid = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        const bool has_value = i + 1 < argc;
        if (a == "--grid") {
            grid = true;
        } else if ((a == "--refresh" || a == "--zoom") && has_value) {
            const auto v = number(argv[++i]);
            if (!v) return usage("not a whole number");
            (a == "--refresh" ? refresh : zoom.emplace()) = *v;
        } else if (a == "--line" && has_value) {
            line = argv[++i];
        } else if (a == "--look" && has_value) {
            const auto found = find_panel_look(argv[++i]);
            if (!found) return usage("unknown look");
            look = *found;
        } else if ((a == "-o" || a == "--output") && has_value) {
            out = argv[++i];
        } else {
            return usage(("unknown or incomplete argument " + std::string(a)).c_str());
        }
    }
    if (out.empty()) return usage("no output file (-o FILE)");
    if (zoom) look.zoom = *zoom;
    look.grid = grid;

    const PackedRaster frame = render_demo_frame(refresh, line.c_str());
    if (!write_frame_file(out, frame, look)) {
        std::fprintf(stderr, "quorrel_frame: could not write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
