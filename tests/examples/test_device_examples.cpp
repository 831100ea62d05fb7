// The device examples (each in its own loop, with its own panel) draw
// exactly the screenshots the documentation shows, turned and coloured as
// their windows show them.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <quorrel/headless/headless.h>

namespace quorrel {

namespace {

struct DeviceExample {
    const char* name;
    const char* program;
    int32_t width, height;  // of the screenshot
};

void PrintTo(const DeviceExample& e, std::ostream* os) { *os << e.name; }

class DeviceExampleTest : public ::testing::TestWithParam<DeviceExample> {};

// Has the example write its picture to a fresh temporary folder, then compares the decoded pixels
// with the committed screenshot, so a difference in PNG compression alone does not matter.
TEST_P(DeviceExampleTest, WritesTheScreenshotTheDocsShow) {
    const DeviceExample& e = GetParam();
    std::string folder = (std::filesystem::temp_directory_path() / "quorrel_example_XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so from here on `folder` holds the real name.
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    const std::string out = folder + "/" + e.name + ".png";
    // The quotes keep paths with spaces whole when the shell splits the command.
    const std::string command = std::string("\"") + e.program + "\" --png \"" + out + "\"";
    // Not an ASSERT, which would return at once and leave the temporary folder behind.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    const auto drawn = read_png_file(out);
    // Both files' checks wait until the folder is gone, since a failing ASSERT skips the rest of
    // the test.
    std::filesystem::remove_all(folder);
    const auto shown = read_png_file(std::string(QUORREL_SOURCE_DIR "/docs/examples/") + e.name + ".png");
    ASSERT_TRUE(drawn.has_value()) << command;
    ASSERT_TRUE(shown.has_value()) << e.name;
    // Size is checked apart from the pixels because a flat pixel array does not tell its shape:
    // 300 by 400 and 400 by 300 hold equally many.
    EXPECT_EQ(drawn->width, e.width);
    EXPECT_EQ(drawn->height, e.height);
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing the pixel data; the badge alone
    // has 592 * 256 = 151,552 pixels.
    EXPECT_TRUE(drawn->rgba == shown->rgba)
        << e.name << ".png differs from the program's output: rebuild the regenerate_examples target and review it";
}

TEST_P(DeviceExampleTest, RefusesAnUnknownArgumentWithItsUsage) {
    const std::string command = std::string("\"") + GetParam().program + "\" --frobnicate 2>/dev/null";
    // system() returns a wait status, not the exit code, so it has to be unpacked below. The shell
    // passes on its command's code, and a program it cannot find gives 127, which does not pass
    // for the 2 expected here.
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

#if defined(QUORREL_BADGE) && defined(QUORREL_MENU) && defined(QUORREL_PORTRAIT)
INSTANTIATE_TEST_SUITE_P(Examples, DeviceExampleTest,
                         ::testing::Values(DeviceExample{"badge", QUORREL_BADGE, 592, 256},
                                           DeviceExample{"menu", QUORREL_MENU, 512, 256},
                                           DeviceExample{"portrait", QUORREL_PORTRAIT, 300, 400}),
                         [](const ::testing::TestParamInfo<DeviceExample>& param_info) {
                             // The name becomes the end of the test's name, so it must be unique
                             // within the suite and hold only letters, digits and underscores. It
                             // is also the stem of the screenshot's file name.
                             return std::string(param_info.param.name);
                         });
#else
// Built without the examples (the sanitizer preset leaves them out).
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(DeviceExampleTest);
#endif
#ifdef QUORREL_SHELF_LABEL
// The label as the emulated SSD1680 shows it, after the driver's bytes.
INSTANTIATE_TEST_SUITE_P(FlushPath, DeviceExampleTest,
                         ::testing::Values(DeviceExample{"shelf_label", QUORREL_SHELF_LABEL, 750, 366}),
                         [](const ::testing::TestParamInfo<DeviceExample>& param_info) {
                             return std::string(param_info.param.name);
                         });
#endif

}  // namespace

}  // namespace quorrel
