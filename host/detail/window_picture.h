// The window's picture of what the panel shows: turned as the panel is
// mounted, each pixel a zoom x zoom block, with the look's grid. The window,
// F12 screenshots and F9 recordings all come from here.
#pragma once

#include <cstdint>

#include <quorrel/headless/frames.h>
#include <quorrel/headless/panel_look.h>
#include <quorrel/host/panel_description.h>

namespace quorrel {

// `panel` is one picture pixel per panel pixel, in raster orientation (as a
// PanelModel writes it). `out` becomes (shown width x zoom) x (shown height
// x zoom); at rotation 0 it is exactly what to_rgba_into makes of the same
// raster in the same look at that zoom. Reuses out's storage.
void compose_window_picture(const PanelImage& panel, const PanelGeometry& geometry, int32_t zoom, const PanelLook& look,
                            PanelImage& out);

// A point of the window's picture, in its pixels (fractions within one).
struct PicturePoint {
    double x = 0, y = 0;
};

// Whether `at` lies on the panel's part of the window's picture (shown
// width x shown height, each times zoom, from the top left) rather than on
// the status strip below it or outside.
bool on_panel_picture(const PanelGeometry& geometry, int32_t zoom, PicturePoint at);

// The window's picture of a raster on a plain panel (InstantPanel): what
// the window shows after a refresh of it, for --png options and docs.
PanelImage shown_picture(const uint8_t* raster, const PanelGeometry& geometry, int32_t zoom, const PanelLook& look);

// Copies a picture drawn the way people see the mounted panel (shown_width
// x shown_height, e.g. 300 x 400 for a 400 x 300 panel at 90) into the
// panel's raster, turned so that the window shows it upright.
void draw_shown_into_raster(const PackedRaster& shown, const PanelGeometry& geometry, uint8_t* raster);

}  // namespace quorrel
