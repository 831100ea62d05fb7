// gallery: one enlarged PNG per gallery case, for the API reference.
//
//   quorrel_gallery OUT_DIR     writes OUT_DIR/<case>.png for every case
#include <filesystem>
#include <string>

#include "headless/headless.h"
#include "docs/generators/gallery_cases.h"
#include "support/cli/arguments.h"

int main(int argc, char** argv) {
    std::string out_dir;
    cli::Arguments args("quorrel_gallery",
                        "Writes one enlarged PNG per gallery case, OUT_DIR/<case>.png, for the API reference.");
    args.positional("OUT_DIR", out_dir, "an existing folder to write into");
    // A status here ends the run with that exit code, before out_dir is used.
    if (const auto status = args.parse(argc, argv)) return *status;
    // The folder is never created here, so a missing one stops the run before anything is
    // rendered.
    if (!std::filesystem::is_directory(out_dir)) return args.fail(out_dir + " is not a folder");
    for (const GalleryCase& c : gallery_cases()) {
        const PackedRaster raster = render_gallery_case(c);
        // The case name becomes the file name, so names must be unique or a later case replaces an
        // earlier picture.
        const std::string path = (std::filesystem::path(out_dir) / (std::string(c.name) + ".png")).string();
        // The first failed write ends the run; pictures already written stay in the folder.
        if (!write_frame_file(path, raster, kGalleryLook)) return args.fail("could not write " + path);
    }
    return 0;
}
