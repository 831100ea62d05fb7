// The PNG chunk check that runs before libpng: what it lets through decodes
// as before, and its size of the pixels' data is the slow count's.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include <quorrel/files/image_files.h>
#include "files/detail/png_scan.h"
#include "tests/support/png_chunks.h"

namespace quorrel {
namespace {

// Builds small PNG files in memory and checks three things: which chunks the scan drops, what it
// writes to its output string, and how many bytes of filtered rows it expects. The chunk tests
// compare the scan's copy with the plain file byte for byte, then decode the crowded file and
// compare pixels. The size tests set a direct count of rows and columns beside the computed size,
// and a last test decodes an interlaced file that holds exactly that many bytes.
const std::string kSignature("\x89PNG\r\n\x1a\n", 8);

// 5 x 3 greys, every pixel its own.
std::string plain_png(const std::string& extra_before_idat = "", const std::string& extra_after_idat = "") {
    std::string pixels;
    // The greys run from 0 to 14 * 17 = 238, so they fit a byte without repeating and a moved
    // pixel would show.
    for (int i = 0; i < 15; ++i) pixels.push_back(static_cast<char>(i * 17));
    return kSignature + png_chunk("IHDR", png_ihdr(5, 3)) + extra_before_idat +
           png_chunk("IDAT", stored_zlib_stream(unfiltered_rows(pixels, 5))) + extra_after_idat + png_chunk("IEND", "");
}

struct Passing {
    const char* name;
    std::string before, after;  // chunks around the IDAT
};

// googletest finds this by its name and prints the case's name instead of dumping its chunks, one
// of which holds 200000 letters.
void PrintTo(const Passing& p, std::ostream* os) { *os << p.name; }

class ChunksThatChangeNoPixel : public ::testing::TestWithParam<Passing> {};

TEST_P(ChunksThatChangeNoPixel, AreLeftOutAndThePictureIsTheSame) {
    const auto expected = read_png_bytes(plain_png(), nullptr);
    ASSERT_TRUE(expected);
    const std::string file = plain_png(GetParam().before, GetParam().after);
    std::string kept;
    ASSERT_TRUE(detail::scan_png_chunks(file, &kept, nullptr));
    EXPECT_EQ(kept, plain_png()) << "only the droppable chunks are gone";
    ImageReadFailure why;
    const auto read = read_png_bytes(file, &why);
    ASSERT_TRUE(read) << why.message;
    EXPECT_TRUE(read->rgba == expected->rgba);
}

// The closing lambda turns each name into part of the test's name, so names must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChunksThatChangeNoPixel,
    ::testing::Values(
        Passing{"LargeText", png_chunk("tEXt", "Comment\0" + std::string(200000, 'c')), ""},
        Passing{"CompressedText", png_chunk("zTXt", std::string("k\0\0", 3) + stored_zlib_stream("v")), ""},
        Passing{"PrivateChunks", png_chunk("prVt", std::string(1000, 'p')), png_chunk("tIME", std::string(7, '\1'))},
        Passing{"AfterThePixels", "", png_chunk("iTXt", std::string("k\0\0\0\0v", 6))}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(PngScan, KeepsAFileWithNothingToDropAsItIs) {
    // Starts non-empty so that the check proves the scan clears it. True with an empty string
    // means nothing was dropped and the input itself can be used.
    std::string kept = "stale";
    ASSERT_TRUE(detail::scan_png_chunks(plain_png(), &kept, nullptr));
    EXPECT_EQ(kept, "") << "no copy made";
}

// The slow count: every pixel of every pass visited, rows counted as they start.
uint64_t slow_filtered_bytes(uint32_t w, uint32_t h, unsigned bits, bool interlaced) {
    // The 1 is the filter byte that leads each row, and the + 7 rounds its bits up to whole bytes:
    // 5 x 3 at 8 bits gives 3 * (1 + 5) = 18.
    if (!interlaced) return uint64_t{h} * (1 + (uint64_t{w} * bits + 7) / 8);
    // First column and row, and the steps between them, for Adam7's seven passes.
    const unsigned x0[] = {0, 4, 0, 2, 0, 1, 0}, dx[] = {8, 8, 4, 4, 2, 2, 1};
    const unsigned y0[] = {0, 0, 4, 0, 2, 0, 1}, dy[] = {8, 8, 8, 4, 4, 2, 2};
    uint64_t total = 0;
    for (int p = 0; p < 7; ++p) {
        uint64_t columns = 0, rows = 0;
        for (uint32_t x = x0[p]; x < w; x += dx[p]) ++columns;
        for (uint32_t y = y0[p]; y < h; y += dy[p]) ++rows;
        // A pass without columns has no rows in the stream, so not even filter bytes count. At
        // width 4 the second pass, starting at column 4, adds nothing.
        if (columns > 0) total += rows * (1 + (columns * bits + 7) / 8);
    }
    return total;
}

TEST(PngScan, FilteredSizeIsTheSlowCountForEveryKindAndShape) {
    // A fixed seed repeats the same sizes on each run, so a failure can be reproduced.
    std::mt19937 random(25);
    // bits is the depth times the samples per pixel: colour 2 has three (8 * 3 = 24), colour 6 has
    // four (16 * 4 = 64).
    const struct {
        unsigned depth, colour, bits;
    } kinds[] = {{1, 0, 1}, {2, 0, 2}, {4, 3, 4}, {8, 0, 8}, {16, 0, 16}, {8, 2, 24}, {8, 4, 16}, {16, 6, 64}};
    for (const auto& k : kinds)
        for (int i = 0; i < 200; ++i) {
            // Sides of 1 to 40 include those too small to reach some passes.
            const auto w = static_cast<uint32_t>(1 + random() % 40), h = static_cast<uint32_t>(1 + random() % 40);
            for (bool interlaced : {false, true})
                ASSERT_EQ(detail::png_filtered_bytes(w, h, k.depth, k.colour, interlaced),
                          slow_filtered_bytes(w, h, k.bits, interlaced))
                    << w << " x " << h << " depth " << k.depth << " colour " << k.colour << " interlaced "
                    << interlaced;
        }
}

TEST(PngScan, AnInterlacedPictureWithExactlyItsDataIsRead) {
    std::string ihdr = png_ihdr(37, 23, 1, 0);
    ihdr[12] = 1;  // Adam7
    // The passes add 6 + 6 + 9 + 18 + 24 + 48 + 66 = 177 bytes, against 23 * 6 = 138 without
    // interlacing. Zeros are valid here: filter type 0, then black pixels.
    const std::string data(detail::png_filtered_bytes(37, 23, 1, 0, true), '\0');
    const std::string file =
        kSignature + png_chunk("IHDR", ihdr) + png_chunk("IDAT", stored_zlib_stream(data)) + png_chunk("IEND", "");
    ImageReadFailure why;
    const auto read = read_png_bytes(file, &why);
    ASSERT_TRUE(read) << why.message;
    EXPECT_EQ(read->width, 37);
}

}  // namespace
}  // namespace quorrel
