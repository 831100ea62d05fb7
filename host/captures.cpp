// Capture names and recordings.
#include "host/detail/captures.h"

#include <cctype>
#include <cstdio>

#include <quorrel/headless/gif_file.h>
#include "host/detail/window_picture.h"

namespace quorrel {

// Builds capture file names and turns a recording into a GIF. Recording keeps pictures and their
// times in two parallel vectors that grow together in add; write pairs them by index, so the times
// should be added in rising order.
std::string capture_path(const std::string& folder, const std::string& title, const std::tm& t, int32_t milliseconds,
                         const char* extension) {
    std::string name;
    // The cast keeps std::isalnum defined for bytes above 127, which are negative where char is
    // signed. "My app" becomes "My_app".
    for (char c : title) name += std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ? c : '_';
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "-%04d%02d%02d-%02d%02d%02d-%03d.", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                  t.tm_hour, t.tm_min, t.tm_sec, static_cast<int>(milliseconds % 1000));
    std::string path = folder;
    if (!path.empty() && path.back() != '/') path += '/';
    return path + name + stamp + extension;
}

void Recording::add(const PanelImage& panel_picture, int64_t at_ms) {
    // Height needs no test of its own: equal widths and equal pixel bytes imply it.
    if (!pictures_.empty() && pictures_.back()->width == panel_picture.width &&
        pictures_.back()->rgba == panel_picture.rgba) {
        pictures_.push_back(pictures_.back());
    } else {
        pictures_.push_back(std::make_shared<const PanelImage>(panel_picture));
    }
    times_.push_back(at_ms);
}

bool Recording::write(const std::string& path, const PanelGeometry& geometry, int32_t zoom, const PanelLook& look,
                      int64_t end_ms, std::string* why) const {
    GifWriter writer(path);
    const uint32_t colours[] = {look.ink, look.paper, look.grid_color};
    GifFrame frame;
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        // With times 0 and 40 and an `end_ms` of 100, the delays are 40 and 60. A time that runs
        // backwards gives 0.
        const int64_t until = i + 1 < times_.size() ? times_[i + 1] : end_ms;
        compose_window_picture(*pictures_[i], geometry, zoom, look, frame.image);
        frame.delay_ms = static_cast<int32_t>(std::max<int64_t>(0, until - times_[i]));
        // After a failed add the loop stops, and finish gives the result and the reason.
        if (!writer.add(frame, colours)) break;
    }
    return writer.finish(why);
}

}  // namespace quorrel
