// How a panel turns the raster it is sent into what it shows, over time.
// The host asks its model after every refresh and then on every pass of its
// loop until the model says the picture has settled; a model of a slow panel
// (e-paper's flashing update, an LCD's fade) plugs in here and nowhere else.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <quorrel/headless/epaper_model.h>
#include <quorrel/headless/panel_look.h>

namespace quorrel {

class PanelModel {
public:
    virtual ~PanelModel() = default;

    // A refresh starts: `raster` (packed, width x height, the inversion
    // already applied) is what the panel is asked to show from now on.
    virtual void start_refresh(const uint8_t* raster, int32_t width, int32_t height, const PanelLook& look) = 0;

    // The panel as it is when the window opens, before any refresh: all
    // paper, not busy, nothing counted. By default a refresh to a zeroed raster.
    virtual void start_blank(int32_t width, int32_t height, const PanelLook& look);

    // What the panel shows `elapsed_ms` after the refresh started, written
    // into `picture` (width x height RGBA, one pixel per panel pixel, in the
    // look's colours; the host turns and enlarges it). Returns whether it
    // differs from what was written last time.
    virtual bool picture_at(int64_t elapsed_ms, PanelImage& picture) = 0;

    // Whether the picture can still change before the next refresh.
    virtual bool settling(int64_t elapsed_ms) const = 0;

    // How the next start_refresh drives the panel: a full refresh (what a
    // plain refresh asks for) or a partial one of a region (none: the whole
    // panel). A panel with one kind of refresh ignores it.
    virtual void next_refresh(RefreshKind, std::optional<RefreshRegion>) {}
    // How long the panel stays busy after the refresh that started last; the
    // emulator's refresh() blocks at least this long.
    virtual int64_t busy_ms() const { return 0; }
    // One line about the last refresh for the window's overlay; empty: none.
    virtual std::string status_line() const { return {}; }
    // The warning the last refresh raised, as one line starting with
    // `prefix` and without a newline; empty when there is none.
    virtual std::string warning(const std::string& /*prefix*/) const { return {}; }
};

// A panel that shows the raster at once and keeps it: the default.
class InstantPanel final : public PanelModel {
public:
    void start_refresh(const uint8_t* raster, int32_t width, int32_t height, const PanelLook& look) override;
    bool picture_at(int64_t elapsed_ms, PanelImage& picture) override;
    bool settling(int64_t) const override { return false; }

private:
    PanelImage latest_;
    bool fresh_ = false;
};

}  // namespace quorrel
