// The window as a user sees it: its title and size, the refreshed frame in
// normal and inverted periods, and closing it.
#include <sys/wait.h>

#include "tests/e2e/program_fixture.h"

namespace e2e {
namespace {

using WindowTest = ProgramTest;

TEST_F(WindowTest, IsTitledQuorrelWith400By300ClientArea) {
    auto program = launch();
    const XWindow window = wait_for_window();
    ASSERT_NE(window, 0u);
    int width = 0;
    int height = 0;
    ASSERT_TRUE(window_size(display.connection(), window, width, height));
    EXPECT_EQ(width, 400);
    EXPECT_EQ(height, 300);
}

TEST_F(WindowTest, ShowsTheTypedLineThenInvertsAfterEightRefreshes) {
    auto program = launch();
    ASSERT_TRUE(program->wait_for_keystroke_mode(5s));
    program->type("Hi");
    const XWindow window = wait_for_window();
    ASSERT_NE(window, 0u);

    // Refreshes 1 to 7 are normal: the frame as composed, 1 white on black.
    EXPECT_TRUE(WindowShows(display.connection(), window, expected_window("Hi", false), 8s));

    // Refresh 8 is the first inverted one, at least 8 x 500 ms after the
    // program's clock started, which was after the program was launched.
    ASSERT_TRUE(WindowShows(display.connection(), window, expected_window("Hi", true), 12s));
    EXPECT_GE(Clock::now() - program->started(), 4000ms);
}

TEST_F(WindowTest, CloseRequestEndsWithStatusZeroAndRestoresTheTerminal) {
    auto program = launch();
    ASSERT_TRUE(program->wait_for_keystroke_mode(5s));
    // Only canonical mode and echo are off; the interrupt key and the rest stay.
    termios keystroke = program->initial_settings();
    keystroke.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    EXPECT_TRUE(SameSettings(keystroke, program->terminal_settings()));

    const XWindow window = wait_for_window();
    ASSERT_NE(window, 0u);
    request_close(display.connection(), window);
    const auto status = program->wait_for_exit(10s);
    ASSERT_TRUE(status.has_value()) << "still running after the close request";
    ASSERT_TRUE(WIFEXITED(*status)) << "status " << *status;
    EXPECT_EQ(WEXITSTATUS(*status), 0);
    EXPECT_TRUE(SameSettings(program->initial_settings(), program->terminal_settings()));
    EXPECT_EQ(program->output(), "");
}

}  // namespace
}  // namespace e2e
