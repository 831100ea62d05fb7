// quorrel/display/display.h alone reaches the display library; the coverage
// of every one of its headers is checked by test_umbrellas_cover_their_folders.
#include <quorrel/display/display.h>

#include <gtest/gtest.h>

namespace quorrel {

namespace {

TEST(DisplayUmbrella, ReachesTheFlushPath) {
    const display::Region a{0, 0, 8, 2}, b{4, 1, 8, 4};  // region.h
    EXPECT_EQ(display::united(a, b), (display::Region{0, 0, 12, 5}));
    EXPECT_EQ(display::native_size({400, 300}, display::Mounting::rotate_90), (Size{300, 400}));  // mounting.h
}

}  // namespace

}  // namespace quorrel
