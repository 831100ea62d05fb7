// The terminal's single-keystroke mode and its return on exit and on signals.
#include <gtest/gtest.h>

#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "host/detail/terminal.h"

namespace quorrel {

namespace {

// Checks on pseudo-terminals that TerminalMode turns on single-keystroke input and that the
// earlier settings come back however it ends. Pty supplies the terminal and keeps its slave side
// open in the parent, so the settings can still be read after a child has died. Endings that
// finish a process run in a forked child, whose wait status tells how it ended. A test saves the
// settings first, lets the mode end, and compares the two states field by field.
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
    // The flag words and control characters are compared one by one, since a comparison of the
    // whole struct could also read padding. Line speeds are not looked at.
    if (a.c_iflag != b.c_iflag || a.c_oflag != b.c_oflag || a.c_cflag != b.c_cflag || a.c_lflag != b.c_lflag ||
        std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) != 0) {
        // Shows just the local flags; two equal numbers mean that the difference lies in another
        // field.
        return ::testing::AssertionFailure() << "lflag " << std::hex << a.c_lflag << " vs " << b.c_lflag;
    }
    return ::testing::AssertionSuccess();
}

TEST(TerminalMode, ClearsOnlyCanonicalModeAndEcho) {
    Pty pty;
    const termios before = pty.settings();
    // The flags must be set at the start, or clearing two of them and keeping ISIG would prove
    // nothing.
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
    // A handler of the test's own gives an address to recognise later: it must be replaced while
    // the mode is held and be back afterwards.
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
        // Echo is switched off after the first restore. A second restore, or the destructor, that
        // wrote the saved settings again would turn it back on.
        other.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(pty.slave, TCSANOW, &other);
        mode.restore();
        EXPECT_TRUE(SameSettings(pty.settings(), other));
    }
    // Read after the destructor has run, so this covers the destructor as well as the second
    // restore().
    EXPECT_FALSE(pty.settings().c_lflag & ECHO);
    struct sigaction after {};
    sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(after.sa_handler, own.sa_handler);
    // Signal actions belong to the whole process, so the one found at the start is put back for
    // the tests that follow.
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
    // The signal is meant to end the process that receives it, so a child takes it in place of the
    // test program.
    const pid_t child = fork();
    if (child == 0) {
        // SIGQUIT and SIGABRT normally dump core; a limit of zero keeps such files from being
        // written.
        rlimit no_core{0, 0};
        setrlimit(RLIMIT_CORE, &no_core);
        // Set before the mode is taken, so the mode finds the signal already ignored and has to
        // leave it so.
        if (ignore_first) signal(sig, SIG_IGN);
        TerminalMode mode(pty.slave);
        raise(sig);
        // _exit skips the exit handlers and stream buffers copied from the parent. The status is 7
        // if the mode was held and 8 if it was not.
        _exit(mode.is_terminal() ? 7 : 8);  // reached only when the signal is ignored
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

TEST(TerminalMode, SignalsRestoreTheTerminalAndStillEndTheProcess) {
    for (int sig : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGABRT}) {
        Pty pty;
        const termios before = pty.settings();
        const int status = status_of_child_receiving(pty, sig, false);
        // The child must die by the signal itself. A handler that restored the terminal and then
        // exited normally would hide the cause from the parent.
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

namespace {

TEST(TerminalMode, OverlappingInstancesShareOneSavedState) {
    Pty pty;
    const termios before = pty.settings();
    termios keystroke = before;
    keystroke.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    // Held by pointer so that the test can choose the order of release, which scopes alone would
    // fix as last in, first out.
    auto outer = std::make_unique<TerminalMode>(pty.slave);
    {
        TerminalMode inner(pty.slave);
        EXPECT_TRUE(inner.is_terminal());
        EXPECT_TRUE(SameSettings(pty.settings(), keystroke));
    }
    EXPECT_TRUE(SameSettings(pty.settings(), keystroke)) << "the outer one still holds the mode";
    // Released in the other order: the last one out restores what the first saved.
    auto second = std::make_unique<TerminalMode>(pty.slave);
    // The instance that saved the settings goes first, yet the terminal must stay in keystroke
    // mode until the second one is released.
    outer.reset();
    EXPECT_TRUE(SameSettings(pty.settings(), keystroke));
    second.reset();
    EXPECT_TRUE(SameSettings(pty.settings(), before));
}

TEST(TerminalMode, AnotherTerminalWhileOneIsHeldIsLeftAlone) {
    Pty first, second;
    const termios untouched = second.settings();
    // Declared after both terminals, so the mode is released while its descriptor is still open.
    TerminalMode held(first.slave);
    TerminalMode other(second.slave);
    EXPECT_FALSE(other.is_terminal());
    EXPECT_TRUE(SameSettings(second.settings(), untouched));
}

// In a child: take the mode (twice, nested, when asked), then leave by
// `road`. Returns the child's wait status.
int status_of_child_leaving(const Pty& pty, void (*road)(), bool nested) {
    const pid_t child = fork();
    if (child == 0) {
        rlimit no_core{0, 0};
        setrlimit(RLIMIT_CORE, &no_core);
        // Never destroyed (but reachable, for the leak checker): only the
        // exit road itself may put the terminal back.
        static std::vector<TerminalMode*> held;
        held.push_back(new TerminalMode(pty.slave));
        if (nested) held.push_back(new TerminalMode(pty.slave));
        road();
        // Reached only if the road returns. No road expects status 9, so that shows up as a
        // failure.
        _exit(9);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

struct ExitRoad {
    const char* name;
    void (*road)();
    int exit_status;  // -1: ends by SIGABRT
};

void PrintTo(const ExitRoad& r, std::ostream* os) { *os << r.name; }

class TerminalExitRoad : public ::testing::TestWithParam<std::tuple<ExitRoad, bool>> {};

TEST_P(TerminalExitRoad, LeavesTheTerminalAsItWas) {
    const auto& [road, nested] = GetParam();
    Pty pty;
    const termios before = pty.settings();
    const int status = status_of_child_leaving(pty, road.road, nested);
    if (road.exit_status < 0) {
        ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
        EXPECT_EQ(WTERMSIG(status), SIGABRT);
    } else {
        ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
        EXPECT_EQ(WEXITSTATUS(status), road.exit_status);
    }
    EXPECT_TRUE(SameSettings(pty.settings(), before));
}

// Three roads, each with and without nesting, make six cases, named for instance Abort and
// AbortNested. std::exit runs exit handlers but no destructors of objects that are still held.
// _exit runs neither, so that road has to call restore_terminal_now() first.
INSTANTIATE_TEST_SUITE_P(Roads, TerminalExitRoad,
                         ::testing::Combine(::testing::Values(ExitRoad{"ExitFromLibraryCode", [] { std::exit(3); }, 3},
                                                              ExitRoad{"Abort", [] { std::abort(); }, -1},
                                                              ExitRoad{"RestoreNowThenUnderscoreExit",
                                                                       [] {
                                                                           restore_terminal_now();
                                                                           _exit(4);
                                                                       },
                                                                       4}),
                                            ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<ExitRoad, bool>>& param_info) {
                             return std::string(std::get<0>(param_info.param).name) +
                                    (std::get<1>(param_info.param) ? "Nested" : "");
                         });

}  // namespace

}  // namespace quorrel
