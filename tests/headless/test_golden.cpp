// Golden images: a missing reference is written, an equal one passes, and a
// differing one fails with its count and a difference picture beside it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "headless/golden.h"
#include "headless/headless.h"
#include "headless/panel_look.h"
#include "tests/headless/test_golden_assertion.h"

namespace {

namespace fs = std::filesystem;

class Golden : public ::testing::Test {
protected:
    void SetUp() override {
        ::unsetenv("QUORREL_UPDATE_GOLDEN");
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("quorrel_golden_" + std::to_string(::getpid())) / info->name();
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string path(const std::string& name) const { return (dir / name).string(); }

    fs::path dir;
};

PackedRaster picture() {
    PackedRaster r(12, 5);
    for (int32_t x = 0; x < 12; ++x) r.set(x, 2, true);
    r.set(3, 0, true);
    return r;
}

GoldenResult compare(const PackedRaster& r, const std::string& path) {
    return compare_with_golden(r.bits.data(), r.width, r.height, path);
}

TEST_F(Golden, MissingReferenceIsWrittenAndSaysSo) {
    const std::string ref = path("new/screen.pbm");  // the folder is made too
    const GoldenResult first = compare(picture(), ref);
    EXPECT_EQ(first.status, GoldenStatus::written);
    EXPECT_TRUE(first.passed());
    EXPECT_NE(first.message.find("wrote " + ref), std::string::npos) << first.message;
    const auto stored = read_pbm_file(ref);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->bits, picture().bits);

    const GoldenResult second = compare(picture(), ref);
    EXPECT_EQ(second.status, GoldenStatus::matched);
    EXPECT_EQ(second.differing_pixels, 0);
}

TEST_F(Golden, MismatchCountsPixelsAndWritesTheDifferenceInRed) {
    const std::string ref = path("screen.pbm");
    ASSERT_TRUE(compare(picture(), ref).passed());
    PackedRaster changed = picture();
    changed.set(3, 0, false);  // one pixel off
    changed.set(0, 4, true);   // one pixel on
    changed.set(11, 4, true);  // and another

    const GoldenResult r = compare(changed, ref);
    EXPECT_EQ(r.status, GoldenStatus::mismatched);
    EXPECT_FALSE(r.passed());
    EXPECT_EQ(r.differing_pixels, 3);
    EXPECT_EQ(r.diff_path, path("screen.diff.png"));
    EXPECT_NE(r.message.find("3 of 60 pixels differ"), std::string::npos) << r.message;

    const auto diff = read_png_file(r.diff_path);
    ASSERT_TRUE(diff);
    ASSERT_EQ(diff->width, 48);
    ASSERT_EQ(diff->height, 20);
    EXPECT_EQ(diff->pixel(3 * 4 + 1, 0 * 4 + 2), 0xFF0000FFu);   // the cleared pixel
    EXPECT_EQ(diff->pixel(11 * 4 + 3, 4 * 4 + 3), 0xFF0000FFu);  // the last lit one, its last screen pixel
    EXPECT_EQ(diff->pixel(5 * 4, 2 * 4), 0x808080FFu);           // on in both
    EXPECT_EQ(diff->pixel(5 * 4, 1 * 4), 0x000000FFu);           // off in both

    // The reference is left alone, and a later match removes the stale picture.
    EXPECT_EQ(compare(picture(), ref).status, GoldenStatus::matched);
    EXPECT_FALSE(fs::exists(r.diff_path));
}

TEST_F(Golden, SizeMismatchFailsWithoutPicture) {
    const std::string ref = path("screen.pbm");
    ASSERT_TRUE(compare(picture(), ref).passed());
    const GoldenResult r = compare(PackedRaster(12, 6), ref);
    EXPECT_EQ(r.status, GoldenStatus::mismatched);
    EXPECT_EQ(r.differing_pixels, 72);
    EXPECT_TRUE(r.diff_path.empty());
    EXPECT_NE(r.message.find("12 x 6 differs from the reference's 12 x 5"), std::string::npos) << r.message;
}

TEST_F(Golden, UpdateVariableRewritesADifferingReference) {
    const std::string ref = path("screen.pbm");
    ASSERT_TRUE(compare(picture(), ref).passed());
    const PackedRaster blank(12, 5);
    ::setenv("QUORREL_UPDATE_GOLDEN", "1", 1);
    EXPECT_EQ(compare(blank, ref).status, GoldenStatus::written);
    ::unsetenv("QUORREL_UPDATE_GOLDEN");
    EXPECT_EQ(compare(blank, ref).status, GoldenStatus::matched);
}

TEST_F(Golden, PngReferencesCompareByBrightness) {
    const std::string ref = path("screen.png");
    const PackedRaster r = picture();
    EXPECT_EQ(compare(r, ref).status, GoldenStatus::written);
    EXPECT_EQ(compare(r, ref).status, GoldenStatus::matched);
    // A reference drawn in another look still reads as its bits.
    ASSERT_TRUE(write_png_file(ref, to_rgba(r.bits.data(), r.width, r.height, PanelLook{1, 0xE0E0E0FF, 0x202020FF})));
    EXPECT_EQ(compare(r, ref).status, GoldenStatus::matched);
}

TEST_F(Golden, UnreadableOrUnwritableReferencesFail) {
    fs::create_directories(dir);
    std::ofstream(path("junk.pbm")) << "not a picture";
    EXPECT_EQ(compare(picture(), path("junk.pbm")).status, GoldenStatus::failed);
    EXPECT_EQ(compare(picture(), "/proc/no-such-folder/x.pbm").status, GoldenStatus::failed);
    EXPECT_EQ(compare(PackedRaster(0, 5), path("empty.pbm")).status, GoldenStatus::failed);
}

TEST_F(Golden, AdapterReportsTheMessage) {
    const std::string ref = path("screen.pbm");
    EXPECT_TRUE(matches_golden(picture().bits.data(), 12, 5, ref));
    const ::testing::AssertionResult r = matches_golden(PackedRaster(12, 5).bits.data(), 12, 5, ref);
    EXPECT_FALSE(r);
    EXPECT_NE(std::string(r.message()).find("pixels differ"), std::string::npos);
}

}  // namespace
