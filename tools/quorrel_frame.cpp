// quorrel_frame: the program's demo frame at one refresh, written without a
// window to a PNG (in a chosen look) or a PBM.
//
//   quorrel_frame [--refresh N] [--line TEXT] [--zoom Z] [--look plain|epaper|oled] [--grid] -o FILE
#include <cstdint>
#include <string>
#include <vector>

#include "app/demo_frame.h"
#include <quorrel/headless/headless.h>
#include <quorrel/panel/panel_look.h>
#include "tools/cli/arguments.h"

using namespace quorrel;

int main(int argc, char** argv) {
    int32_t refresh = 1;
    std::string line;
    int32_t zoom = 1;
    std::string look_name = "plain";
    bool grid = false;
    std::string out;

    cli::Arguments args("quorrel_frame",
                        "Writes the quorrel program's frame at one refresh, without a window: FILE ending in\n"
                        ".pbm is an exact 1-bit PBM, .png a picture in the chosen look.");
    args.whole_number("--refresh", "N", refresh, 1, INT32_MAX, "the refresh to draw; 8-15, 24-31, ... are inverted");
    args.text("--line", "TEXT", line, "the typed command line, shown at the foot");
    args.whole_number("--zoom", "Z", zoom, 1, 8, "picture pixels per panel pixel, each way; PNG only");
    std::vector<std::string> looks;
    for (const NamedLook& l : panel_looks()) looks.emplace_back(l.name);
    args.choice("--look", look_name, looks, "the panel's colours; PNG only");
    args.flag("--grid", grid, "draw a pixel grid; PNG only, zoom 2 or more");
    args.output("-o, --output", "FILE", out, {".png", ".pbm"}, "the file to write").required();
    if (const auto status = args.parse(argc, argv)) return *status;

    PanelLook look = *find_panel_look(look_name);
    look.zoom = zoom;
    look.grid = grid;
    const PackedRaster frame = render_demo_frame(refresh, line.c_str());
    std::string why;
    if (!write_frame_file(out, frame, look, &why)) return args.fail(why);
    return 0;
}
