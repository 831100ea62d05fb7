// An RGBA picture the tools paint with rectangles, saved through the headless
// library's PNG writer.
#pragma once

#include <cstdint>
#include <string>

#include <quorrel/panel/panel_look.h>

namespace quorrel {

struct RgbaCanvas : PanelImage {
    RgbaCanvas(int32_t w, int32_t h, uint32_t rgba = 0x000000FF);  // colours are 0xRRGGBBAA
    void fill_rect(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t rgba);
};

// Returns false (and leaves no partial file) when the file cannot be written.
bool write_png(const std::string& path, const RgbaCanvas& image);

}  // namespace quorrel
