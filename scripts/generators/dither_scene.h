// The photo-like test picture of the dithering comparison, made from maths
// (a lakeside at dusk: sky, sun, clouds, hills, a tree, water), and the
// comparison's pictures: the picture itself and one per dithering method.
#pragma once

#include <string>
#include <vector>

#include <quorrel/panel/panel_look.h>
#include <quorrel/images/grey_picture.h>

namespace quorrel {

// 256 x 160, in whole greys like an 8-bit photo.
quorrel::images::GreyPicture dither_scene();

struct ComparisonPicture {
    std::string name;  // file name under docs/images/
    PanelImage image;
};
// "scene.png" (the greys), then "dither-<method>.png" for every method, each
// at 2x in the plain look (light pixels white).
std::vector<ComparisonPicture> dither_comparison();

}  // namespace quorrel
