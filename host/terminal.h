// The terminal's single-keystroke mode, put back on every way out.
#pragma once

#include <termios.h>

// While alive, the terminal on `fd` reads byte by byte without echo: only
// ICANON and ECHO are cleared, so the interrupt and quit keys still raise
// their signals. The saved settings are put back by restore(), by the
// destructor, and on SIGINT, SIGQUIT, SIGTERM and SIGHUP, after which the
// process still ends by that signal. Signals that were ignored at start stay
// ignored. When `fd` is not a terminal nothing is changed.
//
// One instance at a time: the signal handlers share its saved settings.
class TerminalMode {
public:
    explicit TerminalMode(int fd = 0);
    ~TerminalMode();
    TerminalMode(const TerminalMode&) = delete;
    TerminalMode& operator=(const TerminalMode&) = delete;

    // Puts the saved settings and the previous signal actions back; later
    // calls do nothing.
    void restore();

    bool is_terminal() const { return changed_; }

private:
    bool changed_ = false;
};
