// Starting without a terminal or without a display.
#include <sys/wait.h>

#include <string>
#include <thread>

#include "tests/e2e/program_fixture.h"

namespace e2e {
namespace {

using StartupTest = ProgramTest;

// Runs two copies of the program side by side, each on its own X display: one with its input
// already at end, one at a terminal where nobody types. Both are measured over the same stretch,
// so a slow machine weighs on both alike.
TEST_F(StartupTest, EndOfInputKeepsThePaceAndTheRefreshes) {
    // A twin at a quiet terminal is the yardstick: at end of input the loop
    // must cost no more than while waiting for keys.
    VirtualDisplay twin_display;
    ASSERT_TRUE(twin_display.ok()) << twin_display.error();
    LaunchOptions at_terminal;
    at_terminal.display = twin_display.name();
    RunningProgram twin(QUORREL_PROGRAM_PATH, at_terminal);
    LaunchOptions at_end;
    at_end.stdin_at_end = true;
    auto program = launch(at_end);
    const XWindow window = wait_for_window();
    ASSERT_NE(window, 0u);
    ASSERT_NE(find_window(twin_display.connection(), "Quorrel", 10s), 0u);

    std::this_thread::sleep_for(500ms);  // past start-up's own costs
    const double cpu0 = program->cpu_seconds();
    const double twin0 = twin.cpu_seconds();
    const auto t0 = Clock::now();
    std::this_thread::sleep_for(2s);
    // The sleep may overrun its two seconds, so the shares are divided by the time that really
    // passed.
    const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
    const double share = (program->cpu_seconds() - cpu0) / wall;
    const double twin_share = (twin.cpu_seconds() - twin0) / wall;
    // This fixed bound still bites if both copies spin: a twin at 1.0 would raise the relative
    // limit below to 1.55.
    EXPECT_LT(share, 0.5) << "of one core";
    // A twin at 0.02 of a core allows 1.5 * 0.02 + 0.05 = 0.08. The added 0.05 keeps the limit
    // from shrinking to nearly zero when the twin is almost idle.
    EXPECT_LT(share, 1.5 * twin_share + 0.05) << "at a terminal it uses " << twin_share;

    // Still refreshing: refresh 8 shows the inverted frame.
    EXPECT_TRUE(WindowShows(display.connection(), window, expected_window("", true), 12s));
}

struct MissingDisplay {
    const char* name;
    std::string display;  // empty: DISPLAY unset
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type.
void PrintTo(const MissingDisplay& m, std::ostream* os) { *os << m.name; }

class NoDisplayTest : public ::testing::TestWithParam<MissingDisplay> {};

TEST_P(NoDisplayTest, SaysSoOnStandardErrorAndExitsWithOne) {
    LaunchOptions options;
    options.display = GetParam().display;
    RunningProgram program(QUORREL_PROGRAM_PATH, options);
    ASSERT_TRUE(program.ok());
    const auto status = program.wait_for_exit(10s);
    ASSERT_TRUE(status.has_value());
    ASSERT_TRUE(WIFEXITED(*status)) << "status " << *status;
    EXPECT_EQ(WEXITSTATUS(*status), 1);

    const std::string errors = program.error_output();
    EXPECT_NE(errors.find("could not open the display"), std::string::npos) << errors;
    // Must come before the one-line check: on an empty string find() gives npos and size() - 1
    // wraps to the same value, so that check would pass.
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.find('\n'), errors.size() - 1) << "one line: " << errors;
    // The result is ignored on purpose: this only gives late output up to 50 ms to arrive before
    // it is checked to be empty.
    program.wait_for_output("\n", 50ms);
    EXPECT_EQ(program.output(), "");
    EXPECT_TRUE(SameSettings(program.initial_settings(), program.terminal_settings()));
}

INSTANTIATE_TEST_SUITE_P(Displays, NoDisplayTest,
                         ::testing::Values(MissingDisplay{"Unset", ""}, MissingDisplay{"NoServer", ":6999"}),
                         [](const ::testing::TestParamInfo<MissingDisplay>& param_info) {
                             return std::string(param_info.param.name);
                         });

}  // namespace
}  // namespace e2e
