// An X server of one's own for running the program's window.
#pragma once

#include <sys/types.h>

#include <string>

// Xlib's own types, named without its header so its macros stay out of tests.
struct _XDisplay;

namespace e2e {

using XDisplay = ::_XDisplay;
using XWindow = unsigned long;

// An Xvfb server on the first free display from :90 up, with one connection
// for looking at windows. Parallel tests each get their own, since Xvfb's
// lock decides which display is free. Stopped on destruction.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool ok() const { return connection_ != nullptr; }
    const std::string& error() const { return error_; }
    const std::string& name() const { return name_; }  // e.g. ":91"
    XDisplay* connection() const { return connection_; }
    // Stops the server now, as a crash or a logout would, closing this
    // object's own connection first.
    void stop();

private:
    bool start(int number);

    pid_t server_ = -1;
    std::string name_;
    std::string error_;
    XDisplay* connection_ = nullptr;
};

}  // namespace e2e
