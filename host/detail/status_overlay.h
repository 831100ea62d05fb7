// The optional overlay line of the window: a dark strip along the bottom of
// the window's picture with one line of amber text (the panel model's status:
// refresh kind, duration, partial refreshes since the last full one). Off by
// default; F12 screenshots and recordings show it when it is on.
#pragma once

#include <cstdint>
#include <string>

#include <quorrel/headless/panel_look.h>

namespace quorrel {

inline constexpr uint32_t kOverlayText = 0xFFC040FF;
// Rows of the strip for a window picture at `zoom`: 10 at zoom 1 and 2, 20 from zoom 3.
int32_t overlay_rows(int32_t zoom);

// Draws `text` over the bottom overlay_rows(zoom) rows of `picture` (the
// whole picture when it is shorter); text that does not fit is cut off at
// the right. An empty text draws nothing.
void draw_status_overlay(PanelImage& picture, const std::string& text, int32_t zoom);

}  // namespace quorrel
