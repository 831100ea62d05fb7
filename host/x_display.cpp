// Xlib's fatal error handler and an exposure watch, kept apart so that
// Xlib's macros stay in this file.
#include "host/detail/x_display.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "host/detail/terminal.h"

namespace quorrel {

namespace {

// A fixed buffer the handler can read at any time; a prefix longer than 255 characters is cut.
char lost_prefix[256] = "quorrel";

// _exit skips exit handlers and the flushing of streams, so the terminal and buffered output are
// taken care of here first.
int on_lost_display(Display* display) {
    restore_terminal_now();
    std::fflush(stdout);
    const char* name = display != nullptr ? DisplayString(display) : "";
    std::fprintf(stderr, "%s: lost the connection to the display \"%s\"\n", lost_prefix, name ? name : "");
    std::fflush(stderr);
    // Not exit(): the window library's destructors would talk to the dead
    // connection again.
    _exit(1);
}

}  // namespace

void end_cleanly_when_the_display_is_lost(const std::string& prefix) {
    std::snprintf(lost_prefix, sizeof lost_prefix, "%s", prefix.c_str());
    XSetIOErrorHandler(on_lost_display);
}

ExposureWatch::ExposureWatch(unsigned long window) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return;
    // Events are selected before the size is read, so a resize in between still arrives as an
    // event. The size read here serves until the first ConfigureNotify.
    XSelectInput(display, window, ExposureMask | StructureNotifyMask | VisibilityChangeMask);
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) != 0) {
        width_ = attributes.width;
        height_ = attributes.height;
    }
    display_ = display;
}

ExposureWatch::~ExposureWatch() {
    if (display_ != nullptr) XCloseDisplay(static_cast<Display*>(display_));
}

void ExposureWatch::drain() {
    if (display_ == nullptr) return;
    Display* display = static_cast<Display*>(display_);
    // XNextEvent blocks on an empty queue, so XPending is asked before each call.
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == ConfigureNotify) {
            width_ = event.xconfigure.width;
            height_ = event.xconfigure.height;
        }
        // The flag is only ever raised here. An exposure drained by size() therefore stays on
        // record until exposed() reports and clears it.
        exposed_ = exposed_ || event.type == Expose || event.type == MapNotify || event.type == VisibilityNotify ||
                   event.type == ConfigureNotify;
    }
}

bool ExposureWatch::exposed() {
    drain();
    const bool seen = exposed_;
    exposed_ = false;
    return seen;
}

// Returns false and leaves both arguments alone when there is no connection or no usable size.
bool ExposureWatch::size(int& width, int& height) {
    drain();
    if (display_ == nullptr || width_ <= 0 || height_ <= 0) return false;
    width = width_;
    height = height_;
    return true;
}

}  // namespace quorrel
