// The quorrel_frame tool, run as a user runs it: its PBM is the headless
// demo frame, and its PNG honours zoom and look. (How it refuses bad command
// lines is in test_command_lines.cpp, with every other program.)
#include <gtest/gtest.h>

#include <string>

#include "app/demo_frame.h"
#include <quorrel/headless/headless.h>
#include "tests/support/program_run.h"
#include "tests/support/scratch_dir.h"

namespace quorrel {

namespace {

TEST(FrameTool, PbmIsTheDemoFrameAtThatRefresh) {
    const ScratchDir dir;
    const ProgramRun r =
        run_program(QUORREL_FRAME_TOOL, {"--refresh", "9", "--line", "HELLO", "-o", "f.pbm"}, dir.path());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out + r.err, "");
    const auto written = read_pbm_file(dir.file("f.pbm"));
    ASSERT_TRUE(written);
    EXPECT_TRUE(written->bits == render_demo_frame(9, "HELLO").bits);
}

TEST(FrameTool, PngTakesZoomAndLook) {
    const ScratchDir dir;
    const ProgramRun r = run_program(
        QUORREL_FRAME_TOOL, {"--refresh=1", "--zoom", "2", "--look", "epaper", "--output", "f.png"}, dir.path());
    ASSERT_EQ(r.status, 0) << r.err;
    const auto written = read_png_file(dir.file("f.png"));
    ASSERT_TRUE(written);
    const PackedRaster frame = render_demo_frame(1, "");
    PanelLook look = *find_panel_look("epaper");
    look.zoom = 2;
    const PanelImage expected = to_rgba(frame.bits.data(), frame.width, frame.height, look);
    EXPECT_EQ(written->width, 800);
    EXPECT_EQ(written->height, 600);
    EXPECT_TRUE(written->rgba == expected.rgba);
}

}  // namespace

}  // namespace quorrel
