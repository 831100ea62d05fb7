// The quorrel_frame tool, run as a user runs it: its PBM is the headless
// demo frame, and its PNG honours zoom and look. (How it refuses bad command
// lines is in test_command_lines.cpp, with every other program.)
#include <gtest/gtest.h>

#include <filesystem>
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

// The last refresh there is, at once (counting the schedule to it took 6 s):
// 2^31 - 1 lies in an inverted period.
TEST(FrameTool, TheLastRefreshIsDrawnInItsPeriod) {
    const ScratchDir dir;
    const ProgramRun r = run_program(QUORREL_FRAME_TOOL, {"--refresh", "2147483647", "-o", "f.pbm"}, dir.path());
    ASSERT_EQ(r.status, 0) << r.err;
    const auto written = read_pbm_file(dir.file("f.pbm"));
    ASSERT_TRUE(written);
    PackedRaster inverted = render_demo_frame(1, "");
    for (uint8_t& byte : inverted.bits) byte = static_cast<uint8_t>(~byte);
    EXPECT_TRUE(written->bits == inverted.bits);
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

// What stands in the output's place survives a failed write, and the reason
// is the system's.
struct InTheWay {
    const char* name;
    void (*make)(const ScratchDir& dir);  // puts it at dir/f.png
    const char* reason;
    bool (*still_there)(const ScratchDir& dir);
};

void PrintTo(const InTheWay& c, std::ostream* os) { *os << c.name; }

class FrameToolOutput : public ::testing::TestWithParam<InTheWay> {};

TEST_P(FrameToolOutput, FailsWithTheReasonAndKeepsWhatWasThere) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    const ScratchDir dir;
    GetParam().make(dir);
    const ProgramRun r = run_program(QUORREL_FRAME_TOOL, {"-o", "f.png"}, dir.path());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "quorrel_frame: could not write f.png: " + std::string(GetParam().reason) + "\n");
    EXPECT_TRUE(GetParam().still_there(dir));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameToolOutput,
    ::testing::Values(
        InTheWay{"EmptyFolder", [](const ScratchDir& d) { std::filesystem::create_directory(d.path() / "f.png"); },
                 "is a folder", [](const ScratchDir& d) { return std::filesystem::is_directory(d.path() / "f.png"); }},
        InTheWay{"LinkToAFullDisk",
                 [](const ScratchDir& d) { std::filesystem::create_symlink("/dev/full", d.path() / "f.png"); },
                 "No space left on device",
                 [](const ScratchDir& d) { return std::filesystem::is_symlink(d.path() / "f.png"); }}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace

}  // namespace quorrel
