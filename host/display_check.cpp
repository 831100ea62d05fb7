// The display test, kept apart so that Xlib's macros stay in this file.
#include "host/detail/display_check.h"

#include <X11/Xlib.h>

#include <cstdlib>

namespace quorrel {

bool display_can_be_opened() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return false;
    }
    XCloseDisplay(display);
    return true;
}

std::string missing_display_reason() {
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == 0) return "could not open the display: DISPLAY is not set";
    return "could not open the display \"" + std::string(name) + "\"";
}

}  // namespace quorrel
