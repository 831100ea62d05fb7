// The emulator library's options, seen in a real window.
#include <sys/wait.h>

#include "tests/e2e/program_fixture.h"

namespace e2e {
namespace {

using EmulatorOptionsTest = ProgramTest;

// The demo frame with `line`, each panel pixel a 2 x 2 block whose last
// column and row are grid lines.
std::vector<uint8_t> expected_zoomed(const char* line) {
    // The plain frame is 400 x 300 with 255 in the red byte where a pixel is on, so that one byte
    // decides on or off below.
    const std::vector<uint8_t> plain = expected_window(line, false);
    std::vector<uint8_t> rgba(800 * 600 * 4);
    for (int sy = 0; sy < 600; ++sy) {
        for (int sx = 0; sx < 800; ++sx) {
            const bool on = plain[(static_cast<size_t>(sy / 2) * 400 + static_cast<size_t>(sx / 2)) * 4] == 255;
            // Window (6, 4) is panel pixel (3, 2) and keeps its colour; (7, 4), (6, 5) and (7, 5)
            // are grid. The grid wins over on and off alike, leaving one coloured pixel in four.
            const bool grid = sx % 2 == 1 || sy % 2 == 1;
            const uint8_t c[3] = {grid ? uint8_t{60}
                                  : on ? uint8_t{255}
                                       : uint8_t{20},
                                  grid ? uint8_t{60}
                                  : on ? uint8_t{176}
                                       : uint8_t{12},
                                  grid ? uint8_t{60} : uint8_t{0}};
            uint8_t* out = &rgba[(static_cast<size_t>(sy) * 800 + static_cast<size_t>(sx)) * 4];
            out[0] = c[0];
            out[1] = c[1];
            out[2] = c[2];
            out[3] = 255;
        }
    }
    return rgba;
}

TEST_F(EmulatorOptionsTest, ZoomColoursGridAndScriptedInputReachTheWindow) {
    LaunchOptions options;
    // This test starts another executable without the fixture's launch(), so it has to pass the
    // display on itself.
    options.display = display.name();
    RunningProgram program(QUORREL_OPTIONS_HOST_PATH, options);
    ASSERT_TRUE(program.ok());
    ASSERT_TRUE(program.wait_for_keystroke_mode(5s));
    const XWindow window = wait_for_window();
    ASSERT_NE(window, 0u);
    int width = 0;
    int height = 0;
    ASSERT_TRUE(window_size(display.connection(), window, width, height));
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 600);

    // Seeing "Hi" also shows that the script has finished typing, so the terminal's "!" below
    // lands after it and the finished line reads "Hi!".
    EXPECT_TRUE(WindowShows(display.connection(), window, expected_zoomed("Hi"), 4s, 800, 600));

    // The terminal takes over where the script ends.
    program.type("!\r");
    EXPECT_TRUE(program.wait_for_output("Command entered: Hi!\r\n", 5s)) << program.output();
    request_close(display.connection(), window);
    const auto status = program.wait_for_exit(10s);
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status;
}

}  // namespace
}  // namespace e2e
