// The terminal's single-keystroke mode and its return on exit and on signals.
#include <gtest/gtest.h>

#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "host/terminal.h"

namespace {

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
        EXPECT_EQ(tcgetattr(slave, &t), 0);
        return t;
    }
};

::testing::AssertionResult SameSettings(const termios& a, const termios& b) {
    if (a.c_iflag != b.c_iflag || a.c_oflag != b.c_oflag || a.c_cflag != b.c_cflag || a.c_lflag != b.c_lflag ||
        std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) != 0) {
        return ::testing::AssertionFailure() << "lflag " << std::hex << a.c_lflag << " vs " << b.c_lflag;
    }
    return ::testing::AssertionSuccess();
}

TEST(TerminalMode, ClearsOnlyCanonicalModeAndEcho) {
    Pty pty;
    const termios before = pty.settings();
    ASSERT_TRUE(before.c_lflag & ICANON);
    ASSERT_TRUE(before.c_lflag & ECHO);
    ASSERT_TRUE(before.c_lflag & ISIG);
    {
        TerminalMode mode(pty.slave);
        EXPECT_TRUE(mode.is_terminal());
        termios expected = before;
        expected.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
        EXPECT_TRUE(SameSettings(pty.settings(), expected));
    }
    EXPECT_TRUE(SameSettings(pty.settings(), before));
}

TEST(TerminalMode, RestoreIsOnceOnlyAndPutsBackTheSignalActions) {
    Pty pty;
    const termios before = pty.settings();
    struct sigaction own {};
    own.sa_handler = [](int) {};
    sigemptyset(&own.sa_mask);
    struct sigaction saved {};
    ASSERT_EQ(sigaction(SIGTERM, &own, &saved), 0);
    {
        TerminalMode mode(pty.slave);
        struct sigaction during {};
        sigaction(SIGTERM, nullptr, &during);
        EXPECT_NE(during.sa_handler, own.sa_handler);
        mode.restore();
        EXPECT_TRUE(SameSettings(pty.settings(), before));

        // Settings changed by someone after restore() are not overwritten later.
        termios other = before;
        other.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(pty.slave, TCSANOW, &other);
        mode.restore();
        EXPECT_TRUE(SameSettings(pty.settings(), other));
    }
    EXPECT_FALSE(pty.settings().c_lflag & ECHO);
    struct sigaction after {};
    sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(after.sa_handler, own.sa_handler);
    sigaction(SIGTERM, &saved, nullptr);
}

TEST(TerminalMode, LeavesANonTerminalAlone) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    TerminalMode mode(fds[0]);
    EXPECT_FALSE(mode.is_terminal());
    mode.restore();
    close(fds[0]);
    close(fds[1]);
}

// In a child: take the mode, then receive `sig`. Returns the child's wait status.
int status_of_child_receiving(const Pty& pty, int sig, bool ignore_first) {
    const pid_t child = fork();
    if (child == 0) {
        rlimit no_core{0, 0};
        setrlimit(RLIMIT_CORE, &no_core);
        if (ignore_first) signal(sig, SIG_IGN);
        TerminalMode mode(pty.slave);
        raise(sig);
        _exit(mode.is_terminal() ? 7 : 8);  // reached only when the signal is ignored
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

TEST(TerminalMode, SignalsRestoreTheTerminalAndStillEndTheProcess) {
    for (int sig : {SIGINT, SIGQUIT, SIGTERM, SIGHUP}) {
        Pty pty;
        const termios before = pty.settings();
        const int status = status_of_child_receiving(pty, sig, false);
        ASSERT_TRUE(WIFSIGNALED(status)) << strsignal(sig) << ": status " << status;
        EXPECT_EQ(WTERMSIG(status), sig) << strsignal(sig);
        EXPECT_TRUE(SameSettings(pty.settings(), before)) << strsignal(sig);
    }
}

TEST(TerminalMode, AnIgnoredSignalStaysIgnored) {
    Pty pty;
    const int status = status_of_child_receiving(pty, SIGHUP, true);
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 7);
}

}  // namespace
