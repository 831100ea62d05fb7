// Terminal mode and the signal handlers that put it back.
#include "host/terminal.h"

#include <csignal>
#include <cstddef>

namespace {

constexpr int kRestoringSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};
constexpr std::size_t kSignalCount = sizeof kRestoringSignals / sizeof kRestoringSignals[0];

// Read by the handlers, so plain data written before they are installed.
int saved_fd = 0;
termios saved_settings{};
volatile std::sig_atomic_t settings_saved = 0;
struct sigaction previous_actions[kSignalCount];
bool handler_installed[kSignalCount];

extern "C" void restore_and_reraise(int signal_number) {
    // Only async-signal-safe calls here: tcsetattr, sigaction, raise.
    if (settings_saved) {
        tcsetattr(saved_fd, TCSANOW, &saved_settings);
    }
    struct sigaction default_action {};
    default_action.sa_handler = SIG_DFL;
    sigemptyset(&default_action.sa_mask);
    sigaction(signal_number, &default_action, nullptr);
    // Delivered once the handler returns, so the exit status names the signal.
    raise(signal_number);
}

void install_handlers() {
    struct sigaction action {};
    action.sa_handler = restore_and_reraise;
    sigemptyset(&action.sa_mask);
    for (int s : kRestoringSignals) {
        sigaddset(&action.sa_mask, s);
    }
    for (std::size_t i = 0; i < kSignalCount; ++i) {
        handler_installed[i] = false;
        if (sigaction(kRestoringSignals[i], nullptr, &previous_actions[i]) != 0) {
            continue;
        }
        // A launcher that ignores a signal (nohup, a background job) keeps it ignored.
        if (previous_actions[i].sa_handler == SIG_IGN) {
            continue;
        }
        handler_installed[i] = sigaction(kRestoringSignals[i], &action, nullptr) == 0;
    }
}

void remove_handlers() {
    for (std::size_t i = 0; i < kSignalCount; ++i) {
        if (handler_installed[i]) {
            sigaction(kRestoringSignals[i], &previous_actions[i], nullptr);
            handler_installed[i] = false;
        }
    }
}

}  // namespace

TerminalMode::TerminalMode(int fd) {
    termios settings{};
    if (tcgetattr(fd, &settings) != 0) {
        return;  // not a terminal: nothing to change or put back
    }
    saved_fd = fd;
    saved_settings = settings;
    settings_saved = 1;
    install_handlers();

    settings.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    tcsetattr(fd, TCSANOW, &settings);
    changed_ = true;
}

TerminalMode::~TerminalMode() { restore(); }

void TerminalMode::restore() {
    if (!changed_) {
        return;
    }
    changed_ = false;
    tcsetattr(saved_fd, TCSANOW, &saved_settings);
    // A signal from here on finds the settings already back, which is harmless.
    remove_handlers();
    settings_saved = 0;
}
