// gallery: one enlarged PNG per gallery case, for the API reference.
//
//   quorrel_gallery OUT_DIR     writes OUT_DIR/<case>.png for every case
#include <filesystem>
#include <string>

#include <quorrel/headless/headless.h>
#include "scripts/generators/gallery_cases.h"
#include "tools/cli/arguments.h"

using namespace quorrel;

// Takes one folder from the command line, renders each gallery case to a packed raster and writes
// it out enlarged through kGalleryLook. The first file that can't be written ends the run, and the
// PNGs written before it stay in the folder.
int main(int argc, char** argv) {
    std::string out_dir;
    cli::Arguments args("quorrel_gallery",
                        "Writes one enlarged PNG per gallery case, OUT_DIR/<case>.png, for the API reference.");
    args.positional("OUT_DIR", out_dir, "an existing folder to write into");
    if (const auto status = args.parse(argc, argv)) return *status;
    // Checked before anything is drawn, because the folder is not created here.
    if (!std::filesystem::is_directory(out_dir)) return args.fail(out_dir + " is not a folder");
    for (const GalleryCase& c : gallery_cases()) {
        const PackedRaster raster = render_gallery_case(c);
        const std::string path = (std::filesystem::path(out_dir) / (std::string(c.name) + ".png")).string();
        if (!write_frame_file(path, raster, kGalleryLook)) return args.fail("could not write " + path);
    }
    return 0;
}
