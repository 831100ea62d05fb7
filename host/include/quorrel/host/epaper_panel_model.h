// The e-paper panel in the window: headless/epaper_model.h's panel, its
// flash played in real time and its ghosts shown as greys between the look's
// paper and ink. Choose it in the panel description:
//
//   panel.model = std::make_shared<EpaperPanelModel>();  // default timings
#pragma once

#include <memory>
#include <optional>

#include <quorrel/headless/epaper_model.h>
#include <quorrel/host/panel_model.h>

namespace quorrel {

class EpaperPanelModel final : public PanelModel {
public:
    explicit EpaperPanelModel(const EpaperParameters& parameters = {}) : parameters_(parameters) {}

    void next_refresh(RefreshKind kind, std::optional<RefreshRegion> region) override;
    // A fresh panel of clean paper: no flash, no busy time.
    void start_blank(int32_t width, int32_t height, const PanelLook& look) override;
    void start_refresh(const uint8_t* raster, int32_t width, int32_t height, const PanelLook& look) override;
    bool picture_at(int64_t elapsed_ms, PanelImage& picture) override;
    bool settling(int64_t elapsed_ms) const override;
    int64_t busy_ms() const override;
    // "partial refresh 400 ms, 3 partial since the last full" (or "full
    // refresh 3000 ms"), for the window's overlay.
    std::string status_line() const override;
    std::string warning(const std::string& prefix) const override;

    // The panel as it stands; null before the first refresh.
    const EpaperPanel* panel() const { return panel_.get(); }

private:
    EpaperParameters parameters_;
    std::unique_ptr<EpaperPanel> panel_;
    PanelLook look_;
    RefreshKind next_kind_ = RefreshKind::full;
    std::optional<RefreshRegion> next_region_;
    std::vector<uint8_t> levels_;
    int64_t refreshes_ = 0;       // started so far
    int64_t drawn_refresh_ = -1;  // the refresh and phase of the picture written last
    FlashPhase drawn_phase_ = FlashPhase::new_image;
};

}  // namespace quorrel
