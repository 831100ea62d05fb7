// Animated GIFs of a panel: a sequence of pictures, each shown for its own
// time, for documentation and bug reports. giflib only: no window system.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <quorrel/panel/panel_look.h>

namespace quorrel {

struct GifFrame {
    PanelImage image;      // every frame of one file has the same size
    int32_t delay_ms = 0;  // how long it shows; GIF keeps hundredths, so it is rounded to 10 ms
};

// Writes `frames` as an animation that loops for ever. The palette holds
// every colour the frames use when there are 256 or fewer (the panel looks
// have two or three), otherwise a fixed 6 x 7 x 6 colour cube. Returns false,
// with a reason in `why`, when there are no frames, their sizes differ, or
// the file cannot be written; the file is written under a temporary name in
// the same folder and renamed at the end, so no half-written file is left.
bool write_gif_file(const std::string& path, std::span<const GifFrame> frames, std::string* why = nullptr);

// Builds a GIF a frame at a time, so a long recording need not hold every
// picture at once. Nothing appears at `path` until finish() succeeds.
class GifWriter {
public:
    explicit GifWriter(std::string path) : path_(std::move(path)) {}
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;

    // The palette is chosen from the colours the first frame and `more_colours`
    // use (0xRRGGBBAA); colours seen later map to the nearest palette entry.
    // Each call adds one frame; false once anything has failed.
    bool add(const GifFrame& frame, std::span<const uint32_t> more_colours = {});
    bool finish(std::string* why = nullptr);
    ~GifWriter();

private:
    struct State;
    std::string path_;
    State* state_ = nullptr;
    std::string error_;
};

// Reads every frame of a GIF back as RGBA pictures (each frame composed on
// the previous one, as a viewer shows it), with its delay in milliseconds.
// Nothing for a missing or malformed file.
std::optional<std::vector<GifFrame>> read_gif_file(const std::string& path);

}  // namespace quorrel
