// F12 screenshots and F9 recordings: their names, and the frames a
// recording keeps until it is written. Window-free.
#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <quorrel/headless/panel_look.h>
#include <quorrel/host/panel_description.h>

namespace quorrel {

// "<title>-YYYYMMDD-HHMMSS-mmm.<extension>" in `folder` (the current folder
// when empty). Characters of the title other than letters, digits, '-' and
// '_' become '_', so any title makes a plain file name.
std::string capture_path(const std::string& folder, const std::string& title, const std::tm& local_time,
                         int32_t milliseconds, const char* extension);

// The pictures a recording has seen and when each appeared. Each is kept as
// the panel showed it (one pixel per panel pixel, raster orientation); a
// picture equal to the one before is shared rather than copied, so an idle
// panel costs nothing to record.
class Recording {
public:
    void add(const PanelImage& panel_picture, int64_t at_ms);
    std::size_t frames() const { return times_.size(); }

    // Writes the GIF as the window shows it (turned, zoomed, grid); each
    // frame lasts until the next, the last until `end_ms`. Nothing is left
    // at `path` on failure, and `why` says what went wrong.
    bool write(const std::string& path, const PanelGeometry& geometry, int32_t zoom, const PanelLook& look,
               int64_t end_ms, std::string* why) const;

private:
    std::vector<std::shared_ptr<const PanelImage>> pictures_;
    std::vector<int64_t> times_;
};

}  // namespace quorrel
