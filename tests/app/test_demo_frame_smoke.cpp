// The demo frame draws the command line where the host expects it.
#include <gtest/gtest.h>

#include "app/demo_frame.h"
#include "tests/support/raster_art.h"

namespace {

TEST(DemoFrameSmoke, LineAppearsInTheFootBand) {
    TestRaster t(400, 300);
    compose_demo_frame(t.r, "");
    const auto base = t.count_on();
    TestRaster u(400, 300);
    compose_demo_frame(u.r, "A");
    EXPECT_EQ(u.count_on() - base, 16);
}

}  // namespace
