// Reading pictures into greys: each kind the reader takes, alpha laid on the
// background, and the refusals with their reasons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <quorrel/files/image_files.h>
#include <quorrel/images/convert.h>
#include <quorrel/images/picture_reader.h>
#include "tests/support/bounded_child.h"
#include "tests/support/jpeg_files.h"
#include "tests/support/png_chunks.h"
#include "tests/support/scratch_dir.h"

namespace quorrel {

namespace {

using namespace quorrel::images;

GreyPicture read_ok(const std::string& file, float background = 255) {
    ImageReadFailure why;
    const auto image = read_picture_bytes(file, ReadOptions{background}, &why);
    EXPECT_TRUE(image) << why.message;
    return image.value_or(GreyPicture{});
}

std::string png_of(uint32_t w, uint32_t h, uint8_t depth, uint8_t colour, const std::string& pixels,
                   const std::string& extra_chunks = "") {
    const std::size_t row_bytes = pixels.size() / h;
    return std::string("\x89PNG\r\n\x1a\n", 8) + png_chunk("IHDR", png_ihdr(w, h, depth, colour)) + extra_chunks +
           png_chunk("IDAT", stored_zlib_stream(unfiltered_rows(pixels, row_bytes))) + png_chunk("IEND", "");
}

TEST(PictureReader, PngOfEveryColourType) {
    // Grey 8-bit.
    GreyPicture g = read_ok(png_of(3, 1, 8, 0, std::string("\x00\x80\xFF", 3)));
    EXPECT_EQ(g.grey, (std::vector<float>{0, 128, 255}));
    // Grey 16-bit, whose high byte decides.
    g = read_ok(png_of(2, 1, 16, 0, std::string("\xFF\xFF\x00\x00", 4)));
    EXPECT_EQ(g.grey, (std::vector<float>{255, 0}));
    // RGB: Rec. 601 luma of pure red, green and blue.
    g = read_ok(png_of(3, 1, 8, 2, std::string("\xFF\x00\x00\x00\xFF\x00\x00\x00\xFF", 9)));
    EXPECT_NEAR(g.grey[0], 0.299 * 255, 0.01);
    EXPECT_NEAR(g.grey[1], 0.587 * 255, 0.01);
    EXPECT_NEAR(g.grey[2], 0.114 * 255, 0.01);
    // 1-bit palette of black and white, pixels 0 1 1 0.
    g = read_ok(png_of(4, 1, 1, 3, std::string("\x60", 1), png_chunk("PLTE", std::string("\0\0\0\xFF\xFF\xFF", 6))));
    EXPECT_EQ(g.grey, (std::vector<float>{0, 255, 255, 0}));
}

TEST(PictureReader, AlphaIsLaidOnTheChosenBackground) {
    // Grey + alpha: black fully opaque, black fully clear, grey 100 half clear.
    const std::string png = png_of(3, 1, 8, 4, std::string("\x00\xFF\x00\x00\x64\x80", 6));
    const GreyPicture on_white = read_ok(png, 255);
    const GreyPicture on_black = read_ok(png, 0);
    EXPECT_FLOAT_EQ(on_white.grey[0], 0);
    EXPECT_FLOAT_EQ(on_black.grey[0], 0);
    EXPECT_FLOAT_EQ(on_white.grey[1], 255);
    EXPECT_FLOAT_EQ(on_black.grey[1], 0);
    const float a = 128 / 255.0f;
    EXPECT_NEAR(on_white.grey[2], a * 100 + (1 - a) * 255, 0.01);
    EXPECT_NEAR(on_black.grey[2], a * 100, 0.01);
}

TEST(PictureReader, PbmAndPgm) {
    // PBM 1 is black: 0b101 -> black, white, black.
    EXPECT_EQ(read_ok(std::string("P4\n3 1\n\xA0", 8)).grey, (std::vector<float>{0, 255, 0}));
    EXPECT_EQ(read_ok(std::string("P5\n# greys\n3 1\n255\n") + std::string("\x00\x40\xFF", 3)).grey,
              (std::vector<float>{0, 64, 255}));
    // maxval 15 scales to 0..255; 16-bit samples are big-endian.
    EXPECT_EQ(read_ok(std::string("P5 2 1 15\n\x0F\x05", 12)).grey, (std::vector<float>{255, 85}));
    EXPECT_EQ(read_ok(std::string("P5 2 1 65535\n\xFF\xFF\x80\x00", 17)).grey[0], 255);
}

uint8_t diagonal(int32_t x, int32_t y) { return static_cast<uint8_t>((x + y) * 4); }

TEST(PictureReader, JpegBaselineAndProgressive) {
    for (const bool progressive : {false, true}) {
        const GreyPicture g = read_ok(grey_jpeg(32, 24, diagonal, 100, progressive));
        ASSERT_EQ(g.width, 32);
        ASSERT_EQ(g.height, 24);
        for (int32_t y = 0; y < 24; ++y)
            for (int32_t x = 0; x < 32; ++x) ASSERT_NEAR(g.at(x, y), diagonal(x, y), 3) << x << ", " << y;
    }
}

TEST(PictureReader, ColourJpegGivesItsLuma) {
    const GreyPicture g = read_ok(solid_jpeg(16, 16, 200, 40, 40));
    EXPECT_NEAR(g.at(8, 8), 0.299 * 200 + 0.587 * 40 + 0.114 * 40, 3);
}

struct Refusal {
    const char* name;
    std::string (*bytes)();
    ImageReadError error;
};
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

std::string small_jpeg() { return grey_jpeg(64, 64, diagonal); }

const Refusal kRefusals[] = {
    {"JpegCutInHalf",
     [] {
         const std::string j = small_jpeg();
         return j.substr(0, j.size() / 2);
     },
     ImageReadError::truncated},
    {"JpegHeaderOnly", [] { return small_jpeg().substr(0, 20); }, ImageReadError::truncated},
    {"JpegWithBogusHuffmanTable",
     [] {
         // The first table's 16 code counts all 0xFF: more codes than can exist.
         std::string j = small_jpeg();
         const std::size_t dht = j.find("\xFF\xC4");
         for (std::size_t i = dht + 5; i < dht + 21; ++i) j[i] = '\xFF';
         return j;
     },
     ImageReadError::corrupt},
    {"JpegWithAStrayMarkerInItsData",
     [] {
         std::string j = small_jpeg();
         j.replace(j.size() / 2, 2, "\xFF\xD9");
         return j;
     },
     ImageReadError::corrupt},
    {"JpegClaiming60000Square", [] { return jpeg_claiming(small_jpeg(), 60000, 60000); }, ImageReadError::too_large},
    {"CmykJpeg", [] { return solid_jpeg(8, 8, 10, 20, 30, true); }, ImageReadError::wrong_depth},
    // A few hundred bytes claiming the largest size allowed: refused before
    // the greys are allocated (260 MB before).
    {"JpegClaimingTheLimitInAFewBytes", [] { return jpeg_claiming(small_jpeg(), 16384, 4096); },
     ImageReadError::truncated},
    // Valid, but 704 scans: each a pass over every coefficient (60 s for a
    // large one before).
    {"JpegOf704Scans", [] { return many_scan_jpeg(64, 64); }, ImageReadError::too_large},
    {"PgmClaiming65536Square", [] { return std::string("P5\n65536 65536\n255\n") + std::string(1, '\0'); },
     ImageReadError::too_large},
    {"PgmShortByOneSample", [] { return std::string("P5\n2 2\n65535\n\0\0\0\0\0\0\0", 20); },
     ImageReadError::truncated},
    {"PgmWithMaxvalZero", [] { return std::string("P5\n1 1\n0\n\0", 10); }, ImageReadError::wrong_depth},
    {"ColourPpm", [] { return std::string("P6\n1 1\n255\n\0\0\0", 14); }, ImageReadError::wrong_depth},
    {"PngClaiming100000Square", huge_claim_png, ImageReadError::too_large},
    {"PbmClaiming65536Square", huge_claim_pbm, ImageReadError::too_large},
    {"NoPictureAtAll", [] { return std::string("GIF89a"); }, ImageReadError::wrong_format},
    {"Empty", [] { return std::string(); }, ImageReadError::wrong_format},
};

class PictureReaderRefuses : public ::testing::TestWithParam<Refusal> {};

TEST_P(PictureReaderRefuses, WithItsReason) {
    ImageReadFailure why;
    EXPECT_FALSE(read_picture_bytes(GetParam().bytes(), {}, &why));
    EXPECT_EQ(image_read_error_name(why.error), std::string(image_read_error_name(GetParam().error))) << why.message;
    EXPECT_FALSE(why.message.empty());
}

TEST_P(PictureReaderRefuses, WithinAMebibyteOfMemory) {
    if (!address_space_limits_work()) GTEST_SKIP() << "an address-space limit cannot work under AddressSanitizer";
    const std::string file = GetParam().bytes();
    EXPECT_EQ(run_in_bounded_child([&] { return read_picture_bytes(file, {}, nullptr) ? 1 : 0; }, int64_t{1} << 20), 0);
}

// The largest picture the limits allow, as a tiny file (a 1-bit PNG of
// 16384 x 4096 compresses to kilobytes): its conversion holds one copy of its
// greys, 256 MiB, and little else (it took 516 MB before, the RGBA and the
// greys at once, then a copy of the greys).
TEST(ConvertPicture, TheLargestPictureStaysWithinItsGreysAndALittleMore) {
    if (!address_space_limits_work()) GTEST_SKIP() << "an address-space limit cannot work under AddressSanitizer";
    const uint32_t width = 16384, height = 4096;
    const std::string row = std::string(1, '\0') + std::string(width / 8, '\x55');
    std::string rows;
    for (uint32_t y = 0; y < height; ++y) rows += row;
    ScratchDir dir;
    const std::string path = dir.write("big.png", png_file(width, height, stored_zlib_stream(rows), 1, 0));
    rows.clear();
    rows.shrink_to_fit();
    const int64_t greys = int64_t{width} * height * 4;
    const int status = run_in_bounded_child(
        [&] {
            ImageReadFailure why;
            const auto raster = convert_picture_file(path, {}, &why);
            return raster && raster->width == int32_t{width} ? 0 : 1;
        },
        greys + (int64_t{48} << 20));
    EXPECT_EQ(status, 0) << (status == kChildOutOfMemory ? "beyond 256 MiB and 48 MiB" : "not converted");
}

TEST(JpegReader, SaysWhichBoundARefusalMet) {
    ImageReadFailure why;
    EXPECT_FALSE(read_picture_bytes(many_scan_jpeg(16, 16), {}, &why));
    EXPECT_EQ(why.message, "a JPEG of more than 100 scans");
    EXPECT_FALSE(read_picture_bytes(jpeg_claiming(small_jpeg(), 16384, 4096), {}, &why));
    EXPECT_NE(why.message.find("cannot hold the 1048576 blocks of the 16384 x 4096 pixels"), std::string::npos)
        << why.message;
    // An ordinary progressive JPEG is well within the scans.
    const std::string progressive = grey_jpeg(
        40, 24, [](int32_t x, int32_t y) { return uint8_t(x * 5 + y); }, 90, true);
    EXPECT_TRUE(read_picture_bytes(progressive, {}, &why)) << why.message;
}

// A progressive colour JPEG at the size limit without subsampling holds
// 384 MiB of coefficients: beyond the decoder's 256 MiB, refused by libjpeg's
// own memory limit rather than allocated.
TEST(JpegReader, AProgressiveJpegBeyondTheDecodersMemoryIsRefused) {
    ImageReadFailure why;
    EXPECT_FALSE(read_picture_bytes(progressive_colour_jpeg(16384, 4096), {}, &why));
    EXPECT_EQ(image_read_error_name(why.error), std::string(image_read_error_name(ImageReadError::too_large)));
    EXPECT_NE(why.message.find("more than 256 MiB to decode"), std::string::npos) << why.message;
}

INSTANTIATE_TEST_SUITE_P(Damaged, PictureReaderRefuses, ::testing::ValuesIn(kRefusals),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(ConvertPicture, RefusesARequestedSizeBeyondTheLimit) {
    ConvertOptions options;
    options.size = {16385, 0};
    ImageReadFailure why;
    EXPECT_FALSE(convert_picture(GreyPicture(4, 4, 100), options, &why));
    EXPECT_EQ(why.error, ImageReadError::too_large);
    // With the shape kept, a thin picture's other side can pass the limit too.
    options.size = {4000, 0};
    EXPECT_FALSE(convert_picture(GreyPicture(1, 100, 100), options, &why));
    EXPECT_EQ(why.error, ImageReadError::too_large);
}

TEST(ConvertPicture, ReadsResizesDithersAndInvertsAFile) {
    ScratchDir folder;
    const std::string path = folder.write("half.pgm", std::string("P5\n4 2\n255\n") + std::string(8, '\xFF'));
    ConvertOptions options;
    options.size = {2, 0};
    options.method = DitherMethod::threshold;
    ImageReadFailure why;
    auto raster = convert_picture_file(path, options, &why);
    ASSERT_TRUE(raster) << why.message;
    EXPECT_EQ(raster->width, 2);
    EXPECT_EQ(raster->height, 1);
    EXPECT_TRUE(raster->get(0, 0) && raster->get(1, 0));
    options.invert = true;
    raster = convert_picture_file(path, options, &why);
    ASSERT_TRUE(raster);
    EXPECT_EQ(raster->bits, std::vector<uint8_t>{0});  // dark, and nothing set past the two pixels
}

}  // namespace

}  // namespace quorrel
