// XTest calls, kept apart so that Xlib's macros stay in this file.
#include "tests/e2e/x_input.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <string>
#include <thread>

namespace e2e {

namespace {

// XSync returns once the server has handled the requests, but says nothing of the program under
// test, so the pause gives that program time to read its events.
void settle(XDisplay* display) {
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
}

}  // namespace

void resize_window(XDisplay* display, XWindow window, unsigned width, unsigned height) {
    XResizeWindow(display, window, width, height);
    settle(display);
}

// XTest moves the pointer in root coordinates, hence the translation: with the window's corner at
// (100, 50), point (10, 20) becomes (110, 70). Keys follow the focus, not the pointer, so call
// this before press_key. The window must be viewable, or XSetInputFocus raises an X error.
void move_pointer_to(XDisplay* display, XWindow window, int x, int y) {
    int root_x = 0, root_y = 0;
    ::Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &root_x, &root_y, &child);
    XTestFakeMotionEvent(display, DefaultScreen(display), root_x, root_y, CurrentTime);
    XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
    settle(display);
}

void press_key(XDisplay* display, std::string_view keysym_name, bool with_shift) {
    // Xlib needs a terminated string, which a string_view does not promise, hence the copy.
    const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(std::string(keysym_name).c_str()));
    const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
    // Shift goes down before the key and comes up after it, so both key events carry it.
    if (with_shift) XTestFakeKeyEvent(display, shift, True, CurrentTime);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    settle(display);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    if (with_shift) XTestFakeKeyEvent(display, shift, False, CurrentTime);
    settle(display);
}

void hold_key(XDisplay* display, std::string_view keysym_name, int held_ms) {
    const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(std::string(keysym_name).c_str()));
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    // XSync alone, not settle(), so that its extra 30 ms is not added to the hold.
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(held_ms));
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    settle(display);
}

void pointer_button(XDisplay* display, unsigned button, bool down) {
    XTestFakeButtonEvent(display, button, down ? True : False, CurrentTime);
    settle(display);
}

void click(XDisplay* display, unsigned button) {
    pointer_button(display, button, true);
    pointer_button(display, button, false);
}

}  // namespace e2e
