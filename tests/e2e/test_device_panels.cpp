// Panels other than the program's, in a real window: their size, mounting
// and zoom, and the input a device receives from keys, pointer and wheel.
#include <sys/wait.h>

#include "tests/e2e/device_fixture.h"
#include "tests/e2e/x_input.h"

using namespace quorrel;

namespace e2e {
namespace {

using DevicePanelTest = DeviceTest;

TEST_F(DevicePanelTest, BadgeMountedAt90ShowsTheRasterTurnedAndMapsInputBack) {
    auto program = launch_device({"--width", "296", "--height", "128", "--rotation", "90", "--zoom", "2", "--look",
                                  "epaper", "--title", "Badge", "--invert", "0"});
    const XWindow window = wait_for_titled("Badge");
    ASSERT_NE(window, 0u);
    int width = 0, height = 0;
    ASSERT_TRUE(window_size(display.connection(), window, width, height));
    // Turned by 90 degrees the panel is 128 wide and 296 high, doubled by the zoom.
    EXPECT_EQ(width, 256);
    EXPECT_EQ(height, 592);
    PanelLook look = kEpaperLook;
    look.zoom = 2;
    EXPECT_TRUE(
        WindowShows(display.connection(), window, expected_device_window({296, 128, 90}, 2, look), 5s, 256, 592));
    // Independently of the host's own mapping: the raster's 8 x 4 block at
    // its origin is at the window's top right once turned clockwise.
    const std::vector<uint8_t> shown = capture_window(display.connection(), window, 256, 592);
    ASSERT_EQ(shown.size(), 256u * 592u * 4u);
    // Reads just the red byte of a pixel, with a row stride of 256 window pixels, so it works on a
    // capture of this window's width alone.
    const auto is_ink = [&](int x, int y) {
        return shown[(static_cast<size_t>(y) * 256 + static_cast<size_t>(x)) * 4] == 0x38;
    };
    // At 90 degrees raster (x, y) is shown at (127 - y, x). Raster (1, 2) is therefore shown pixel
    // (125, 1), which zoom 2 spreads over window columns 250 to 251 and rows 2 to 3. The three
    // samples below follow the same rule, the last two lying one pixel or more outside the 8 x 4
    // block.
    EXPECT_TRUE(is_ink(250, 2));   // raster (1, 2)
    EXPECT_TRUE(is_ink(250, 15));  // raster (7, 2)
    EXPECT_FALSE(is_ink(250, 17)) << "raster (8, 2) is past the block";
    EXPECT_FALSE(is_ink(240, 2)) << "raster (1, 7) is below the block";

    // A touch at window (5, 3) is shown pixel (2, 1): raster (1, 125).
    move_pointer_to(display.connection(), window, 5, 3);
    // The button stays down during the next move, which makes that move a drag: the expected list
    // has one pointer_move, between the press and the release, and none for the approach. Going
    // back, shown (sx, sy) is raster (sy, 127 - sx), so (2, 1) gives (1, 125).
    pointer_button(display.connection(), 1, true);
    move_pointer_to(display.connection(), window, 5, 41);  // shown (2, 20): raster (20, 125)
    pointer_button(display.connection(), 1, false);
    // X reports a wheel as buttons 4 and 5, one click per notch: 4 must arrive as wheel 1 and 5 as
    // wheel -1, both at the raster position where the drag ended.
    click(display.connection(), 4);
    click(display.connection(), 5);
    press_key(display.connection(), "1");
    press_key(display.connection(), "3");
    press_key(display.connection(), "Return");
    press_key(display.connection(), "F1");
    // Pressed with Shift, this one key makes four events: Shift's own press and release enclose
    // those of the letter, and just the letter's lines carry the modifier.
    press_key(display.connection(), "a", true);
    const std::string expected =
        "event pointer_down 1 125\n"
        "event pointer_move 20 125\n"
        "event pointer_up 20 125\n"
        "event wheel 1 at 20 125\n"
        "event wheel -1 at 20 125\n"
        "event key_down digit1\n"
        "event key_up digit1\n"
        "event key_down digit3\n"
        "event key_up digit3\n"
        "event key_down enter\n"
        "event key_up enter\n"
        "event key_down f1\n"
        "event key_up f1\n"
        "event key_down shift\n"
        "event key_down a shift\n"
        "event key_up a shift\n"
        "event key_up shift\n";
    // The sequence is awaited as one string, so the order of events is checked along with their
    // content.
    EXPECT_TRUE(program->wait_for_output(expected, 5s)) << program->output();
}

TEST_F(DevicePanelTest, ZoomZeroFitsASmallPanelToTheScreen) {
    auto program =
        launch_device({"--width", "128", "--height", "64", "--zoom", "0", "--look", "oled", "--title", "Menu"});
    const XWindow window = wait_for_titled("Menu");
    ASSERT_NE(window, 0u);
    // Across, 1600 / 128 allows 12 whole steps and down, 1200 / 64 allows 18, so it is the upper
    // limit of 8 that decides here, not the screen.
    EXPECT_TRUE(program->wait_for_output("open zoom 8\n", 5s)) << program->output();
    int width = 0, height = 0;
    ASSERT_TRUE(window_size(display.connection(), window, width, height));
    EXPECT_EQ(width, 1024) << "the largest whole zoom up to 8 on a 1600 x 1200 screen";
    EXPECT_EQ(height, 512);
    PanelLook look = kOledLook;
    look.zoom = 8;
    EXPECT_TRUE(
        WindowShows(display.connection(), window, expected_device_window({128, 64, 0}, 8, look), 5s, 1024, 512));

    // Turning the wheel over the window, as a rotary encoder.
    move_pointer_to(display.connection(), window, 100, 50);
    // Window (100, 50) divided by 8 is (12.5, 6.25), cut down to raster (12, 6), the position both
    // wheel events must carry.
    click(display.connection(), 5);
    click(display.connection(), 5);
    press_key(display.connection(), "Return");
    EXPECT_TRUE(program->wait_for_output("event wheel -1 at 12 6\nevent wheel -1 at 12 6\nevent key_down enter\n", 5s))
        << program->output();
    // The chosen zoom is reported on standard output, so a mention on standard error could only be
    // a note about a zoom that was not honoured, as in the next test.
    EXPECT_EQ(program->error_output().find("zoom"), std::string::npos) << "fit asked for: no note";
}

TEST_F(DevicePanelTest, AZoomThatDoesNotFitSaysSoAndFits) {
    // No size is given, so the default 400 x 300 panel is used. At zoom 5 it would need 2000 x
    // 1500; zoom 4 needs exactly 1600 x 1200, and a window that fills the screen completely still
    // counts as fitting.
    auto program = launch_device({"--zoom", "5"});
    const XWindow window = wait_for_titled("Device");
    ASSERT_NE(window, 0u);
    int width = 0, height = 0;
    ASSERT_TRUE(window_size(display.connection(), window, width, height));
    EXPECT_EQ(width, 1600);
    EXPECT_EQ(height, 1200);
    // The whole line is compared, so the requested size, the screen size and the zoom used instead
    // all have to be right.
    EXPECT_EQ(line_with(program->error_output(), "zoom 5"),
              "Device: zoom 5 makes a 2000 x 1500 window, larger than the 1600 x 1200 screen: using zoom 4");
}

TEST_F(DevicePanelTest, ARefusedDescriptionIsOneLineAndStatusOne) {
    auto program = launch_device({"--width", "0", "--title", "Badge"});
    // A refused description ends the program by itself, so the test waits for the exit and never
    // for a window.
    const auto status = program->wait_for_exit(10s);
    ASSERT_TRUE(status.has_value());
    // The exit code has a meaning only after a normal exit, so this is settled before WEXITSTATUS
    // is read.
    ASSERT_TRUE(WIFEXITED(*status)) << "status " << *status;
    EXPECT_EQ(WEXITSTATUS(*status), 1);
    // All of standard error is compared, which makes a second line of any kind a failure.
    EXPECT_EQ(program->error_output(), "Badge: width 0 is outside 1 to 4096\n");
    // The refusal has to leave the terminal as it was found, since nothing else would restore it
    // for the shell.
    EXPECT_TRUE(SameSettings(program->initial_settings(), program->terminal_settings()));
}

TEST_F(DevicePanelTest, TypedBytesAndLinesArriveAsEventsWithoutBeingPrinted) {
    auto program = launch_device({"--title", "Typing"});
    // Typing has to wait for this mode; earlier bytes would still be handled by the terminal's
    // line editing and echo.
    ASSERT_TRUE(program->wait_for_keystroke_mode(5s));
    ASSERT_NE(wait_for_titled("Typing"), 0u);
    program->type("go\r");  // the terminal turns the carriage return into a line feed
    // g, o and the line feed are bytes 103, 111 and 10. The line's own event follows all three and
    // holds the text without its terminator.
    EXPECT_TRUE(
        program->wait_for_output("event byte_typed 103\nevent byte_typed 111\nevent byte_typed 10\n"
                                 "event line_entered go\n",
                                 5s))
        << program->output();
    EXPECT_EQ(program->output().find("Command entered"), std::string::npos);
}

TEST_F(DevicePanelTest, TheProgramStillIgnoresKeysInItsWindow) {
    ScratchFolder folder;
    auto program = launch();
    ASSERT_TRUE(program->wait_for_keystroke_mode(5s));
    const XWindow window = wait_for_window();
    ASSERT_NE(window, 0u);
    move_pointer_to(display.connection(), window, 10, 10);
    // A letter and Return would alter or end a command line if they leaked into it; F12 and the F9
    // pair would take a screenshot and start and stop a recording if this program had those keys.
    for (const char* key : {"a", "Return", "F12", "F9", "F9"}) press_key(display.connection(), key);
    click(display.connection(), 1);
    program->type("\r");
    EXPECT_TRUE(program->wait_for_output("Command entered: \r\n", 5s)) << program->output();
    // The terminal's return closes an empty line. A leaked "a" would show up after the colon and a
    // leaked Return as a second line, so exact equality catches both.
    EXPECT_EQ(program->output(), "Command entered: \r\n") << "nothing typed in the window reaches the line";
    EXPECT_EQ(program->error_output().find("screenshot"), std::string::npos) << program->error_output();
    EXPECT_EQ(program->error_output().find("recording"), std::string::npos) << program->error_output();
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

TEST_F(DevicePanelTest, TimedScriptedEventsArriveInOrderAtTheirTimes) {
    auto program = launch_device({"--scripted", "--period", "50"});
    ASSERT_NE(wait_for_titled("Device"), 0u);
    const auto t0 = Clock::now();
    EXPECT_TRUE(
        program->wait_for_output("event key_down digit2\nevent key_up digit2\nevent pointer_down 3 4\n"
                                 "event line_entered SCRIPTED\n",
                                 5s))
        << program->output();
    // The lower bound counts from the program's start, since the script cannot have begun before
    // that. The upper one counts from the window's appearance, so a slow start does not use up its
    // 4 s.
    EXPECT_GE(Clock::now() - program->started(), 900ms);
    EXPECT_LT(Clock::now() - t0, 4s);
}

TEST_F(DevicePanelTest, TheFrameFunctionHostShowsAnyPanelOnItsScheduleAndReportsInput) {
    // Mounted at 270, refreshed every 200 ms, inverted from the 2nd refresh.
    auto program = launch_device({"--frame-function", "--width", "128", "--height", "64", "--rotation", "270", "--zoom",
                                  "3", "--period", "200", "--invert", "2", "--title", "Frames"});
    const XWindow window = wait_for_titled("Frames");
    ASSERT_NE(window, 0u);
    int width = 0, height = 0;
    ASSERT_TRUE(window_size(display.connection(), window, width, height));
    // At 270 degrees the sides swap as at 90: 64 x 128 shown pixels, three times as large.
    EXPECT_EQ(width, 192);
    EXPECT_EQ(height, 384);
    PanelLook look = kPlainLook;
    look.zoom = 3;
    std::vector<uint8_t> inverted = expected_device_window({128, 64, 270}, 3, look);
    // Swaps light and dark in the three colour channels and leaves every fourth byte, the alpha,
    // alone; inverting that too would never match a capture.
    for (std::size_t i = 0; i < inverted.size(); i += 4)
        for (std::size_t c = 0; c < 3; ++c) inverted[i + c] = static_cast<uint8_t>(255 - inverted[i + c]);
    // The normal picture comes first because it is what the window opens with. Inversion changes
    // over every second refresh, so each picture stays for about 400 ms and the waits catch it by
    // polling.
    EXPECT_TRUE(
        WindowShows(display.connection(), window, expected_device_window({128, 64, 270}, 3, look), 3s, 192, 384));
    EXPECT_TRUE(WindowShows(display.connection(), window, inverted, 3s, 192, 384)) << "refreshes 2 and 3";
    move_pointer_to(display.connection(), window, 0, 0);  // shown (0, 0) at 270: raster (127, 0)
    // At 270 degrees shown (sx, sy) is raster (127 - sy, sx), the opposite turn to 90, so the
    // window's top left corner is the far end of the raster's first row.
    click(display.connection(), 1);
    EXPECT_TRUE(program->wait_for_output("event pointer_down 127 0\nevent pointer_up 127 0\n", 5s))
        << program->output();
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

TEST_F(DevicePanelTest, AStretchedWindowStillMapsThePointerToTheRaster) {
    auto program = launch_device({"--width", "100", "--height", "50", "--zoom", "2", "--title", "Stretch"});
    const XWindow window = wait_for_titled("Stretch");
    ASSERT_NE(window, 0u);
    resize_window(display.connection(), window, 400, 300);  // twice as wide, three times as high
    int width = 0, height = 0;
    // The resize is a request the X server carries out in its own time. Moving the pointer before
    // it has taken effect would test the old 200 x 100 geometry.
    ASSERT_TRUE(
        wait_until([&] { return window_size(display.connection(), window, width, height) && width == 400; }, 2s));
    // The stretch is undone separately on each axis before the zoom: 150 / 2 = 75 and 90 / 3 = 30,
    // then halved to 37.5 and 15, with the fraction dropped.
    move_pointer_to(display.connection(), window, 150, 90);  // picture (75, 30) at zoom 2: raster (37, 15)
    click(display.connection(), 1);
    EXPECT_TRUE(program->wait_for_output("event pointer_down 37 15\nevent pointer_up 37 15\n", 5s))
        << program->output();
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

TEST_F(DevicePanelTest, EveryKindOfKeyArrivesByName) {
    auto program = launch_device({"--title", "Keys"});
    const XWindow window = wait_for_titled("Keys");
    ASSERT_NE(window, 0u);
    move_pointer_to(display.connection(), window, 10, 10);
    // X keysym names on the left, the names a device receives on the right. Control and Alt are
    // pressed alone here and must arrive as keys in their own right, with no modifier after the
    // name.
    const std::pair<const char*, const char*> keys[] = {
        {"Left", "left"}, {"Right", "right"},   {"Up", "up"},
        {"Down", "down"}, {"Escape", "escape"}, {"BackSpace", "backspace"},
        {"Tab", "tab"},   {"space", "space"},   {"z", "z"},
        {"0", "digit0"},  {"F11", "f11"},       {"Control_L", "control"},
        {"Alt_L", "alt"}};
    std::string expected;
    // Presses and expected text are built in one pass, so a key added to the table is both sent
    // and checked, in table order.
    for (const auto& [keysym, name] : keys) {
        press_key(display.connection(), keysym);
        expected += std::string("event key_down ") + name + "\nevent key_up " + name + "\n";
    }
    EXPECT_TRUE(program->wait_for_output(expected, 5s)) << program->output();
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

// A key held for 1.5 s under the server's auto-repeat: what each host hands
// on. Repeats are flagged wherever they arrive.
TEST_F(DevicePanelTest, AHeldKeyIsOnePressInTheOwnLoopUnlessRepeatsAreAskedFor) {
    // The title has to stay the second argument, since the loop looks for the window by it. Titles
    // differ between cases so that one run's window is not taken for another's.
    struct Case {
        std::vector<std::string> arguments;
        bool repeats_arrive;
    };
    const Case cases[] = {
        {{"--title", "Held own loop"}, false},
        {{"--title", "Held own loop with repeats", "--key-repeats", "on"}, true},
        {{"--title", "Held frames", "--frame-function"}, true},
        {{"--title", "Held frames without repeats", "--frame-function", "--key-repeats", "off"}, false},
    };
    for (const Case& c : cases) {
        auto program = launch_device(c.arguments);
        const XWindow window = wait_for_titled(c.arguments[1].c_str());
        ASSERT_NE(window, 0u);
        move_pointer_to(display.connection(), window, 10, 10);
        hold_key(display.connection(), "2", 1500);
        press_key(display.connection(), "3");  // the end of the held key's events
        ASSERT_TRUE(program->wait_for_output("event key_up digit3\n", 5s)) << program->output();
        const std::string out = program->output();
        // The line feed is part of the pattern: repeats read "digit2 repeat", so they do not match
        // and are not counted as presses.
        const std::string first = "event key_down digit2\n";
        ASSERT_NE(out.find(first), std::string::npos) << out;
        EXPECT_EQ(out.find(first), out.rfind(first)) << "one press, however long it is held\n" << out;
        const std::size_t up = out.find("event key_up digit2\n");
        ASSERT_NE(up, std::string::npos) << out;
        EXPECT_EQ(out.find("event key_up digit2\n", up + 1), std::string::npos) << out;
        std::size_t repeats = 0;
        // Counts just the repeats ahead of the release, as one arriving after it would not belong
        // to the held key.
        for (std::size_t at = out.find("event key_down digit2 repeat\n"); at != std::string::npos && at < up;
             at = out.find("event key_down digit2 repeat\n", at + 1))
            ++repeats;
        if (c.repeats_arrive) {
            // The repeat rate belongs to the server, so the test asks for a handful in 1.5 s and
            // not for an exact number.
            EXPECT_GE(repeats, 5u) << out;
        } else {
            // Here the whole output is searched, so a repeat after the release, or one of digit3,
            // fails as well.
            EXPECT_EQ(out.find("repeat"), std::string::npos) << out;
        }
        EXPECT_LT(out.find(first), up);
        program.reset();
    }
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

// A device started from device_panel() refreshes at a plain panel's pace and
// never turns dark, long past the program's eighth refresh.
TEST_F(DevicePanelTest, TheOwnLoopsDefaultPanelIsNeverInvertedAndRefreshesAtAPanelsPace) {
    auto program = launch_device({"--title", "Plain", "--device-panel", "--report-refreshes"});
    const XWindow window = wait_for_titled("Plain");
    ASSERT_NE(window, 0u);
    const std::vector<uint8_t> normal = expected_device_window({400, 300, 0}, 1, kPlainLook);
    // The 5 s limit already rules out the program's pace: 50 refreshes of 500 ms would take 25 s.
    ASSERT_TRUE(program->wait_for_output("refresh 50\n", 5s)) << program->output();
    // Fifty periods of 16 ms make 800 ms, and counting from the start of the process can only add
    // to that, so this bound does not depend on the machine's speed.
    EXPECT_GE(Clock::now() - program->started(), 50 * 16ms) << "each refresh blocks for the period";
    EXPECT_TRUE(WindowShows(display.connection(), window, normal, 2s, 400, 300)) << "after 50 refreshes";
    ASSERT_TRUE(program->wait_for_output("refresh 100\n", 5s)) << program->output();
    EXPECT_TRUE(WindowShows(display.connection(), window, normal, 2s, 400, 300)) << "after 100 refreshes";
    EXPECT_LT(Clock::now() - program->started(), 10s) << "a plain panel's pace, not the program's 500 ms";
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

// The frame-function host's event callback can end it: the window closes
// and run_emulator returns 0, as after the close button.
TEST_F(DevicePanelTest, TheFrameFunctionHostEndsWhenItsCallbackSaysSo) {
    auto program = launch_device({"--frame-function", "--stop-on-escape", "--title", "Stoppable"});
    const XWindow window = wait_for_titled("Stoppable");
    ASSERT_NE(window, 0u);
    move_pointer_to(display.connection(), window, 10, 10);
    press_key(display.connection(), "a");
    // The exit check that follows starts only once the key has been fully handled; otherwise a
    // program about to end could still pass it.
    ASSERT_TRUE(program->wait_for_output("event key_up a\n", 5s)) << program->output();
    EXPECT_FALSE(program->wait_for_exit(300ms).has_value()) << "other keys leave it running";
    press_key(display.connection(), "Escape");
    // The callback is handed Escape before it ends the host, so the event must be printed even
    // though the program stops on it.
    EXPECT_TRUE(program->wait_for_output("event key_down escape\n", 5s)) << program->output();
    const std::optional<int> status = program->wait_for_exit(5s);
    ASSERT_TRUE(status.has_value()) << "still running after Escape";
    // Ending from the callback has to look like an ordinary close to the caller: a normal exit
    // with status 0, not a signal.
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
}

}  // namespace
}  // namespace e2e
