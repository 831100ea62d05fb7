// The roads out that the window system takes: whatever ends the program,
// the terminal is left as it was found.
#include <signal.h>
#include <sys/wait.h>

#include <cstring>
#include <string>

#include "tests/e2e/program_fixture.h"

namespace e2e {
namespace {

using ExitRoadTest = ProgramTest;

TEST_F(ExitRoadTest, KillingTheXServerIsOneLineStatusOneAndARestoredTerminal) {
    auto program = launch();
    ASSERT_TRUE(program->wait_for_keystroke_mode(5s));
    ASSERT_NE(wait_for_window(), 0u);
    const std::string name = display.name();
    display.stop();
    const auto status = program->wait_for_exit(10s);
    ASSERT_TRUE(status.has_value()) << "still running without its display";
    ASSERT_TRUE(WIFEXITED(*status)) << "status " << *status;
    EXPECT_EQ(WEXITSTATUS(*status), 1);
    // The window library may have printed a notice of its own at start.
    const std::string errors = program->error_output();
    const std::string line = "quorrel: lost the connection to the display \"" + name + "\"\n";
    ASSERT_GE(errors.size(), line.size()) << errors;
    EXPECT_EQ(errors.substr(errors.size() - line.size()), line) << "the last line";
    EXPECT_EQ(errors.find("quorrel:"), errors.size() - line.size()) << "the only line of its own: " << errors;
    EXPECT_TRUE(SameSettings(program->initial_settings(), program->terminal_settings()));
}

TEST_F(ExitRoadTest, AWindowSystemThatFailsAfterTheCheckStillRestoresTheTerminal) {
    LaunchOptions options;
    options.environment = {"LD_PRELOAD=" QUORREL_FAIL_SECOND_DISPLAY_PATH,
                           // A sanitizer build wants its runtime first; this library calls nothing of it.
                           "ASAN_OPTIONS=verify_asan_link_order=0"};
    auto program = launch(options);
    const auto status = program->wait_for_exit(10s);
    ASSERT_TRUE(status.has_value());
    // The window library aborts when its own connection fails.
    ASSERT_TRUE(WIFSIGNALED(*status)) << "status " << *status << ": " << program->error_output();
    EXPECT_EQ(WTERMSIG(*status), SIGABRT);
    EXPECT_TRUE(SameSettings(program->initial_settings(), program->terminal_settings()));
}

// Signals from outside (a closed pipe, kill, a CPU or file-size limit): the
// terminal is put back and the status names the signal.
class SignalExitRoadTest : public ProgramTest, public ::testing::WithParamInterface<int> {};

TEST_P(SignalExitRoadTest, RestoresTheTerminalAndEndsBySignal) {
    auto program = launch();
    ASSERT_TRUE(program->wait_for_keystroke_mode(5s));
    ASSERT_NE(wait_for_window(), 0u);
    kill(program->pid(), GetParam());
    const auto status = program->wait_for_exit(10s);
    ASSERT_TRUE(status.has_value());
    ASSERT_TRUE(WIFSIGNALED(*status)) << "status " << *status;
    EXPECT_EQ(WTERMSIG(*status), GetParam());
    EXPECT_TRUE(SameSettings(program->initial_settings(), program->terminal_settings()));
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalExitRoadTest,
                         ::testing::Values(SIGPIPE, SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF),
                         [](const ::testing::TestParamInfo<int>& p) { return std::string(sigabbrev_np(p.param)); });

// Ctrl-Z typed: the program's handler puts the terminal back and, the
// session's job control being the test's (an orphaned group is not stopped),
// goes on with its mode taken again: typing still arrives key by key.
TEST_F(ExitRoadTest, CtrlZAndOnAgainKeepsTheKeystrokeMode) {
    auto program = launch();
    ASSERT_TRUE(program->wait_for_keystroke_mode(5s));
    ASSERT_NE(wait_for_window(), 0u);
    program->type("\x1a");
    ASSERT_TRUE(program->wait_for_keystroke_mode(5s));
    program->type("\x03");  // Ctrl-C
    const auto status = program->wait_for_exit(10s);
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(SameSettings(program->initial_settings(), program->terminal_settings()));
}

}  // namespace
}  // namespace e2e
