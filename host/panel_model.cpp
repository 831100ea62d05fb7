// The plain panel: the picture is the raster in the look, at once.
#include <quorrel/host/panel_model.h>

#include <vector>

#include <quorrel/renderer/packed_layout.h>

namespace quorrel {

void PanelModel::start_blank(int32_t width, int32_t height, const PanelLook& look) {
    const std::vector<uint8_t> paper(static_cast<std::size_t>(packed::byte_count(width, height)), 0);
    start_refresh(paper.data(), width, height, look);
}

void InstantPanel::start_refresh(const uint8_t* raster, int32_t width, int32_t height, const PanelLook& look) {
    PanelLook flat = look;
    flat.zoom = 1;
    flat.grid = false;
    PanelImage next = to_rgba(raster, width, height, flat);
    // Equal bytes can still be another shape: a blank 10 x 20 picture and a blank 20 x 10 one
    // match byte for byte, so the width is compared too.
    fresh_ = next.rgba != latest_.rgba || next.width != latest_.width;
    latest_ = std::move(next);
}

bool InstantPanel::picture_at(int64_t, PanelImage& picture) {
    // A caller's picture of another size, an empty one included, is filled even when nothing new
    // was drawn.
    if (picture.rgba.size() != latest_.rgba.size()) fresh_ = true;
    if (fresh_) picture = latest_;
    const bool changed = fresh_;
    fresh_ = false;
    return changed;
}

}  // namespace quorrel
