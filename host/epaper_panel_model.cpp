// The e-paper panel model behind the host's PanelModel interface.
#include <quorrel/host/epaper_panel_model.h>

#include <algorithm>
#include <cstdint>

#include <quorrel/headless/grey_image.h>

namespace quorrel {

// Plays an e-paper panel's refresh as a picture that changes with time. The kind and region set
// here wait in the object until start_refresh uses them for one refresh, so they must be set
// before it. picture_at then turns the panel's grey levels at a given elapsed time into RGBA, and
// skips that work while the refresh counter and flash phase match the picture written last.
void EpaperPanelModel::next_refresh(RefreshKind kind, std::optional<RefreshRegion> region) {
    next_kind_ = kind;
    next_region_ = region;
}

void EpaperPanelModel::start_blank(int32_t width, int32_t height, const PanelLook& look) {
    panel_ = std::make_unique<EpaperPanel>(width, height, parameters_);
    look_ = look;
    ++refreshes_;  // a new picture to draw, though not a refresh of the panel
}

void EpaperPanelModel::start_refresh(const uint8_t* raster, int32_t width, int32_t height, const PanelLook& look) {
    // A panel of another size is another panel: it starts as clean paper.
    if (!panel_ || panel_->width() != width || panel_->height() != height)
        panel_ = std::make_unique<EpaperPanel>(width, height, parameters_);
    look_ = look;
    // A region set together with a full refresh is not used; it matters only to the partial
    // branch.
    if (next_kind_ == RefreshKind::full)
        panel_->full_refresh(raster);
    else if (next_region_)
        panel_->partial_refresh(raster, *next_region_);
    else
        panel_->partial_refresh(raster);
    // Each refresh is asked for on its own; the next one is full unless told.
    next_kind_ = RefreshKind::full;
    next_region_.reset();
    ++refreshes_;
}

bool EpaperPanelModel::picture_at(int64_t elapsed_ms, PanelImage& picture) {
    if (!panel_) return false;
    // The panel takes 32-bit milliseconds; capping first keeps a picture left up for more than
    // about 24 days from wrapping to a negative time.
    const auto elapsed = static_cast<int32_t>(std::min<int64_t>(elapsed_ms, INT32_MAX));
    const FlashPhase phase = panel_->phase_at(elapsed);
    const std::size_t bytes = rgba_size(panel_->width(), panel_->height(), PanelLook{});
    // The size test forces a drawing into an empty or differently sized picture even when refresh
    // and phase are unchanged.
    if (drawn_refresh_ == refreshes_ && drawn_phase_ == phase && picture.rgba.size() == bytes) return false;
    levels_.resize(static_cast<std::size_t>(panel_->width()) * static_cast<std::size_t>(panel_->height()));
    panel_->shown_levels(elapsed, levels_.data());
    PanelLook flat = look_;
    flat.zoom = 1;
    flat.grid = false;
    picture.width = panel_->width();
    picture.height = panel_->height();
    picture.rgba.resize(bytes);
    grey_to_rgba_into(levels_.data(), picture.width, picture.height, flat, picture.rgba.data());
    drawn_refresh_ = refreshes_;
    drawn_phase_ = phase;
    return true;
}

// With a busy time of 400 ms, 399 still counts as settling and 400 does not.
bool EpaperPanelModel::settling(int64_t elapsed_ms) const { return panel_ && elapsed_ms < panel_->last_busy_ms(); }

int64_t EpaperPanelModel::busy_ms() const { return panel_ ? panel_->last_busy_ms() : 0; }

std::string EpaperPanelModel::status_line() const {
    if (!panel_) return {};
    std::string line = std::string(refresh_kind_name(panel_->last_kind())) + " refresh " +
                       std::to_string(panel_->last_busy_ms()) + " ms";
    if (panel_->last_kind() == RefreshKind::partial)
        line += ", " + std::to_string(panel_->partials_since_full()) + " partial since the last full";
    return line;
}

std::string EpaperPanelModel::warning(const std::string& prefix) const {
    return panel_ && panel_->warning_due() ? panel_->ghost_warning(prefix) : std::string{};
}

}  // namespace quorrel
