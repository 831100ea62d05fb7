// Terminal mode and the handlers that put it back.
#include "host/detail/terminal.h"

#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <mutex>

namespace quorrel {

namespace {

constexpr int kRestoringSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGABRT};
constexpr std::size_t kSignalCount = sizeof kRestoringSignals / sizeof kRestoringSignals[0];

// One saved state for the process. Read by the handlers, so plain data
// written before they are installed.
std::mutex state_lock;
int holders = 0;
int saved_fd = 0;
termios saved_settings{};
volatile std::sig_atomic_t settings_saved = 0;
struct sigaction previous_actions[kSignalCount];
bool handler_installed[kSignalCount];
bool atexit_registered = false;

void put_back_settings() {
    if (settings_saved) tcsetattr(saved_fd, TCSANOW, &saved_settings);
}

extern "C" void restore_and_reraise(int signal_number) {
    // Only async-signal-safe calls here: tcsetattr, sigaction, raise.
    put_back_settings();
    struct sigaction default_action {};
    default_action.sa_handler = SIG_DFL;
    sigemptyset(&default_action.sa_mask);
    sigaction(signal_number, &default_action, nullptr);
    // Delivered once the handler returns, so the exit status names the signal.
    raise(signal_number);
}

// exit() from any code, a library's included, after the mode was taken.
extern "C" void restore_at_exit() { put_back_settings(); }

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
    const std::lock_guard<std::mutex> hold(state_lock);
    if (holders > 0) {
        // Already held: join only when it is the same descriptor, whose
        // settings are already the keystroke mode.
        if (fd != saved_fd) return;
        ++holders;
        changed_ = true;
        return;
    }
    saved_fd = fd;
    saved_settings = settings;
    settings_saved = 1;
    install_handlers();
    if (!atexit_registered) atexit_registered = std::atexit(restore_at_exit) == 0;

    settings.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    tcsetattr(fd, TCSANOW, &settings);
    holders = 1;
    changed_ = true;
}

TerminalMode::~TerminalMode() { restore(); }

void TerminalMode::restore() {
    if (!changed_) {
        return;
    }
    changed_ = false;
    const std::lock_guard<std::mutex> hold(state_lock);
    if (--holders > 0) return;
    tcsetattr(saved_fd, TCSANOW, &saved_settings);
    // A signal from here on finds the settings already back, which is harmless.
    remove_handlers();
    settings_saved = 0;
}

void restore_terminal_now() { put_back_settings(); }

}  // namespace quorrel
