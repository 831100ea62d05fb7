// The terminal's single-keystroke mode, put back on every way out.
#pragma once

#include <termios.h>

namespace quorrel {

// While alive, the terminal on `fd` reads byte by byte without echo: only
// ICANON and ECHO are cleared, so the interrupt and quit keys still raise
// their signals (and flow control, Ctrl-S and Ctrl-Q, stays the terminal's). The saved settings are put back by
// restore(), by the destructor, at exit() from any code (an atexit handler),
// and on every catchable signal whose default ends the process (SIGINT,
// SIGQUIT, SIGTERM, SIGHUP, SIGABRT, SIGPIPE, SIGUSR1, SIGUSR2, SIGALRM,
// SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGTRAP, SIGSYS, the faults ...),
// after which the process still ends by that signal. Signals that were
// ignored at start stay ignored. SIGTSTP (Ctrl-Z) puts the settings back
// before the process stops, and SIGCONT applies the mode again when the
// process is the terminal's foreground. When `fd` is not a terminal nothing
// is changed.
//
// Instances may overlap (two emulators, or one inside a program that holds
// its own): they share one saved state. The first on a terminal saves its
// settings and installs the handlers; the last one restored puts the
// settings and the signal actions back, so the handlers always restore the
// outermost saved settings. An instance on another terminal while one is
// held changes nothing (is_terminal() is false).
class TerminalMode {
public:
    explicit TerminalMode(int fd = 0);
    ~TerminalMode();
    TerminalMode(const TerminalMode&) = delete;
    TerminalMode& operator=(const TerminalMode&) = delete;

    // Releases this instance; the last one puts the saved settings and the
    // previous signal actions back. Later calls do nothing.
    void restore();

    bool is_terminal() const { return changed_; }

private:
    bool changed_ = false;
};

// Puts the outermost saved settings back, if any instance holds them, and
// nothing else: async-signal-safe, for fatal roads such as the window
// system's lost connection, where the process ends right after.
void restore_terminal_now();

}  // namespace quorrel
