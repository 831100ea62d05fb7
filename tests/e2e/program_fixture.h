// What every end-to-end test shares: its own X server, the program's path,
// and the frame the window should show.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "tests/support/xsession/running_program.h"
#include "tests/support/xsession/virtual_display.h"
#include "tests/support/xsession/window_probe.h"

namespace e2e {

inline constexpr int kWindowWidth = 400;
inline constexpr int kWindowHeight = 300;

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(display.ok()) << display.error(); }

    // The program on this test's display, its terminal as standard input
    // unless `options` says otherwise.
    std::unique_ptr<RunningProgram> launch(LaunchOptions options = {});
    // The program's window, once mapped; 0 (and a test failure) if it never appears.
    XWindow wait_for_window(Millis timeout = 10s);

    VirtualDisplay display;
};

// What the window shows after a refresh with this command line: the demo
// frame composed on a zeroed raster, inverted in an inverted period, 1 as
// white and 0 as black. RGBA, 400 x 300.
std::vector<uint8_t> expected_window(const char* command_line, bool inverted);

// Polls the window until its top-left width x height pixels show `expected`;
// on failure says how far off the last capture was.
::testing::AssertionResult WindowShows(XDisplay* display, XWindow window, const std::vector<uint8_t>& expected,
                                       Millis timeout, int width = kWindowWidth, int height = kWindowHeight);

// Two terminal settings are the same in every mode and control character.
::testing::AssertionResult SameSettings(const termios& expected, const termios& actual);

}  // namespace e2e
