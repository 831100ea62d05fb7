// Interposed with LD_PRELOAD: the first connection to the display (the
// host's check) succeeds, every later one (the window library's own) fails,
// as on a server that stops taking clients between the two.
#include <X11/Xlib.h>
#include <dlfcn.h>

extern "C" Display* XOpenDisplay(const char* name) {
    using Open = Display* (*)(const char*);
    static const Open real = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "XOpenDisplay"));
    static int calls = 0;
    if (++calls > 1 || real == nullptr) return nullptr;
    return real(name);
}
