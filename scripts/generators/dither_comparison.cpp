// dither_comparison: the pictures of docs/images.md, the same test picture
// in every dithering method.
//
//   dither_comparison OUT_DIR     writes OUT_DIR/scene.png and OUT_DIR/dither-<method>.png
#include <cstdio>
#include <string>

#include "scripts/generators/dither_scene.h"
#include <quorrel/files/image_files.h>

using namespace quorrel;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: dither_comparison OUT_DIR\n");
        return 2;
    }
    for (const ComparisonPicture& p : dither_comparison()) {
        const std::string path = std::string(argv[1]) + "/" + p.name;
        if (!write_png_file(path, p.image)) {
            std::fprintf(stderr, "dither_comparison: could not write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
