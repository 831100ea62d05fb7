// The display test, kept apart so that Xlib's macros stay in this file.
#include "host/display_check.h"

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

bool display_can_be_opened() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return false;
    }
    XCloseDisplay(display);
    return true;
}

void report_missing_display() {
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == 0) {
        std::fprintf(stderr, "quorrel: could not open the display: DISPLAY is not set\n");
    } else {
        std::fprintf(stderr, "quorrel: could not open the display \"%s\"\n", name);
    }
}
