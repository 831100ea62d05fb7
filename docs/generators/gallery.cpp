// gallery: one enlarged PNG per gallery case, for the API reference.
//
//   gallery OUT_DIR     writes OUT_DIR/<case>.png for every case
#include <cstdio>
#include <string>

#include "headless/headless.h"
#include "docs/generators/gallery_cases.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gallery OUT_DIR\n");
        return 2;
    }
    for (const GalleryCase& c : gallery_cases()) {
        const PackedRaster raster = render_gallery_case(c);
        const std::string path = std::string(argv[1]) + "/" + std::string(c.name) + ".png";
        if (!write_frame_file(path, raster, kGalleryLook)) {
            std::fprintf(stderr, "gallery: could not write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
