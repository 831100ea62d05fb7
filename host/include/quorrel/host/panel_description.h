// The panel being emulated: its size, how it is mounted, its pace, the
// window's title and the look. The defaults are the quorrel program's panel
// (the frame-function host's too); start a device of your own from
// device_panel().
// Window-free: validated, mapped and paced here, connected to a window in
// emulator.cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <quorrel/panel/default_panel.h>
#include <quorrel/panel/mount.h>             // PanelGeometry, PanelPoint
#include <quorrel/panel/refresh_schedule.h>  // inverted_refresh
#include <quorrel/panel/panel_look.h>
#include <quorrel/host/panel_model.h>

namespace quorrel {

inline constexpr int32_t kMaxPanelSide = 4096;
inline constexpr int32_t kMaxZoom = 8;                   // as PanelLook::effective_zoom
inline constexpr int32_t kMaxRefreshPeriodMs = 3600000;  // an hour

struct PanelDescription {
    int32_t width = kPanelWidth;    // raster pixels, 1 to 4096
    int32_t height = kPanelHeight;  // raster pixels, 1 to 4096
    // Degrees the panel is turned clockwise where it is mounted: 0, 90, 180
    // or 270. The window shows the raster turned so; pointer positions come
    // back in raster coordinates.
    int32_t rotation = 0;
    int32_t refresh_period_ms = 500;      // 0: a refresh as soon as a frame is pushed
    int32_t invert_every = kInvertEvery;  // the display flips at every multiple of it; 0: never
    std::string title = "Quorrel";        // the window's title and the start of the host's error lines
    PanelLook look;                       // look.zoom 0: the largest whole zoom that fits the screen
    // How the raster becomes the picture over time; null: at once, as a
    // plain panel (see host/panel_model.h).
    std::shared_ptr<PanelModel> model;
};

// A refresh of a plain LCD or OLED panel: a frame at about 60 Hz.
inline constexpr int32_t kDeviceRefreshPeriodMs = 16;

// The starting point for a device of your own, in its own loop: the
// program's 400 x 300 plain panel, but never inverted (the program's
// inversion every 8 refreshes is its demonstration, not a panel's habit) and
// refreshed in a plain panel's frame time, so a loop that only refreshes
// shows its frames at the panel's pace. The Emulator's default.
PanelDescription device_panel();

// Empty when the description can be shown, else one line naming the field
// and its value, e.g. "width 0 is outside 1 to 4096".
std::string panel_problem(const PanelDescription& panel);

// Takes the colours of the named look ("plain", "epaper", "oled": ink,
// paper and grid colour) and keeps the zoom and whether the grid is drawn.
// False, changing nothing, for an unknown name.
bool choose_look(PanelDescription& panel, std::string_view name);

// What the host's error lines start with (before ": "): the title, except
// that the default title keeps the program's own lower-case name.
std::string error_prefix(const PanelDescription& panel);

struct ZoomChoice {
    int32_t zoom = 1;
    std::string note;  // why a requested zoom was not used; empty when it was
};

// The zoom of a shown_width x shown_height picture on a screen_width x
// screen_height screen: `requested` when it fits, else (or for 0) the
// largest whole zoom up to kMaxZoom that fits, at least 1.
ZoomChoice choose_zoom(int32_t requested, int32_t shown_width, int32_t shown_height, int32_t screen_width,
                       int32_t screen_height);

}  // namespace quorrel
