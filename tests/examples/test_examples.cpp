// The example programs run headless and draw exactly the screenshots the
// documentation shows, so neither can drift from the other.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "headless/headless.h"

namespace {

struct Example {
    const char* program;
    const char* screenshot;
};

TEST(Examples, WriteTheScreenshotsTheDocsShow) {
#if defined(QUORREL_DASHBOARD) && defined(QUORREL_CLOCK_FACE)
    const Example examples[] = {
        {QUORREL_DASHBOARD, "dashboard.png"},
        {QUORREL_CLOCK_FACE, "clock_face.png"},
#ifdef QUORREL_WEATHER
        {QUORREL_WEATHER, "weather.png"},  // only where the text fonts are built
#endif
    };
    for (const Example& e : examples) {
        const std::string out = ::testing::TempDir() + "example_" + e.screenshot;
        const std::string command = std::string("\"") + e.program + "\" --png \"" + out + "\"";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        const auto drawn = read_png_file(out);
        const auto shown = read_png_file(std::string(QUORREL_SOURCE_DIR "/docs/examples/") + e.screenshot);
        ASSERT_TRUE(drawn && shown) << e.screenshot;
        EXPECT_EQ(drawn->width, shown->width) << e.screenshot;
        EXPECT_EQ(drawn->height, shown->height) << e.screenshot;
        EXPECT_TRUE(drawn->rgba == shown->rgba)
            << e.screenshot << " differs from the program's output: rebuild the example_screenshots target";
    }
#else
    GTEST_SKIP() << "the examples are not part of this build";
#endif
}

}  // namespace
