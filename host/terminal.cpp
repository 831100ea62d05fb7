// Terminal mode and the handlers that put it back.
#include "host/detail/terminal.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <mutex>

namespace quorrel {

namespace {

// Every signal whose default action ends the process and that can be caught.
// (Faults such as SIGSEGV come back after the handler under their previous
// action, a sanitizer's included.)
constexpr int kRestoringSignals[] = {SIGINT,
                                     SIGQUIT,
                                     SIGTERM,
                                     SIGHUP,
                                     SIGABRT,
                                     SIGPIPE,
                                     SIGUSR1,
                                     SIGUSR2,
                                     SIGALRM,
                                     SIGXCPU,
                                     SIGXFSZ,
                                     SIGVTALRM,
                                     SIGPROF,
                                     SIGTRAP,
                                     SIGSYS,
                                     SIGBUS,
                                     SIGFPE,
                                     SIGILL,
                                     SIGSEGV
#ifdef SIGPOLL
                                     ,
                                     SIGPOLL
#endif
#ifdef SIGSTKFLT
                                     ,
                                     SIGSTKFLT
#endif
#ifdef SIGPWR
                                     ,
                                     SIGPWR
#endif
};
// Stopping and going on: the terminal is put back while the program is
// stopped and its mode applied again when it continues.
constexpr int kJobSignals[] = {SIGTSTP, SIGCONT};
constexpr std::size_t kJobSignalCount = sizeof kJobSignals / sizeof kJobSignals[0];
constexpr std::size_t kSignalCount = sizeof kRestoringSignals / sizeof kRestoringSignals[0];

// One saved state for the process. Read by the handlers, so plain data
// written before they are installed.
std::mutex state_lock;
int holders = 0;
int saved_fd = 0;
termios saved_settings{};
termios program_settings{};  // the keystroke mode, applied again after a stop
volatile std::sig_atomic_t settings_saved = 0;
struct sigaction previous_actions[kSignalCount];
bool handler_installed[kSignalCount];
struct sigaction previous_job_actions[kJobSignalCount];
bool job_handler_installed[kJobSignalCount];
bool atexit_registered = false;

void put_back_settings() {
    if (settings_saved) tcsetattr(saved_fd, TCSANOW, &saved_settings);
}

bool is_fault(int signal_number) {
    return signal_number == SIGSEGV || signal_number == SIGBUS || signal_number == SIGFPE || signal_number == SIGILL;
}

extern "C" void restore_and_reraise(int signal_number, siginfo_t* info, void*) {
    // Only async-signal-safe calls here: tcsetattr, sigaction, raise.
    const int saved_errno = errno;
    put_back_settings();
    struct sigaction default_action {};
    default_action.sa_handler = SIG_DFL;
    sigemptyset(&default_action.sa_mask);
    if (is_fault(signal_number) && info != nullptr && info->si_code > 0) {
        // A real fault: its instruction runs again on return and meets the
        // previous action (a sanitizer's report, or the default's core).
        for (std::size_t i = 0; i < kSignalCount; ++i)
            if (kRestoringSignals[i] == signal_number) default_action = previous_actions[i];
        sigaction(signal_number, &default_action, nullptr);
        errno = saved_errno;
        return;
    }
    sigaction(signal_number, &default_action, nullptr);
    // Delivered once the handler returns, so the exit status names the signal.
    raise(signal_number);
    errno = saved_errno;
}

// Whether this process is the terminal's foreground: only then may it set
// the mode without being stopped for it (SIGTTOU).
bool in_foreground() { return tcgetpgrp(saved_fd) == getpgrp(); }

extern "C" void stop_and_continue(int signal_number) {
    const int saved_errno = errno;
    if (signal_number == SIGTSTP && settings_saved) {
        // Put the terminal back for the shell, then stop as by default.
        put_back_settings();
        struct sigaction default_action {};
        default_action.sa_handler = SIG_DFL;
        sigemptyset(&default_action.sa_mask);
        struct sigaction ours {};
        sigaction(SIGTSTP, &default_action, &ours);
        sigset_t tstp;
        sigemptyset(&tstp);
        sigaddset(&tstp, SIGTSTP);
        raise(SIGTSTP);
        sigprocmask(SIG_UNBLOCK, &tstp, nullptr);  // stops here until SIGCONT
        sigaction(SIGTSTP, &ours, nullptr);
    }
    // Continued (after our stop, or after SIGSTOP): the mode again, when ours to set.
    if (settings_saved && in_foreground()) tcsetattr(saved_fd, TCSANOW, &program_settings);
    errno = saved_errno;
}

// exit() from any code, a library's included, after the mode was taken.
extern "C" void restore_at_exit() { put_back_settings(); }

void install_handlers() {
    struct sigaction action {};
    action.sa_sigaction = restore_and_reraise;
    action.sa_flags = SA_SIGINFO;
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
    struct sigaction job {};
    job.sa_handler = stop_and_continue;
    job.sa_flags = SA_RESTART;
    sigemptyset(&job.sa_mask);
    for (std::size_t i = 0; i < kJobSignalCount; ++i) {
        job_handler_installed[i] = false;
        if (sigaction(kJobSignals[i], nullptr, &previous_job_actions[i]) != 0) continue;
        // An ignored or caught SIGTSTP (an orphaned job, a program's own handler) stays as it was.
        if (previous_job_actions[i].sa_handler != SIG_DFL) continue;
        job_handler_installed[i] = sigaction(kJobSignals[i], &job, nullptr) == 0;
    }
}

void remove_handlers() {
    for (std::size_t i = 0; i < kSignalCount; ++i) {
        if (handler_installed[i]) {
            sigaction(kRestoringSignals[i], &previous_actions[i], nullptr);
            handler_installed[i] = false;
        }
    }
    for (std::size_t i = 0; i < kJobSignalCount; ++i) {
        if (job_handler_installed[i]) {
            sigaction(kJobSignals[i], &previous_job_actions[i], nullptr);
            job_handler_installed[i] = false;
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
    program_settings = settings;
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
