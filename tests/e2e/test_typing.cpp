// The command line typed in the terminal, and what reaches standard output.
#include <signal.h>
#include <sys/wait.h>

#include "tests/e2e/program_fixture.h"

namespace e2e {
namespace {

using TypingTest = ProgramTest;

TEST_F(TypingTest, EnterPrintsTheEditedLine) {
    auto program = launch();
    ASSERT_TRUE(program->wait_for_keystroke_mode(5s));
    // The literal is split because a hex escape takes every hex digit after it: "\x7fc" would be
    // read as one escape. The keys are a, b, backspace, c, which leaves "ac".
    program->type(
        "ab\x7f"
        "c\r");  // the backspace key sends 127, Enter sends a carriage return
    // The terminal turns the program's newline into "\r\n"; the pipe test below sees a bare "\n".
    EXPECT_TRUE(program->wait_for_output("Command entered: ac\r\n", 5s)) << program->output();
    program->type("\r");
    EXPECT_TRUE(program->wait_for_output("Command entered: ac\r\nCommand entered: \r\n", 5s)) << program->output();
}

TEST_F(TypingTest, BytesArrivingTogetherArePrintedWithoutAnotherKey) {
    auto program = launch();
    ASSERT_TRUE(program->wait_for_keystroke_mode(5s));
    // The Return comes in the same burst as the letters, so no later key is there to wake the loop
    // if it leaves bytes unread in a buffer.
    program->write_burst("xy\r");
    EXPECT_TRUE(program->wait_for_output("Command entered: xy\r\n", 3s)) << program->output();
}

// C and C++ streams usually buffer fully when standard output is a pipe, so a line shows up here
// in time only if it is flushed when entered.
TEST_F(TypingTest, EachLineReachesAPipeWhenEntered) {
    LaunchOptions options;
    options.stdout_to_pipe = true;
    auto program = launch(options);
    ASSERT_TRUE(program->wait_for_keystroke_mode(5s));
    program->type("one\r");
    EXPECT_TRUE(program->wait_for_output("Command entered: one\n", 5s)) << program->output();
    program->type("two\r");
    EXPECT_TRUE(program->wait_for_output("Command entered: one\nCommand entered: two\n", 5s)) << program->output();
    // A zero wait just polls: the program must still be running, or the lines could have come from
    // the flush at exit.
    EXPECT_FALSE(program->wait_for_exit(0ms).has_value()) << "read before the program ends";
}

TEST_F(TypingTest, InterruptKeyRestoresTheTerminalAndEndsBySigint) {
    auto program = launch();
    ASSERT_TRUE(program->wait_for_keystroke_mode(5s));
    ASSERT_NE(wait_for_window(), 0u);
    // Byte 3 is the terminal's usual interrupt character, which the line discipline turns into
    // SIGINT.
    program->type("\x03");
    const auto status = program->wait_for_exit(10s);
    ASSERT_TRUE(status.has_value()) << "still running after the interrupt key";
    // Death by the signal itself is required; a plain exit with some status would not pass.
    ASSERT_TRUE(WIFSIGNALED(*status)) << "status " << *status;
    EXPECT_EQ(WTERMSIG(*status), SIGINT);
    EXPECT_TRUE(SameSettings(program->initial_settings(), program->terminal_settings()));
}

}  // namespace
}  // namespace e2e
