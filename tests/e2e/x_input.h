// Input sent to a window as a user's hands would, through the XTest
// extension: the server treats it as real key, button and motion events.
#pragma once

#include <string_view>

#include "tests/support/xsession/virtual_display.h"

namespace e2e {

// Moves the pointer to (x, y) of the window's client area and gives the
// window the keyboard focus.
void move_pointer_to(XDisplay* display, XWindow window, int x, int y);
// Presses and releases the key with this keysym name ("1", "Return", "F12",
// "a"), holding Shift when asked.
void press_key(XDisplay* display, std::string_view keysym_name, bool with_shift = false);
// Holds the key down for `held_ms` before releasing it, long enough for the
// server's auto-repeat (about 660 ms delay, then 25 a second) to start.
void hold_key(XDisplay* display, std::string_view keysym_name, int held_ms);
// Presses or releases a pointer button (1 the primary, 4 and 5 the wheel).
void pointer_button(XDisplay* display, unsigned button, bool down);
void click(XDisplay* display, unsigned button);
// Resizes the window's client area, as a user dragging its corner would.
void resize_window(XDisplay* display, XWindow window, unsigned width, unsigned height);

}  // namespace e2e
