// A panel's refreshes without a window: run a sequence of full and partial
// refreshes through the panel model and get what the panel shows after each,
// and everything it shows on the way (flashes included) with its timing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <quorrel/panel/epaper_model.h>
#include <quorrel/headless/frames.h>
#include <quorrel/files/gif_file.h>
#include <quorrel/panel/grey_image.h>

namespace quorrel {

struct RefreshStep {
    RefreshKind kind = RefreshKind::full;
    PackedRaster raster;                  // the panel's size
    std::optional<RefreshRegion> region;  // a partial refresh's rectangle; none is the whole panel
    int32_t hold_ms = 0;                  // how long the result stays up before the next step
};

// One picture the panel shows and for how long.
struct TimedGreyFrame {
    GreyImage image;
    int32_t duration_ms = 0;
    int32_t step = 0;  // index of the step that shows it
    FlashPhase phase = FlashPhase::new_image;
};

struct RefreshSequenceRun {
    std::vector<GreyImage> settled;      // after each step, once its busy time is over
    std::vector<TimedGreyFrame> frames;  // in order: each flash phase, then each settled picture
    std::vector<std::string> warnings;   // the ghost warnings the steps raised, without a prefix
    int32_t total_ms = 0;
};

// Runs `steps` on a fresh width x height panel (clean paper; kInstantParameters
// for an LCD or OLED). A frame lasts
// its phase or busy time, and the settled picture also the step's hold_ms.
// Returns nothing, with the reason in `why`, when a size is not positive or
// a step's raster is not the panel's size (the step is named).
std::optional<RefreshSequenceRun> run_refresh_sequence(int32_t width, int32_t height,
                                                       const EpaperParameters& parameters,
                                                       const std::vector<RefreshStep>& steps, std::string& why);

// The run's frames as an animated GIF in `look` (its zoom and grid too),
// each frame as long as it shows (GIF keeps hundredths of a second). As
// write_gif_file: false with the reason in `why`, and no half-written file.
bool write_sequence_gif(const std::string& path, const RefreshSequenceRun& run, const PanelLook& look,
                        std::string* why = nullptr);

}  // namespace quorrel
