// The window end of the flush path: a region the driver sent comes back as
// the region the user drew, for every mounting.
#include <gtest/gtest.h>

#include <quorrel/host/controller_window.h>

namespace quorrel {
namespace {

using display::Mounting;
using display::Region;

TEST(ControllerWindow, SentRegionsComeBackInTheDrawingsCoordinates) {
    constexpr Mounting all[] = {Mounting::none,       Mounting::rotate_90,     Mounting::rotate_180,
                                Mounting::rotate_270, Mounting::mirror_x,      Mounting::mirror_y,
                                Mounting::transpose,  Mounting::anti_transpose};
    display::FrameBuffers<30, 17> buffers;
    for (Mounting m : all) {
        display::Frame frame(buffers, m);
        for (const Region& r : {Region{0, 0, 30, 17}, Region{3, 4, 5, 6}, Region{29, 16, 1, 1}, Region{0, 9, 30, 2}}) {
            const Region native = display::to_native(r, frame.logical_size(), m);
            EXPECT_EQ(logical_region(frame, native), (RefreshRegion{r.x, r.y, r.w, r.h})) << static_cast<int>(m);
        }
    }
}

}  // namespace
}  // namespace quorrel
