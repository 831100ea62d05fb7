// The README's two screenshots, taken from the running program's window by
// window_shot, are the demo frame the program draws at those refreshes, in
// the plain look (the end-to-end tests prove the window shows exactly that).
// So a change to the picture or the frame fails here until the screenshots
// are regenerated.
#include <gtest/gtest.h>

#include <string>

#include "app/demo_frame.h"
#include <quorrel/headless/headless.h>
#include <quorrel/panel/panel_look.h>

namespace quorrel {

namespace {

struct Screenshot {
    const char* file;
    int32_t refresh;
};

void PrintTo(const Screenshot& s, std::ostream* os) { *os << s.file; }

class Screenshots : public ::testing::TestWithParam<Screenshot> {};

TEST_P(Screenshots, AreWhatTheProgramDraws) {
    const Screenshot& s = GetParam();
    const auto shown = read_png_file(std::string(QUORREL_SOURCE_DIR "/docs/") + s.file);
    ASSERT_TRUE(shown) << s.file;
    const PackedRaster frame = render_demo_frame(s.refresh, QUORREL_SCREENSHOT_LINE);
    const PanelImage drawn = to_rgba(frame.bits.data(), frame.width, frame.height, kPlainLook);
    ASSERT_EQ(shown->width, drawn.width);
    ASSERT_EQ(shown->height, drawn.height);
    int64_t differing = 0;
    for (int32_t y = 0; y < drawn.height; ++y)
        for (int32_t x = 0; x < drawn.width; ++x) differing += shown->pixel(x, y) != drawn.pixel(x, y);
    EXPECT_EQ(differing, 0) << "docs/" << s.file << " is stale: build the regenerate_screenshots target";
}

INSTANTIATE_TEST_SUITE_P(Readme, Screenshots,
                         ::testing::Values(Screenshot{"window-normal.png", QUORREL_SCREENSHOT_NORMAL_REFRESH},
                                           Screenshot{"window-inverted.png", QUORREL_SCREENSHOT_INVERTED_REFRESH}),
                         [](const ::testing::TestParamInfo<Screenshot>& p) {
                             return p.param.refresh == QUORREL_SCREENSHOT_NORMAL_REFRESH ? std::string("Normal")
                                                                                         : std::string("Inverted");
                         });

}  // namespace

}  // namespace quorrel
