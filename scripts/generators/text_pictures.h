// The pictures of docs/text.md: a sample of each built-in text font and
// the layout calls (origin, alignment, measuring) drawn with guides. A
// library, so that a test can keep the committed pictures in step.
#pragma once

#include <string>
#include <vector>

#include <quorrel/headless/frames.h>
#include <quorrel/panel/panel_look.h>

namespace quorrel {

struct TextPicture {
    std::string name;  // file name without ".png"
    PackedRaster raster;
};

// Dark ink on light paper, each pixel doubled.
inline constexpr PanelLook kTextDocsLook{2, 0x1E1E28FF, 0xF6F4EEFF, false, 0};

std::vector<TextPicture> text_pictures();

}  // namespace quorrel
