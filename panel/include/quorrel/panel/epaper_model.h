// What an e-paper panel shows between refreshes. It has two refresh kinds:
// a slow full refresh that flashes and leaves every pixel clean, and a fast
// partial refresh that leaves each pixel it changes a little short of its new
// state (a ghost of the old one), more so after every partial refresh until
// the next full one. docs/epaper.md writes the model out with its defaults.
// With every parameter 0 it is an instant panel (LCD, OLED): each refresh
// shows the raster at once and clean. Window-free: the host's window (through
// host/epaper_panel_model.h) and the headless sequences both run it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <quorrel/renderer/geometry.h>

namespace quorrel {

enum class RefreshKind { full, partial };
const char* refresh_kind_name(RefreshKind kind);  // "full" or "partial"

// The timings and ghosting of an e-paper panel. Defaults are those of a
// typical 4.2-inch panel; docs/epaper.md says where they come from.
struct EpaperParameters {
    int32_t full_refresh_ms = 3000;    // the whole flash; each of its four phases a quarter
    int32_t partial_refresh_ms = 400;  // busy time of a partial refresh
    int32_t ghost_step = 20;           // grey levels (of 255) a pixel stays short per change
    int32_t ghost_limit = 80;          // the most it can stay short
    int32_t warn_after_partials = 10;  // warn when a program goes past this many partials; 0 never
};
// An instant panel's: nothing takes time or leaves a ghost.
inline constexpr EpaperParameters kInstantParameters{0, 0, 0, 0, 0};

// A rectangle of panel pixels.
using RefreshRegion = Rect;

// The window a partial refresh of `region` drives on a width x height panel.
// Controllers address their partial window in whole bytes of a row, so x and
// the right edge are rounded outward to multiples of 8 (the right edge at
// most the panel's width); rows are exact. Clipped to the panel; a region
// with nothing inside gives an empty window (width or height 0).
RefreshRegion partial_window(const RefreshRegion& region, int32_t width, int32_t height);

// The phases of a full refresh, in the order they play.
enum class FlashPhase { inverse_old, all_ink, all_paper, new_image };
const char* flash_phase_name(FlashPhase phase);

// One panel's visible state. Shown levels are 0 (paper) to 255 (ink), one
// byte per pixel, rows top to bottom; the panel starts as clean paper.
class EpaperPanel {
public:
    // The sizes must be positive (std::invalid_argument otherwise); negative
    // times count as 0 and the ghost step and limit are kept within 0 to 255.
    explicit EpaperPanel(int32_t width, int32_t height, const EpaperParameters& p = {});

    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    const EpaperParameters& parameters() const { return params_; }

    // Each starts a refresh to the packed raster (layout as the renderer's,
    // the panel's size) and returns its busy time in milliseconds.
    int32_t full_refresh(const uint8_t* raster);
    int32_t partial_refresh(const uint8_t* raster);  // the whole panel
    int32_t partial_refresh(const uint8_t* raster, const RefreshRegion& region);

    // What the panel shows `elapsed_ms` after the last refresh started
    // (settled once elapsed_ms reaches its busy time): width * height bytes.
    void shown_levels(int32_t elapsed_ms, uint8_t* out) const;
    std::vector<uint8_t> shown_levels(int32_t elapsed_ms) const;
    // The phase a full refresh is in at `elapsed_ms`; new_image after a
    // partial refresh and once settled.
    FlashPhase phase_at(int32_t elapsed_ms) const;
    // The times (from the refresh's start) at which the picture changes
    // during the last refresh: 0 and each later phase's start.
    std::vector<int32_t> change_times() const;

    RefreshKind last_kind() const { return last_kind_; }
    int32_t last_busy_ms() const { return last_busy_ms_; }
    RefreshRegion last_window() const { return last_window_; }  // the whole panel after a full refresh
    int32_t partials_since_full() const { return partials_since_full_; }
    // True right after the partial refresh that went past warn_after_partials
    // (once per run of partials); the caller prints ghost_warning().
    bool warning_due() const;
    // The warning as one line, without a newline: "<prefix>: 11 partial
    // refreshes since the last full one (warning after 10); ..."; with an
    // empty prefix it starts at the count.
    std::string ghost_warning(const std::string& prefix) const;

private:
    int32_t width_;
    int32_t height_;
    EpaperParameters params_;
    std::vector<uint8_t> target_;   // the packed raster the panel was last driven to
    std::vector<uint8_t> residue_;  // per pixel: how far short of its state it shows
    std::vector<uint8_t> before_;   // shown levels when the last full refresh started
    RefreshKind last_kind_ = RefreshKind::full;
    int32_t last_busy_ms_ = 0;
    RefreshRegion last_window_;
    int32_t partials_since_full_ = 0;

    int32_t phase_ms() const;
    void settled_levels(uint8_t* out) const;
};

}  // namespace quorrel
