// Looking at the program's window from outside, as a window manager would.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "tests/support/xsession/polling.h"
#include "tests/support/xsession/virtual_display.h"

namespace e2e {

// The first mapped window, anywhere in the tree, whose WM_NAME or
// _NET_WM_NAME is `title`; 0 if none appears within `timeout`.
XWindow find_window(XDisplay* display, std::string_view title, Millis timeout);

// The window's client area.
bool window_size(XDisplay* display, XWindow window, int& width, int& height);

// The client area's top-left width x height pixels as RGBA with alpha 255;
// empty when the window cannot be read.
std::vector<uint8_t> capture_window(XDisplay* display, XWindow window, int width, int height);

// Asks the window to close as a window manager does: a WM_PROTOCOLS client
// message carrying WM_DELETE_WINDOW. (Destroying the window is not a request.)
void request_close(XDisplay* display, XWindow window);

}  // namespace e2e
