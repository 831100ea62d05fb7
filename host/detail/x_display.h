// What the host asks of Xlib directly, beside the window library: a clean
// end when the display goes away, and word of when the window was uncovered.
#pragma once

#include <string>

namespace quorrel {

// From now on, a lost connection to the display (the X server stopped or
// killed) puts the terminal back, prints "<prefix>: lost the connection to
// the display ":N"" on standard error and exits with status 1, instead of
// Xlib's own message and exit, which would leave the terminal in keystroke mode.
void end_cleanly_when_the_display_is_lost(const std::string& prefix);

// Watches a window (of any connection) over a connection of its own: for
// being exposed or mapped, which the window library does not report (and an
// idle host repaints only when asked to), and for its size, which the window
// library learns only when its own event queue gets that far.
class ExposureWatch {
public:
    explicit ExposureWatch(unsigned long window);
    ~ExposureWatch();
    ExposureWatch(const ExposureWatch&) = delete;
    ExposureWatch& operator=(const ExposureWatch&) = delete;

    // Whether the window was exposed, mapped or resized since the last call.
    bool exposed();
    // The client area's size as of the events read so far; false when the
    // watch has no connection.
    bool size(int& width, int& height);

private:
    void drain();

    void* display_ = nullptr;
    bool exposed_ = false;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace quorrel
