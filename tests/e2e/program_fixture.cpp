// The shared fixture, the expected frame, and comparisons.
#include "tests/e2e/program_fixture.h"

#include <cstring>
#include <string>

#include "app/demo_frame.h"
#include <quorrel/renderer/low_level_renderer.h>
#include <quorrel/renderer/packed_layout.h>

using namespace quorrel;

namespace e2e {

std::unique_ptr<RunningProgram> ProgramTest::launch(LaunchOptions options) {
    options.display = display.name();
    auto program = std::make_unique<RunningProgram>(QUORREL_PROGRAM_PATH, options);
    EXPECT_TRUE(program->ok()) << "could not start " << QUORREL_PROGRAM_PATH;
    return program;
}

XWindow ProgramTest::wait_for_window(Millis timeout) {
    const XWindow window = find_window(display.connection(), "Quorrel", timeout);
    EXPECT_NE(window, 0u) << "no mapped window titled Quorrel on " << display.name();
    return window;
}

std::vector<uint8_t> expected_window(const char* command_line, bool inverted) {
    std::vector<uint8_t> raster(15000, 0);
    LowLevelRenderer renderer(raster.data(), kWindowWidth, kWindowHeight);
    compose_demo_frame(renderer, command_line);
    std::vector<uint8_t> rgba;
    rgba.reserve(size_t{kWindowWidth} * kWindowHeight * 4);
    for (size_t j = 0; j < size_t{kWindowWidth} * kWindowHeight; ++j) {
        const bool on = packed::get_bit(raster.data(), static_cast<int64_t>(j)) != inverted;
        const uint8_t v = on ? 255 : 0;
        rgba.insert(rgba.end(), {v, v, v, 255});
    }
    return rgba;
}

::testing::AssertionResult WindowShows(XDisplay* display, XWindow window, const std::vector<uint8_t>& expected,
                                       Millis timeout, int width, int height) {
    std::vector<uint8_t> last;
    const bool shown = wait_until(
        [&] {
            last = capture_window(display, window, width, height);
            return last == expected;
        },
        timeout, 50ms);
    if (shown) return ::testing::AssertionSuccess();
    if (last.size() != expected.size()) return ::testing::AssertionFailure() << "the window could not be read";
    size_t differing = 0;
    size_t first = 0;
    for (size_t j = 0; j < expected.size() / 4; ++j) {
        if (std::memcmp(&last[4 * j], &expected[4 * j], 4) != 0) {
            if (differing++ == 0) first = j;
        }
    }
    return ::testing::AssertionFailure() << differing << " pixels differ; the first at ("
                                         << first % static_cast<size_t>(width) << ", "
                                         << first / static_cast<size_t>(width) << ") is " << int{last[4 * first]} << ","
                                         << int{last[4 * first + 1]} << "," << int{last[4 * first + 2]}
                                         << " instead of " << int{expected[4 * first]};
}

::testing::AssertionResult SameSettings(const termios& expected, const termios& actual) {
    if (expected.c_iflag == actual.c_iflag && expected.c_oflag == actual.c_oflag &&
        expected.c_cflag == actual.c_cflag && expected.c_lflag == actual.c_lflag &&
        std::memcmp(expected.c_cc, actual.c_cc, sizeof expected.c_cc) == 0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << std::hex << "local modes " << actual.c_lflag << " instead of "
                                         << expected.c_lflag << ", input modes " << actual.c_iflag << " instead of "
                                         << expected.c_iflag;
}

}  // namespace e2e
