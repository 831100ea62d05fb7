// text_pictures: writes the pictures of docs/text.md into a folder.
//
//   text_pictures OUT_DIR
#include <filesystem>
#include <string>

#include "scripts/generators/text_pictures.h"
#include <quorrel/files/image_files.h>
#include "tools/cli/arguments.h"

using namespace quorrel;

int main(int argc, char** argv) {
    std::string out_dir;
    cli::Arguments args("text_pictures", "Writes the pictures of docs/text.md: OUT_DIR/<picture>.png.");
    args.positional("OUT_DIR", out_dir, "an existing folder to write into");
    // A status from parse ends the run with that value as the exit code.
    if (const auto status = args.parse(argc, argv)) return *status;
    // Checked before a picture is drawn; the folder is not created here.
    if (!std::filesystem::is_directory(out_dir)) return args.fail(out_dir + " is not a folder");
    for (const TextPicture& p : text_pictures()) {
        const std::string path = (std::filesystem::path(out_dir) / (p.name + ".png")).string();
        // A picture named text_align goes to OUT_DIR/text_align.png. The first failure ends the
        // run, and pictures written before it stay in the folder.
        if (!write_frame_file(path, p.raster, kTextDocsLook)) return args.fail("could not write " + path);
    }
    return 0;
}
