// Window queries over Xlib.
#include "tests/support/xsession/window_probe.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <string>

namespace e2e {

namespace {

// Finds windows by title, measures them, copies their pixels and asks them to close, over a
// connection the caller owns. find_window repeats a depth-first search of the window tree, which
// compares titles through text_property and then checks is_viewable; capture_window makes the same
// visibility check before it reads. Windows may vanish between two requests, so a failed query
// counts as no match, false or an empty result.
std::string text_property(::Display* display, ::Window window, Atom property) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::string value;
    if (XGetWindowProperty(display, window, property, 0, 1024, False, AnyPropertyType, &type, &format, &count,
                           &remaining, &data) == Success &&
        data != nullptr) {
        // Only with format 8 is `count` a number of bytes; wider items leave the value empty, but
        // the data must be freed either way.
        if (format == 8) value.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    return value;
}

// IsViewable also needs every ancestor to be mapped, so a mapped window inside an unmapped one
// does not count.
bool is_viewable(::Display* display, ::Window window) {
    XWindowAttributes a{};
    return XGetWindowAttributes(display, window, &a) != 0 && a.map_state == IsViewable;
}

::Window search(::Display* display, ::Window window, std::string_view title, Atom net_wm_name) {
    if ((text_property(display, window, XA_WM_NAME) == title || text_property(display, window, net_wm_name) == title) &&
        is_viewable(display, window)) {
        return window;
    }
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    ::Window found = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count) != 0) {
        // The first match ends the loop, not the function, so the list of children is still freed.
        for (unsigned int i = 0; i < count && found == 0; ++i) {
            found = search(display, children[i], title, net_wm_name);
        }
        if (children != nullptr) XFree(children);
    }
    return found;
}

uint8_t channel(unsigned long pixel, unsigned long mask) {
    // An empty mask would make the shift as wide as the type and `top` zero, a division by zero.
    if (mask == 0) return 0;
    const unsigned long value = (pixel & mask) >> std::countr_zero(mask);
    const unsigned long top = mask >> std::countr_zero(mask);
    // Scales to the full byte: mask 0xF800 gives top 31, so 31 becomes 255 and 16 becomes 16 * 255
    // / 31 = 131.
    return static_cast<uint8_t>(value * 255 / top);
}

}  // namespace

XWindow find_window(XDisplay* display, std::string_view title, Millis timeout) {
    const Atom net_wm_name = XInternAtom(display, "_NET_WM_NAME", False);
    ::Window found = 0;
    wait_until(
        [&] {
            found = search(display, DefaultRootWindow(display), title, net_wm_name);
            return found != 0;
        },
        timeout, 20ms);
    return found;
}

bool window_size(XDisplay* display, XWindow window, int& width, int& height) {
    XWindowAttributes a{};
    if (XGetWindowAttributes(display, window, &a) == 0) return false;
    width = a.width;
    height = a.height;
    return true;
}

std::vector<uint8_t> capture_window(XDisplay* display, XWindow window, int width, int height) {
    std::vector<uint8_t> rgba;
    // XGetImage on a window that is not viewable is a protocol error.
    if (!is_viewable(display, window)) return rgba;
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height),
                              AllPlanes, ZPixmap);
    if (image == nullptr) return rgba;
    rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            // Rows follow each other without padding: at width 10, pixel (3, 2) starts at byte (2
            // * 10 + 3) * 4 = 92.
            uint8_t* out = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
            out[0] = channel(p, image->red_mask);
            out[1] = channel(p, image->green_mask);
            out[2] = channel(p, image->blue_mask);
            out[3] = 255;
        }
    }
    XDestroyImage(image);
    return rgba;
}

void request_close(XDisplay* display, XWindow window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    // With format 32 Xlib takes the data as longs, even where a long has 64 bits.
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    // XSendEvent only queues the request; without the flush it could sit in Xlib's buffer while
    // the test waits for the window to close.
    XFlush(display);
}

}  // namespace e2e
