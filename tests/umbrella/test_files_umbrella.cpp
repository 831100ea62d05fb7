// quorrel/files/files.h alone reaches every file format.
#include <quorrel/files/files.h>

#include <gtest/gtest.h>

#include <string_view>

namespace quorrel {

namespace {

TEST(FilesUmbrella, ReachesEveryHeader) {
    ImageReadFailure failure;                                                                // image_limits.h
    EXPECT_TRUE(read_pbm_bytes(std::string_view("P4 1 1\n\x80", 8), &failure).has_value());  // image_files.h
    EXPECT_FALSE(read_pgm_bytes("P5 1 1 255\n", &failure).has_value());                      // grey_files.h
    EXPECT_EQ(failure.error, ImageReadError::truncated);
    EXPECT_FALSE(write_gif_file("", {}));                       // gif_file.h: no frames
    EXPECT_FALSE(decode_font_file({}).has_value());             // font_file.h
    EXPECT_FALSE(write_file_atomically("", "bytes", nullptr));  // atomic_file.h: no name
}

}  // namespace

}  // namespace quorrel
