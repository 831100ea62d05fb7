// Grey goldens: the 1-bit goldens' outcomes and messages for levels, PGM
// and PNG references, and the PGM files themselves.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "headless/grey_files.h"
#include "headless/grey_golden.h"
#include "headless/image_files.h"

namespace {

namespace fs = std::filesystem;

class GreyGolden : public ::testing::Test {
protected:
    void SetUp() override {
        ::unsetenv("QUORREL_UPDATE_GOLDEN");
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("quorrel_grey_golden_" + std::to_string(::getpid())) / info->name();
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        ::unsetenv("QUORREL_UPDATE_GOLDEN");
        fs::remove_all(dir.parent_path());
    }
    std::string path(const std::string& name) const { return (dir / name).string(); }
    fs::path dir;
};

// A ramp with a ghost: every level a panel can show in a few pixels.
GreyImage picture() {
    GreyImage g(10, 3);
    for (int32_t x = 0; x < 10; ++x) g.levels[static_cast<std::size_t>(x)] = static_cast<uint8_t>(x * 28);
    g.levels[15] = 24;
    g.levels[25] = 231;
    return g;
}

TEST_F(GreyGolden, MissingReferenceIsWrittenThenMatches) {
    const std::string ref = path("new/state.pgm");
    const GoldenResult first = compare_with_grey_golden(picture(), ref);
    EXPECT_EQ(first.status, GoldenStatus::written);
    EXPECT_EQ(first.message, "no reference yet: wrote " + ref + "; review it and commit it");
    const auto stored = read_pgm_file(ref);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->levels, picture().levels);
    EXPECT_EQ(compare_with_grey_golden(picture(), ref).status, GoldenStatus::matched);
}

TEST_F(GreyGolden, MismatchCountsLevelsAndWritesTheDifferenceInRed) {
    const std::string ref = path("state.pgm");
    ASSERT_TRUE(write_pgm_file(ref, picture()));
    GreyImage off_by_one = picture();
    off_by_one.levels[15] = 25;  // one level is a difference: the model is exact
    off_by_one.levels[2] = 0;
    const GoldenResult r = compare_with_grey_golden(off_by_one, ref);
    EXPECT_EQ(r.status, GoldenStatus::mismatched);
    EXPECT_EQ(r.differing_pixels, 2);
    const std::string diff = path("state.diff.png");
    EXPECT_EQ(r.message, "2 of 30 pixels differ from " + ref + "; differences in red in " + diff);
    const auto picture_of_diff = read_png_file(diff);
    ASSERT_TRUE(picture_of_diff);
    EXPECT_EQ(picture_of_diff->width, 40);
    EXPECT_EQ(picture_of_diff->pixel(5 * 4 + 1, 1 * 4 + 2), 0xFF0000FFu);
    EXPECT_EQ(picture_of_diff->pixel(9 * 4, 0), 0x7E7E7EFFu) << "a level 252 pixel at half brightness";
    EXPECT_EQ(picture_of_diff->pixel(0, 8), 0x000000FFu);

    EXPECT_EQ(compare_with_grey_golden(picture(), ref).status, GoldenStatus::matched);
    EXPECT_FALSE(fs::exists(diff)) << "a stale difference picture is removed";
}

TEST_F(GreyGolden, SizeMismatchAndUpdateAsForOneBitGoldens) {
    const std::string ref = path("state.pgm");
    ASSERT_TRUE(write_pgm_file(ref, GreyImage(4, 4, 200)));
    const GoldenResult r = compare_with_grey_golden(picture(), ref);
    EXPECT_EQ(r.status, GoldenStatus::mismatched);
    EXPECT_EQ(r.differing_pixels, 40);
    EXPECT_EQ(r.message, "size 10 x 3 differs from the reference's 4 x 4 (" + ref + ")");

    ::setenv("QUORREL_UPDATE_GOLDEN", "1", 1);
    EXPECT_EQ(compare_with_grey_golden(picture(), ref).status, GoldenStatus::written);
    ::unsetenv("QUORREL_UPDATE_GOLDEN");
    EXPECT_EQ(compare_with_grey_golden(picture(), ref).status, GoldenStatus::matched);
}

TEST_F(GreyGolden, PngReferenceInThePlainLookComparesExactly) {
    const std::string ref = path("state.png");
    ASSERT_TRUE(write_grey_file(ref, picture()));
    EXPECT_EQ(compare_with_grey_golden(picture(), ref).status, GoldenStatus::matched);
    GreyImage changed = picture();
    changed.levels[0] = 1;
    EXPECT_EQ(compare_with_grey_golden(changed, ref).differing_pixels, 1);
}

