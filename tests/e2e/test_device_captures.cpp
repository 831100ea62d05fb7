// F12 screenshots and F9 recordings from the window, the same as options,
// and what happens when they cannot be written.
#include <sys/wait.h>

#include <cstring>
#include <fstream>
#include <thread>

#include <quorrel/files/gif_file.h>
#include <quorrel/files/image_files.h>
#include "tests/e2e/device_fixture.h"
#include "tests/e2e/x_input.h"

using namespace quorrel;

namespace e2e {
namespace {

using DeviceCaptureTest = DeviceTest;

// The path at the end of the stderr line that contains `marker`.
std::string path_after(const std::string& errors, const std::string& marker) {
    // An empty result stands for "no such line yet", and the callers poll on exactly that. The
    // path is cut at the first space after the marker, so anything the program adds after it is
    // dropped, and a folder or title used with this helper has to be free of spaces.
    const std::string line = line_with(errors, marker);
    if (line.empty()) return {};
    std::string path = line.substr(line.find(marker) + marker.size());
    const auto space = path.find(' ');
    return space == std::string::npos ? path : path.substr(0, space);
}

TEST_F(DeviceCaptureTest, F12WritesWhatTheWindowShowsAndSaysWhere) {
    ScratchFolder folder;
    // The quarter turn swaps the sides, 296 x 128 becoming 128 x 296, and zoom 2 doubles them:
    // that is where the 256 x 592 used throughout this test comes from.
    auto program = launch_device({"--width", "296", "--height", "128", "--rotation", "90", "--zoom", "2", "--folder",
                                  folder.path.string(), "--title", "Badge"});
    const XWindow window = wait_for_titled("Badge");
    ASSERT_NE(window, 0u);
    // The settled picture is awaited before the key is pressed, so that the screenshot and the
    // later window capture are of the same frame.
    ASSERT_TRUE(
        WindowShows(display.connection(), window, expected_device_window({296, 128, 90}, 2, kPlainLook), 5s, 256, 592));
    move_pointer_to(display.connection(), window, 20, 20);
    press_key(display.connection(), "F12");
    std::string path;
    // The condition stores the path as a side effect, so the poll that succeeds leaves it in
    // `path` for the checks below.
    ASSERT_TRUE(
        wait_until([&] { return !(path = path_after(program->error_output(), "screenshot written to ")).empty(); }, 5s))
        << program->error_output();
    // With a start position of 0, rfind can match at the very beginning or not at all, which makes
    // this a "starts with" test.
    EXPECT_EQ(path.rfind(folder.path.string() + "/Badge-", 0), 0u) << path;
    EXPECT_EQ(path.substr(path.size() - 4), ".png");
    const auto picture = read_png_file(path);
    ASSERT_TRUE(picture.has_value()) << path;
    EXPECT_EQ(picture->width, 256);
    EXPECT_EQ(picture->height, 592);
    const std::vector<uint8_t> shown = capture_window(display.connection(), window, 256, 592);
    std::size_t differing = 0;
    // Whole RGBA pixels are compared, four bytes at a time, and the loop stops at the shorter
    // buffer. A size mismatch is therefore reported by the check after it instead of reading past
    // an end.
    for (std::size_t i = 0; i < shown.size() && i < picture->rgba.size(); i += 4)
        differing += std::memcmp(&shown[i], &picture->rgba[i], 4) != 0;
    EXPECT_EQ(shown.size(), picture->rgba.size());
    EXPECT_EQ(differing, 0u) << "pixels differ from what the window shows";
    // A key that is delivered serves as a marker: once its event has been printed, an F12 pressed
    // earlier would have been printed too, so its absence means something.
    press_key(display.connection(), "1");
    EXPECT_TRUE(program->wait_for_output("event key_down digit1\n", 5s));
    EXPECT_EQ(program->output().find("f12"), std::string::npos) << "the capture key is not delivered";
}

TEST_F(DeviceCaptureTest, F9RecordsEveryRefreshWithItsRealTiming) {
    ScratchFolder folder;
    // Inverted at every refresh, so consecutive frames differ.
    auto program = launch_device({"--width", "64", "--height", "32", "--zoom", "2", "--period", "200", "--invert", "1",
                                  "--folder", folder.path.string()});
    const XWindow window = wait_for_titled("Device");
    ASSERT_NE(window, 0u);
    move_pointer_to(display.connection(), window, 5, 5);
    press_key(display.connection(), "F9");
    // The clock starts once the program has announced the recording, not at the key press, so the
    // measured time leaves out the wait for that announcement.
    ASSERT_TRUE(wait_until([&] { return !line_with(program->error_output(), "recording to ").empty(); }, 5s));
    const auto started = Clock::now();
    std::this_thread::sleep_for(1500ms);
    press_key(display.connection(), "F9");
    const auto stopped = Clock::now();
    std::string path;
    // "recording to " does not occur inside "recording written to ", so the line printed at the
    // start cannot satisfy this wait, nor the closing line the earlier one.
    ASSERT_TRUE(
        wait_until([&] { return !(path = path_after(program->error_output(), "recording written to ")).empty(); }, 5s))
        << program->error_output();
    EXPECT_EQ(path.substr(path.size() - 4), ".gif");

    const auto frames = read_gif_file(path);
    ASSERT_TRUE(frames.has_value()) << path;
    // 1500 ms at 200 ms a refresh is 7.5 periods; asking for 6 frames leaves room for a slow
    // machine.
    ASSERT_GE(frames->size(), 6u) << "about 7 refreshes in 1.5 s";
    int64_t total = 0;
    for (std::size_t i = 0; i < frames->size(); ++i) {
        const GifFrame& f = (*frames)[i];
        EXPECT_EQ(f.image.width, 128);
        EXPECT_EQ(f.image.height, 64);
        total += f.delay_ms;
        // The first and last frames are cut short by the two F9 presses, so their delays can be
        // anything up to a period. Those between must be near 200 ms, and each must differ from
        // its predecessor because the picture inverts at every refresh.
        if (i > 0 && i + 1 < frames->size()) {
            EXPECT_GE(f.delay_ms, 150) << "frame " << i;
            EXPECT_LE(f.delay_ms, 300) << "frame " << i;
            EXPECT_FALSE(f.image.rgba == (*frames)[i - 1].image.rgba) << "frame " << i << " is the next inversion";
        }
    }
    const auto wall = std::chrono::duration_cast<Millis>(stopped - started).count();
    // The cut frames count here: for a wall time of 1500 ms, a total from 1200 to 1800 ms passes.
    EXPECT_NEAR(static_cast<double>(total), static_cast<double>(wall), 300.0)
        << "the delays add up to the time recorded";
}

TEST_F(DeviceCaptureTest, AnUnwritableFolderIsOneLineEachAndTheDeviceGoesOn) {
    ScratchFolder folder;
    // The scratch folder exists but this subfolder is never created, so both writes have a path
    // they cannot open.
    const std::string missing = (folder.path / "missing").string();
    auto program = launch_device({"--folder", missing, "--period", "100"});
    const XWindow window = wait_for_titled("Device");
    ASSERT_NE(window, 0u);
    move_pointer_to(display.connection(), window, 5, 5);
    press_key(display.connection(), "F12");
    press_key(display.connection(), "F9");
    // At a 100 ms period this leaves time for about three refreshes between the two F9 presses, so
    // there is something to write when the recording stops.
    std::this_thread::sleep_for(300ms);
    press_key(display.connection(), "F9");
    ASSERT_TRUE(
        wait_until([&] { return !line_with(program->error_output(), "could not write the recording").empty(); }, 5s))
        << program->error_output();
    // Taken after the failure of the last key pressed, so that the earlier screenshot's line is
    // expected in it as well.
    const std::string errors = program->error_output();
    // A missing line would give an empty string, for which rfind returns npos, so silence fails
    // this check just as a wrong text does.
    EXPECT_EQ(
        line_with(errors, "screenshot").rfind("Device: could not write the screenshot " + missing + "/Device-", 0), 0u)
        << errors;
    EXPECT_EQ(
        line_with(errors, "could not write the recording").rfind("Device: could not write the recording " + missing, 0),
        0u)
        << errors;
    press_key(display.connection(), "2");
    EXPECT_TRUE(program->wait_for_output("event key_down digit2\n", 5s)) << "still running";
    EXPECT_TRUE(folder.names().empty()) << "nothing half-written";
}

TEST_F(DeviceCaptureTest, OptionsWriteTheScreenshotAndTheRecordingAtClose) {
    ScratchFolder folder;
    const std::string shot = (folder.path / "shot.png").string();
    const std::string gif = (folder.path / "run.gif").string();
    auto program = launch_device({"--width", "128", "--height", "64", "--zoom", "3", "--look", "oled", "--period",
                                  "100", "--screenshot", shot, "--record", gif});
    const XWindow window = wait_for_titled("Device");
    ASSERT_NE(window, 0u);
    std::this_thread::sleep_for(700ms);
    request_close(display.connection(), window);
    // Both files are written at close, so they are read back only after the process has ended.
    const auto status = program->wait_for_exit(10s);
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status;
    const auto picture = read_png_file(shot);
    ASSERT_TRUE(picture.has_value()) << program->error_output();
    PanelLook look = kOledLook;
    look.zoom = 3;
    EXPECT_TRUE(picture->rgba == expected_device_window({128, 64, 0}, 3, look));
    const auto frames = read_gif_file(gif);
    ASSERT_TRUE(frames.has_value()) << program->error_output();
    // 700 ms holds about seven refreshes besides the starting frame; five allows for a late start.
    EXPECT_GE(frames->size(), 5u) << "a frame at start and one per 100 ms refresh";
    // The recording has to end on the very picture the screenshot holds, byte for byte, so both
    // must be taken from the same final state.
    EXPECT_TRUE(frames->back().image.rgba == picture->rgba);
    EXPECT_EQ(folder.names().size(), 2u) << "no temporaries left";
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

// Scripted events act as if from the window: a scripted F12 takes one
// screenshot, however many repeats follow it, and is not delivered.
TEST_F(DeviceCaptureTest, AScriptedF12TakesOneScreenshotAsFromTheWindow) {
    ScratchFolder folder;
    auto program = launch_device({"--scripted-captures", "--folder", folder.path.string(), "--title", "Scripted",
                                  "--key-repeats", "on", "--period", "50"});
    ASSERT_NE(wait_for_titled("Scripted"), 0u);
    // digit1 comes after F12 in the output being waited for, so by now an F12 event would already
    // have been printed.
    ASSERT_TRUE(program->wait_for_output("event key_down digit1\nevent key_up digit1\n", 5s)) << program->output();
    EXPECT_EQ(program->output().find("f12"), std::string::npos) << program->output();
    ASSERT_TRUE(wait_until([&] { return folder.names().size() == 1; }, 2s)) << program->error_output();
    const std::vector<std::string> names = folder.names();
    EXPECT_EQ(names[0].rfind("Scripted-", 0), 0u) << names[0];
    EXPECT_EQ(names[0].substr(names[0].size() - 4), ".png");
    const std::string errors = program->error_output();
    // Equal first and last positions mean the message occurs at most once; that a screenshot was
    // taken at all is shown by the single file above.
    EXPECT_EQ(errors.find("screenshot written to "), errors.rfind("screenshot written to ")) << errors;
}

}  // namespace
}  // namespace e2e
