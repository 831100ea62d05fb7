// dither_comparison: the pictures of docs/images.md, the same test picture
// in every dithering method.
//
//   dither_comparison OUT_DIR     writes OUT_DIR/scene.png and OUT_DIR/dither-<method>.png
#include <filesystem>
#include <string>

#include "scripts/generators/dither_scene.h"
#include <quorrel/files/image_files.h>
#include "tools/cli/arguments.h"

using namespace quorrel;

int main(int argc, char** argv) {
    std::string out_dir;
    cli::Arguments args("dither_comparison",
                        "Writes the pictures of docs/images.md: OUT_DIR/scene.png and OUT_DIR/dither-<method>.png.");
    args.positional("OUT_DIR", out_dir, "an existing folder to write into");
    // A status here ends the run with that exit code. Parsing has to come before the folder check,
    // because it is what fills out_dir.
    if (const auto status = args.parse(argc, argv)) return *status;
    // Checked before any picture is computed, so a wrong path fails early.
    if (!std::filesystem::is_directory(out_dir)) return args.fail(out_dir + " is not a folder");
    for (const ComparisonPicture& p : dither_comparison()) {
        const std::string path = (std::filesystem::path(out_dir) / p.name).string();
        // The first failed write ends the run; pictures written before it stay in the folder.
        if (!write_png_file(path, p.image)) return args.fail("could not write " + path);
    }
    return 0;
}
