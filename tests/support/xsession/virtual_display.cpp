// Starting and stopping Xvfb.
#include "tests/support/xsession/virtual_display.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "tests/support/xsession/polling.h"

namespace e2e {

namespace {

// Xlib's default handler ends the process on any protocol error, such as
// reading a window that has just gone away; a test should see it fail instead.
int ignore_x_errors(::Display*, XErrorEvent*) { return 0; }

}  // namespace

VirtualDisplay::VirtualDisplay() {
    XSetErrorHandler(ignore_x_errors);
    // Spread parallel tests over the range so that few collide at first.
    const int first = 90 + static_cast<int>(getpid() % 50);
    for (int i = 0; i < 100 && !ok() && error_.empty(); ++i) {
        start(90 + (first - 90 + i) % 100);
    }
    if (!ok() && error_.empty()) {
        error_ = "no free display from :90 to :189";
    }
}

// Xvfb writes the display number to -displayfd once it accepts connections,
// and exits without writing when another server holds the display.
bool VirtualDisplay::start(int number) {
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0) {
        error_ = "pipe failed";
        return false;
    }
    // Built by insert: GCC 12 at -O3 misreads ":" + to_string(...) as an
    // overlapping copy (-Wrestrict).
    std::string display = std::to_string(number);
    display.insert(0, 1, ':');
    const pid_t pid = fork();
    if (pid == 0) {
        const int quiet = open("/dev/null", O_RDWR);
        dup2(quiet, 0);
        dup2(quiet, 1);
        dup2(quiet, 2);
        dup2(ready[1], 3);
        close_range(4, ~0U, 0);
        // Windows are read back only while wholly on the screen, and new ones
        // open below its centre: room for a window zoomed twice.
        execlp("Xvfb", "Xvfb", display.c_str(), "-screen", "0", "1600x1200x24", "-nolisten", "tcp", "-noreset",
               "-displayfd", "3", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(ready[1]);
    if (pid < 0) {
        close(ready[0]);
        error_ = "fork failed";
        return false;
    }

    std::string reported;
    const auto deadline = Clock::now() + 10s;
    while (reported.find('\n') == std::string::npos && Clock::now() < deadline) {
        pollfd p{ready[0], POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        char chunk[16];
        const ssize_t n = read(ready[0], chunk, sizeof chunk);
        if (n <= 0) break;  // the server gave up on this display
        reported.append(chunk, static_cast<size_t>(n));
    }
    close(ready[0]);
    if (reported.find('\n') == std::string::npos) {
        kill(pid, SIGKILL);
        int status = 0;
        const bool exited = waitpid(pid, &status, 0) == pid;
        if (exited && WIFEXITED(status) && WEXITSTATUS(status) == 127) {
            error_ = "Xvfb could not be started";
        }
        return false;
    }

    server_ = pid;
    name_ = display;
    wait_until([&] { return (connection_ = XOpenDisplay(name_.c_str())) != nullptr; }, 5s);
    if (!ok()) {
        error_ = "Xvfb started on " + name_ + " but refuses connections";
    }
    return ok();
}

VirtualDisplay::~VirtualDisplay() { stop(); }

void VirtualDisplay::stop() {
    if (connection_ != nullptr) {
        XCloseDisplay(connection_);
        connection_ = nullptr;
    }
    if (server_ > 0) {
        kill(server_, SIGTERM);
        int status = 0;
        if (!wait_until([&] { return waitpid(server_, &status, WNOHANG) == server_; }, 5s)) {
            kill(server_, SIGKILL);
            waitpid(server_, &status, 0);
        }
        server_ = -1;
    }
}

}  // namespace e2e
