// The device examples driven in a real window as their users would: each
// opens on its documented screenshot, moves away on input, and comes back
// to it when the input is undone.
#include <quorrel/files/image_files.h>
#include "tests/e2e/device_fixture.h"
#include "tests/e2e/x_input.h"

using namespace quorrel;

#if defined(QUORREL_MENU_PATH) && defined(QUORREL_BADGE_PATH) && defined(QUORREL_PORTRAIT_PATH)
namespace e2e {
namespace {

class ExampleWindowTest : public ProgramTest {
protected:
    std::unique_ptr<RunningProgram> start(const char* path) {
        LaunchOptions options;
        options.display = display.name();
        options.stdin_at_end = true;
        auto program = std::make_unique<RunningProgram>(path, options);
        EXPECT_TRUE(program->ok()) << path;
        return program;
    }
};

// The committed screenshot, each pixel repeated `factor` times each way.
std::vector<uint8_t> screenshot(const char* name, int factor, int& width, int& height) {
    const auto png = read_png_file(std::string(QUORREL_SOURCE_DIR "/docs/examples/") + name);
    if (!png) return {};
    width = png->width * factor;
    height = png->height * factor;
    std::vector<uint8_t> rgba;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint32_t p = png->pixel(x / factor, y / factor);
            rgba.insert(rgba.end(), {static_cast<uint8_t>(p >> 24), static_cast<uint8_t>(p >> 16),
                                     static_cast<uint8_t>(p >> 8), 255});
        }
    return rgba;
}

::testing::AssertionResult WindowLeaves(XDisplay* display, XWindow window, const std::vector<uint8_t>& picture,
                                        int width, int height) {
    if (wait_until(
            [&] {
                const auto now = capture_window(display, window, width, height);
                return !now.empty() && now != picture;
            },
            5s))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the window still shows the opening screen";
}

TEST_F(ExampleWindowTest, MenuFollowsTheWheelAndEnter) {
    auto program = start(QUORREL_MENU_PATH);
    const XWindow window = find_window(display.connection(), "Menu", 10s);
    ASSERT_NE(window, 0u);
    int width = 0, height = 0;
    const auto opening = screenshot("menu.png", 2, width, height);  // zoom 4 there, fit (8) here
    ASSERT_EQ(width, 1024);
    EXPECT_TRUE(WindowShows(display.connection(), window, opening, 5s, width, height));
    move_pointer_to(display.connection(), window, 500, 200);
    click(display.connection(), 5);  // down the list
    click(display.connection(), 5);
    press_key(display.connection(), "Return");  // open VOLUME
    click(display.connection(), 4);             // and turn it up
    EXPECT_TRUE(WindowLeaves(display.connection(), window, opening, width, height));
    click(display.connection(), 5);  // back down to its value
    press_key(display.connection(), "Return");
    click(display.connection(), 4);
    click(display.connection(), 4);
    EXPECT_TRUE(WindowShows(display.connection(), window, opening, 5s, width, height));
}

TEST_F(ExampleWindowTest, BadgeButtonsChangeThePage) {
    auto program = start(QUORREL_BADGE_PATH);
    const XWindow window = find_window(display.connection(), "Badge", 10s);
    ASSERT_NE(window, 0u);
    int width = 0, height = 0;
    const auto first = screenshot("badge.png", 1, width, height);
    EXPECT_TRUE(WindowShows(display.connection(), window, first, 5s, width, height));
    move_pointer_to(display.connection(), window, 10, 10);
    press_key(display.connection(), "3");
    EXPECT_TRUE(WindowLeaves(display.connection(), window, first, width, height));
    press_key(display.connection(), "1");
    EXPECT_TRUE(WindowShows(display.connection(), window, first, 8s, width, height));
}

TEST_F(ExampleWindowTest, PortraitTakesATouchOnTheTurnedScreen) {
    auto program = start(QUORREL_PORTRAIT_PATH);
    const XWindow window = find_window(display.connection(), "Portrait", 10s);
    ASSERT_NE(window, 0u);
    int width = 0, height = 0;
    const auto first = screenshot("portrait.png", 1, width, height);
    ASSERT_EQ(width, 300);
    EXPECT_TRUE(WindowShows(display.connection(), window, first, 5s, width, height));
    move_pointer_to(display.connection(), window, 150, 320);  // the WED row, as seen
    click(display.connection(), 1);
    EXPECT_TRUE(WindowLeaves(display.connection(), window, first, width, height));
    move_pointer_to(display.connection(), window, 150, 195);  // MON
    click(display.connection(), 1);
    EXPECT_TRUE(WindowShows(display.connection(), window, first, 5s, width, height));
}

#ifdef QUORREL_SHELF_LABEL_PATH
// The window shows the emulated SSD1680's glass, and a tap on + (in the
// label's own coordinates, though the panel is mounted on its side) goes
// through the driver as a partial update; - brings the first price back.
TEST_F(ExampleWindowTest, ShelfLabelTapsReachTheLabelThroughTheController) {
    auto program = start(QUORREL_SHELF_LABEL_PATH);
    const XWindow window = find_window(display.connection(), "Shelf label", 10s);
    ASSERT_NE(window, 0u);
    int width = 0, height = 0;
    const auto first = screenshot("shelf_label.png", 1, width, height);
    ASSERT_EQ(width, 750);
    EXPECT_TRUE(WindowShows(display.connection(), window, first, 8s, width, height));
    move_pointer_to(display.connection(), window, 3 * 59, 3 * 103);  // the + box
    click(display.connection(), 1);
    EXPECT_TRUE(WindowLeaves(display.connection(), window, first, width, height));
    move_pointer_to(display.connection(), window, 3 * 23, 3 * 103);  // the - box
    click(display.connection(), 1);
    press_key(display.connection(), "Return");  // a full update clears the partial updates' ghosts
    EXPECT_TRUE(WindowShows(display.connection(), window, first, 8s, width, height));
}
#endif

}  // namespace
}  // namespace e2e
#endif
