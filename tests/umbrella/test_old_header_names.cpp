// Headers that moved keep their old names: each forwards to its new home, so
// code written against the old names compiles unchanged.
#include <quorrel/headless/atomic_file.h>
#include <quorrel/headless/default_panel.h>
#include <quorrel/headless/epaper_model.h>
#include <quorrel/headless/font_file.h>
#include <quorrel/headless/gif_file.h>
#include <quorrel/headless/grey_files.h>
#include <quorrel/headless/grey_image.h>
#include <quorrel/headless/image_files.h>
#include <quorrel/headless/image_limits.h>
#include <quorrel/headless/panel_look.h>
#include <quorrel/images/grey_image.h>

#include <gtest/gtest.h>

#include <string_view>

namespace quorrel {

namespace {

TEST(OldHeaderNames, EachStillGivesItsNames) {
    EXPECT_EQ(kPanelRasterBytes, 15000u);                                            // default_panel.h
    EXPECT_EQ(partial_window({3, 0, 2, 1}, 400, 300), (RefreshRegion{0, 0, 8, 1}));  // epaper_model.h
    EXPECT_EQ(find_panel_look("epaper")->ink, kEpaperLook.ink);                      // panel_look.h
    EXPECT_EQ(GreyImage(1, 1, 7).level(0, 0), 7);                                    // grey_image.h
    EXPECT_EQ(images::GreyPicture(1, 1, 9.0f).at(0, 0), 9.0f);                       // images/grey_image.h
    ImageReadFailure failure;                                                        // image_limits.h
    EXPECT_FALSE(read_pbm_bytes(std::string_view("P4 1 1\n", 7), &failure));         // image_files.h
    EXPECT_EQ(failure.error, ImageReadError::truncated);
    EXPECT_FALSE(read_pgm_bytes("P2 1 1 255\n0\n", &failure));  // grey_files.h
    EXPECT_EQ(failure.error, ImageReadError::wrong_depth);
    EXPECT_FALSE(write_gif_file("", {}));          // gif_file.h
    EXPECT_FALSE(decode_font_file({}));            // font_file.h
    EXPECT_FALSE(write_file_atomically("", "x"));  // atomic_file.h
}

}  // namespace

}  // namespace quorrel
