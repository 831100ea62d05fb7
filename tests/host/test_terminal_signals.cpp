// Every road out of the keystroke mode puts the terminal back: each signal
// that ends a process, and a stop by Ctrl-Z (and the mode again on going on).
#include <gtest/gtest.h>

#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <string>
#include <thread>

#include "host/detail/terminal.h"

namespace quorrel {
namespace {

bool same(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
           std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

struct Pty {
    int master = -1;
    int slave = -1;
    Pty() { EXPECT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0); }
    ~Pty() {
        close(master);
        close(slave);
    }
    termios settings() const {
        termios t{};
        tcgetattr(slave, &t);
        return t;
    }
};

termios program_mode(termios t) {
    t.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    return t;
}

struct Ending {
    const char* name;
    int signal;
};

void PrintTo(const Ending& e, std::ostream* os) { *os << e.name; }

class TerminalSignal : public ::testing::TestWithParam<Ending> {};

TEST_P(TerminalSignal, PutsTheTerminalBackAndStillEndsTheProcessBySignal) {
    Pty pty;
    const termios before = pty.settings();
    const pid_t child = fork();
    if (child == 0) {
        rlimit no_core{0, 0};
        setrlimit(RLIMIT_CORE, &no_core);
        // Sent, as by kill(1) or a closed pipe: the handler runs, as for a real fault.
        signal(GetParam().signal, SIG_DFL);
        TerminalMode mode(pty.slave);
        if (!same(pty.settings(), program_mode(before))) _exit(6);
        raise(GetParam().signal);
        _exit(7);  // the signal was survived
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
    EXPECT_EQ(WTERMSIG(status), GetParam().signal);
    EXPECT_TRUE(same(pty.settings(), before));
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminalSignal,
                         ::testing::Values(Ending{"Pipe", SIGPIPE}, Ending{"User1", SIGUSR1}, Ending{"User2", SIGUSR2},
                                           Ending{"Alarm", SIGALRM}, Ending{"CpuTime", SIGXCPU},
                                           Ending{"FileSize", SIGXFSZ}, Ending{"VirtualAlarm", SIGVTALRM},
                                           Ending{"Profiling", SIGPROF}, Ending{"Trap", SIGTRAP},
                                           Ending{"BadCall", SIGSYS}, Ending{"SentSegv", SIGSEGV},
                                           Ending{"SentBus", SIGBUS}),
                         [](const auto& p) { return std::string(p.param.name); });

// Polls until the terminal's settings are `wanted`, for up to two seconds.
bool settles_at(int fd, const termios& wanted) {
    for (int i = 0; i < 400; ++i) {
        termios now{};
        tcgetattr(fd, &now);
        if (same(now, wanted)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

// A shell of our own in a new session on the terminal runs the program as a
// job in its own process group (a job the kernel will stop), stops it by
// Ctrl-Z's signal and by SIGSTOP, brings it back, and ends it. The letters
// report each step: upper case when the terminal was as it should be.
std::string job_control_steps(const Pty& pty) {
    int report[2];
    if (pipe(report) != 0) return "no pipe";
    const pid_t shell = fork();
    if (shell == 0) {
        close(report[0]);
        std::string steps;
        const auto step = [&](char letter, bool ok) { steps.push_back(ok ? letter : static_cast<char>(letter + 32)); };
        setsid();
        ioctl(pty.slave, TIOCSCTTY, 0);
        signal(SIGTTOU, SIG_IGN);  // a shell hands the terminal around from the background
        const termios before = pty.settings();
        int ready[2];
        if (pipe(ready) != 0) _exit(1);
        const pid_t job = fork();
        if (job == 0) {
            setpgid(0, 0);
            while (tcgetpgrp(pty.slave) != getpgrp()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            TerminalMode mode(pty.slave);
            (void)!write(ready[1], "r", 1);
            for (;;) pause();
        }
        setpgid(job, job);
        tcsetpgrp(pty.slave, job);
        char c = 0;
        (void)!read(ready[0], &c, 1);
        step('A', same(pty.settings(), program_mode(before)));
        int status = 0;
        kill(job, SIGTSTP);
        waitpid(job, &status, WUNTRACED);
        step('B', WIFSTOPPED(status) && same(pty.settings(), before));  // stopped, the terminal the shell's
        tcsetpgrp(pty.slave, getpgrp());
        tcsetpgrp(pty.slave, job);  // fg
        kill(job, SIGCONT);
        step('C', settles_at(pty.slave, program_mode(before)));
        kill(job, SIGSTOP);  // cannot be caught: the shell puts its own mode back
        waitpid(job, &status, WUNTRACED);
        tcsetattr(pty.slave, TCSANOW, &before);
        kill(job, SIGCONT);
        step('D', WIFSTOPPED(status) && settles_at(pty.slave, program_mode(before)));
        kill(job, SIGTERM);
        waitpid(job, &status, 0);
        step('E', WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM && same(pty.settings(), before));
        (void)!write(report[1], steps.data(), steps.size());
        _exit(0);
    }
    close(report[1]);
    std::string steps;
    char buffer[16];
    for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;) steps.append(buffer, static_cast<size_t>(n));
    close(report[0]);
    int status = 0;
    waitpid(shell, &status, 0);
    return steps;
}

TEST(TerminalMode, CtrlZPutsTheTerminalBackAndGoingOnTakesTheModeAgain) {
    Pty pty;
    // A: mode taken; B: stopped by SIGTSTP, terminal back; C: fg, mode again;
    // D: the same after SIGSTOP; E: ended, terminal back.
    EXPECT_EQ(job_control_steps(pty), "ABCDE");
}

}  // namespace
}  // namespace quorrel
