// quorrel/headless/headless.h alone reaches every part of the headless library.
#include <quorrel/headless/headless.h>

#include <gtest/gtest.h>

#include <string>

namespace quorrel {

namespace {

TEST(HeadlessUmbrella, ReachesEveryHeader) {
    const FrameFunction dot = [](LowLevelRenderer&, const FrameInfo&) {};  // frame_info.h
    EXPECT_TRUE(render_frame(dot, 8).get(0, 0));                           // frames.h: inverted, so lit
    EXPECT_EQ(golden_diff_path("ref.pbm"), "ref.diff.png");                // golden.h
    std::string why;
    EXPECT_FALSE(run_refresh_sequence(0, 1, kInstantParameters, {}, why).has_value());  // refresh_sequence.h
    const auto compare = &compare_with_grey_golden;                                     // grey_golden.h
    EXPECT_NE(compare, nullptr);
}

}  // namespace

}  // namespace quorrel
