// Running refresh steps through the panel model.
#include <quorrel/headless/refresh_sequence.h>

#include <algorithm>

#include <quorrel/renderer/packed_layout.h>

namespace quorrel {

// Plays refresh steps through one panel model and cuts what it shows into timed pictures, which
// write_sequence_gif then colours and saves. The same panel serves the whole run, so each step
// starts from the state the one before left behind, and the order of steps matters.
std::optional<RefreshSequenceRun> run_refresh_sequence(int32_t width, int32_t height,
                                                       const EpaperParameters& parameters,
                                                       const std::vector<RefreshStep>& steps, std::string& why) {
    if (width <= 0 || height <= 0) {
        why = "a panel of " + std::to_string(width) + " x " + std::to_string(height) + " has no pixels";
        return std::nullopt;
    }
    // Every step is checked before the first refresh, so a bad one yields no partial run. The bit
    // count is checked too, since the panel receives a bare pointer without a length.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const PackedRaster& r = steps[i].raster;
        if (r.width != width || r.height != height ||
            r.bits.size() != static_cast<std::size_t>(packed::byte_count(width, height))) {
            why = "step " + std::to_string(i) + "'s raster is " + std::to_string(r.width) + " x " +
                  std::to_string(r.height) + ", not the panel's " + std::to_string(width) + " x " +
                  std::to_string(height);
            return std::nullopt;
        }
    }
    EpaperPanel panel(width, height, parameters);
    RefreshSequenceRun run;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const RefreshStep& s = steps[i];
        // A full refresh ignores the step's region.
        const int32_t busy = s.kind == RefreshKind::full ? panel.full_refresh(s.raster.bits.data())
                             : s.region                  ? panel.partial_refresh(s.raster.bits.data(), *s.region)
                                                         : panel.partial_refresh(s.raster.bits.data());
        if (panel.warning_due()) run.warnings.push_back(panel.ghost_warning(""));
        const std::vector<int32_t> times = panel.change_times();
        for (std::size_t k = 0; k < times.size(); ++k) {
            TimedGreyFrame f;
            f.image = GreyImage(width, height);
            panel.shown_levels(times[k], f.image.levels.data());
            // A picture lasts until the next change, the last one until the busy time ends. With
            // times 0, 100, 300, busy 500 and a hold of 1000, the durations are 100, 200 and 200 +
            // 1000; a negative hold counts as 0.
            const int32_t end = k + 1 < times.size() ? times[k + 1] : busy;
            f.duration_ms = end - times[k] + (k + 1 == times.size() ? std::max(0, s.hold_ms) : 0);
            f.step = static_cast<int32_t>(i);
            f.phase = panel.phase_at(times[k]);
            run.total_ms += f.duration_ms;
            run.frames.push_back(std::move(f));
        }
        // The last frame of a step is its settled picture, which relies on change_times() giving
        // at least one time per step.
        run.settled.push_back(run.frames.back().image);
    }
    return run;
}

bool write_sequence_gif(const std::string& path, const RefreshSequenceRun& run, const PanelLook& look,
                        std::string* why) {
    std::vector<GifFrame> frames;
    frames.reserve(run.frames.size());
    // All frames are converted before writing starts, so memory grows with the length of the run
    // and the look's zoom.
    for (const TimedGreyFrame& f : run.frames) frames.push_back(GifFrame{grey_to_rgba(f.image, look), f.duration_ms});
    return write_gif_file(path, frames, why);
}

}  // namespace quorrel
