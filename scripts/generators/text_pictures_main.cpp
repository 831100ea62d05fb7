// Writes the pictures of docs/text.md into a folder.
//
// Usage: text_pictures DIR
#include <cstdio>
#include <string>

#include "scripts/generators/text_pictures.h"
#include <quorrel/files/image_files.h>

using namespace quorrel;

int main(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '-') {
        const bool help = argc == 2 && std::string(argv[1]) == "--help";
        std::fprintf(help ? stdout : stderr, "usage: text_pictures DIR   (writes the text docs' pictures into DIR)\n");
        return help ? 0 : 2;
    }
    for (const TextPicture& p : text_pictures()) {
        const std::string path = std::string(argv[1]) + "/" + p.name + ".png";
        if (!write_frame_file(path, p.raster, kTextDocsLook)) {
            std::fprintf(stderr, "text_pictures: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
