// The optional status strip of the window: a dark band of its own below the
// panel's picture with one line of amber text (the panel model's status:
// refresh kind, duration, partial refreshes since the last full one). The
// panel's pixels all stay visible; the window is that much taller. Off by
// default; F12 screenshots show it when it is on, F9 recordings do not.
#pragma once

#include <cstdint>
#include <string>

#include <quorrel/headless/panel_look.h>

namespace quorrel {

inline constexpr uint32_t kOverlayText = 0xFFC040FF;
inline constexpr uint32_t kOverlayBackground = 0x202020FF;
// Rows of the strip for a window picture at `zoom`: 10 at zoom 1 and 2, 20 from zoom 3.
int32_t overlay_rows(int32_t zoom);
inline constexpr int32_t kMostOverlayRows = 20;  // at any zoom

// Adds overlay_rows(zoom) rows below `picture` holding `text` (an empty
// text: an empty strip, so the window keeps its size); text that does not
// fit is cut off at the right. The rows above are left as they were.
void add_status_strip(PanelImage& picture, const std::string& text, int32_t zoom);

}  // namespace quorrel