TEST_F(GreyGolden, UnreadableReferencesAndEmptyPicturesFail) {
    const std::string ref = path("broken.pgm");
    std::ofstream(ref) << "P5\n10 3\n255\nshort";
    const GoldenResult r = compare_with_grey_golden(picture(), ref);
    EXPECT_EQ(r.status, GoldenStatus::failed);
    EXPECT_EQ(r.message, "could not read the reference " + ref);
    EXPECT_FALSE(compare_with_grey_golden(GreyImage{}, path("none.pgm")).passed());
    EXPECT_FALSE(fs::exists(path("none.pgm")));
    const std::string unwritable = path("file/inside.pgm");
    std::ofstream(path("file")) << "not a folder";
    EXPECT_EQ(compare_with_grey_golden(picture(), unwritable).status, GoldenStatus::failed);
}

TEST(PgmFile, KeepsEveryLevelAndScalesASmallerMaxval) {
    const fs::path dir = fs::temp_directory_path() / ("quorrel_pgm_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    GreyImage all(16, 16);
    for (std::size_t i = 0; i < all.levels.size(); ++i) all.levels[i] = static_cast<uint8_t>(i);
    const std::string full = (dir / "all.pgm").string();
    ASSERT_TRUE(write_pgm_file(full, all));
    const auto back = read_pgm_file(full);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->levels, all.levels);

    const std::string small = (dir / "small.pgm").string();
    std::ofstream(small, std::ios::binary) << "P5 # four levels\n3 1\n3\n" << '\0' << '\1' << '\3';
    const auto scaled = read_pgm_file(small);
    ASSERT_TRUE(scaled);
    EXPECT_EQ(scaled->levels, (std::vector<uint8_t>{0, 85, 255}));
    for (const char* bad : {"P2\n1 1\n255\n0", "P5\n0 1\n255\n\1", "P5\n1 1\n256\n\1", "P5\n2 1\n255\n\1"}) {
        std::ofstream(small, std::ios::binary) << bad;
        EXPECT_FALSE(read_pgm_file(small)) << bad;
    }
    EXPECT_FALSE(write_pgm_file((dir / "no/such/folder.pgm").string(), all));
    fs::remove_all(dir);
}

TEST(PgmFile, BytesReaderIsTheFileReaderAndSaysWhy) {
    GreyImage image(3, 2);
    image.levels = {0, 1, 127, 128, 254, 255};
    const std::string bytes = std::string("P5\n3 2\n255\n") + std::string(image.levels.begin(), image.levels.end());
    const auto back = read_pgm_bytes(bytes, nullptr);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->levels, image.levels);

    ImageReadFailure why;
    EXPECT_FALSE(read_pgm_bytes(bytes.substr(0, bytes.size() - 1), &why));
    EXPECT_EQ(why.error, ImageReadError::truncated);
    EXPECT_FALSE(read_pgm_bytes("P6\n1 1\n255\n\1\1\1", nullptr)) << "a null failure is allowed";
    EXPECT_FALSE(read_pgm_file("/no/such/folder/x.pgm", &why));
    EXPECT_EQ(why.error, ImageReadError::unreadable);
}

TEST(GreyPicture, BlendsLevelsBetweenPaperAndInk) {
    const PanelLook look{1, 0x383838FF, 0xD6D6CEFF, false, 0};
    EXPECT_EQ(blend_level(0, look), 0xD6D6CEFFu);
    EXPECT_EQ(blend_level(255, look), 0x383838FFu);
    EXPECT_EQ(blend_level(24, look), 0xC7C7C0FFu);  // 214 - 158 * 24 / 255 = 199.1; 206 - 150 * 24 / 255 = 191.9
    GreyImage g(2, 1);
    g.levels = {0, 255};
    const PanelImage zoomed = grey_to_rgba(g, PanelLook{2, 0xFFFFFFFF, 0x000000FF, true, 0x808080FF});
    EXPECT_EQ(zoomed.width, 4);
    EXPECT_EQ(zoomed.pixel(0, 0), 0x000000FFu);
    EXPECT_EQ(zoomed.pixel(2, 0), 0xFFFFFFFFu);
    EXPECT_EQ(zoomed.pixel(3, 0), 0x808080FFu);
    EXPECT_EQ(zoomed.pixel(2, 1), 0x808080FFu);
    // With two levels only, the grey picture is the 1-bit picture.
    PackedRaster r(13, 3);
    r.set(2, 1, true), r.set(12, 2, true);
    for (const PanelLook& l : {kPlainLook, kEpaperLook, PanelLook{3, 0x3C9CFFFF, 0, true, 0x202020FF}})
        EXPECT_TRUE(grey_to_rgba(clean_levels(r), l).rgba == to_rgba(r.bits.data(), 13, 3, l).rgba);
}

}  // namespace
