// The quorrel_frame tool, run as a user runs it: its PBM is the headless
// demo frame, its PNG honours zoom and look, and bad arguments fail.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/demo_frame.h"
#include "headless/headless.h"

namespace {

#ifdef QUORREL_FRAME_TOOL
std::string quoted(const std::string& s) {
    std::string q(1, '"');
    q.append(s).push_back('"');
    return q;
}

int run(const std::string& arguments) {
    std::string command = quoted(QUORREL_FRAME_TOOL);
    command.append(" ").append(arguments).append(" 2>/dev/null");
    return std::system(command.c_str());
}

TEST(FrameTool, PbmIsTheDemoFrameAtThatRefresh) {
    const std::string out = ::testing::TempDir() + "frame_tool.pbm";
    ASSERT_EQ(run("--refresh 9 --line HELLO -o " + quoted(out)), 0);
    const auto written = read_pbm_file(out);
    ASSERT_TRUE(written);
    EXPECT_TRUE(written->bits == render_demo_frame(9, "HELLO").bits);
}

TEST(FrameTool, PngTakesZoomAndLook) {
    const std::string out = ::testing::TempDir() + "frame_tool.png";
    ASSERT_EQ(run("--refresh 1 --zoom 2 --look epaper -o " + quoted(out)), 0);
    const auto written = read_png_file(out);
    ASSERT_TRUE(written);
    const PackedRaster frame = render_demo_frame(1, "");
    PanelLook look = *find_panel_look("epaper");
    look.zoom = 2;
    const PanelImage expected = to_rgba(frame.bits.data(), frame.width, frame.height, look);
    EXPECT_EQ(written->width, 800);
    EXPECT_EQ(written->height, 600);
    EXPECT_TRUE(written->rgba == expected.rgba);
}

TEST(FrameTool, RefusesBadArguments) {
    const std::string out = ::testing::TempDir() + "frame_tool_bad.png";
    const std::string to = " -o " + quoted(out);
    const std::vector<std::string> bad = {"", "--refresh" + to, "--look sepia" + to, "--zoom many" + to,
                                          "--frobnicate" + to};
    for (const std::string& args : bad) EXPECT_NE(run(args), 0) << args;
}
#else
TEST(FrameTool, NotBuilt) { GTEST_SKIP() << "the tools are not part of this build"; }
#endif

}  // namespace
