// Writes docs/display/flush_path.png.
//
// Usage: flush_path_picture FILE
#include <cstdio>
#include <string>

#include "scripts/generators/flush_path_picture.h"

using namespace quorrel;

int main(int argc, char** argv) {
    // A leading hyphen is never taken as a file name; such a file can be given as ./-name.
    if (argc != 2 || argv[1][0] == '-') {
        const bool help = argc == 2 && std::string(argv[1]) == "--help";
        std::fprintf(help ? stdout : stderr, "usage: flush_path_picture FILE   (writes the display docs' picture)\n");
        return help ? 0 : 2;
    }
    // Status 1 means the write failed, which keeps it apart from the 2 for wrong usage.
    if (!write_png(argv[1], flush_path_picture())) {
        std::fprintf(stderr, "flush_path_picture: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
