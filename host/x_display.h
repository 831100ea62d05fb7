// What the host asks of Xlib directly, beside the window library: a clean
// end when the display goes away, and word of when the window was uncovered.
#pragma once

#include <string>

// From now on, a lost connection to the display (the X server stopped or
// killed) puts the terminal back, prints "<prefix>: lost the connection to
// the display ":N"" on standard error and exits with status 1, instead of
// Xlib's own message and exit, which would leave the terminal in keystroke mode.
void end_cleanly_when_the_display_is_lost(const std::string& prefix);

// Watches a window (of any connection) for being exposed or mapped, over a
// connection of its own: the window library reports neither, and an idle
// host repaints only when asked to.
class ExposureWatch {
public:
    explicit ExposureWatch(unsigned long window);
    ~ExposureWatch();
    ExposureWatch(const ExposureWatch&) = delete;
    ExposureWatch& operator=(const ExposureWatch&) = delete;

    // Whether the window was exposed or mapped since the last call.
    bool exposed();

private:
    void* display_ = nullptr;
};
