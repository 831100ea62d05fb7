// Grey goldens: the 1-bit goldens' workflow, messages and difference picture
// for levels (nearer ink and nearer paper instead of on and off), PGM and PNG
// references, and the PGM files themselves.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <quorrel/files/grey_files.h>
#include <quorrel/headless/grey_golden.h>
#include <quorrel/files/image_files.h>

namespace quorrel {

namespace {

namespace fs = std::filesystem;

// The variables that steer the workflow are unset for each test and put back
// afterwards, so that a CI=true of the machine running the suite does not
// change what the tests see.
class GreyGolden : public ::testing::Test {
protected:
    void SetUp() override {
        for (std::size_t i = 0; i < std::size(kVariables); ++i) {
            // The value is copied into a std::string before unsetenv, because the pointer from
            // getenv may not outlive a change to the environment. An unset variable becomes
            // nullopt, distinct from one set to an empty string, so TearDown can restore either
            // state.
            const char* v = std::getenv(kVariables[i]);
            saved_env[i] = v ? std::optional<std::string>(v) : std::nullopt;
            ::unsetenv(kVariables[i]);
        }
        // One test points the base into dir, which TearDown deletes; without setting the old base
        // back, later relative references would resolve in a deleted folder.
        saved_base = golden_base();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps simultaneous runs of the suite apart and the test name keeps tests
        // apart. remove_all clears what an earlier process with the same id may have left, since a
        // leftover reference would turn an expected written into matched.
        dir = fs::temp_directory_path() / ("quorrel_grey_golden_" + std::to_string(::getpid())) / info->name();
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        for (std::size_t i = 0; i < std::size(kVariables); ++i) {
            if (saved_env[i])
                ::setenv(kVariables[i], saved_env[i]->c_str(), 1);
            else
                ::unsetenv(kVariables[i]);
        }
        set_golden_base(saved_base);
        // Drops the whole per-process folder, not just this test's part. That relies on the tests
        // of one process running one after another; SetUp creates the path again for the next one.
        fs::remove_all(dir.parent_path());
    }
    std::string path(const std::string& name) const { return (dir / name).string(); }

    static constexpr const char* kVariables[] = {"QUORREL_UPDATE_GOLDEN", "CI"};
    // Entry i belongs to kVariables[i]; taking the size from the array keeps both in step when a
    // variable is added.
    std::optional<std::string> saved_env[std::size(kVariables)];
    std::string saved_base;
    fs::path dir;
};

// A ramp with a ghost: every level a panel can show in a few pixels.
GreyImage picture() {
    // Levels run from 0 for paper to 255 for full ink and are stored row by row, so index 15 is
    // (5, 1) and index 25 is (5, 2). The ramp fills row 0 with 0, 28, 56 up to 252, which still
    // fits a byte.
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

TEST_F(GreyGolden, MismatchCountsLevelsAndWritesTheDifferencePicture) {
    const std::string ref = path("state.pgm");
    ASSERT_TRUE(write_pgm_file(ref, picture()));
    GreyImage off_by_one = picture();
    off_by_one.levels[15] = 25;  // one level is a difference: the model is exact
    // (2, 0) falls from 56 to 0, nearer paper, while (5, 1) rises from 24 to 25, nearer ink. These
    // two points give the inclusive columns 2-5 and rows 0-1 of the message.
    off_by_one.levels[2] = 0;
    const GoldenResult r = compare_with_grey_golden(off_by_one, ref);
    EXPECT_EQ(r.status, GoldenStatus::mismatched);
    EXPECT_EQ(r.differing_pixels, 2);
    const std::string diff = path("state.diff.png");
    EXPECT_EQ(r.diff_path, diff);
    EXPECT_EQ(r.message, "2 of 30 pixels differ from " + ref +
                             ": 1 nearer ink, 1 nearer paper, within columns 2-5 and rows 0-1; see " + diff +
                             " (nearer ink in blue, nearer paper in orange)");
    const auto picture_of_diff = read_png_file(diff);
    ASSERT_TRUE(picture_of_diff);
    // Each picture pixel becomes a 4 x 4 block, hence 10 * 4 = 40 and the x * 4 + dx coordinates
    // below, where dx stays within 0 to 3.
    EXPECT_EQ(picture_of_diff->width, 40);
    EXPECT_EQ(picture_of_diff->pixel(5 * 4 + 1, 1 * 4 + 2), kGoldenTurnedOn) << "nearer ink";
    EXPECT_EQ(picture_of_diff->pixel(2 * 4 + 3, 0 * 4 + 3), kGoldenTurnedOff) << "nearer paper";
    EXPECT_EQ(picture_of_diff->pixel(9 * 4, 0), 0x494949FFu) << "level 252 faint: 0x4A * 252 / 255 = 73.1";
    EXPECT_EQ(picture_of_diff->pixel(0, 8), kGoldenUnchangedOff);

    EXPECT_EQ(compare_with_grey_golden(picture(), ref).status, GoldenStatus::matched);
    EXPECT_FALSE(fs::exists(diff)) << "a stale difference picture is removed";
}

TEST_F(GreyGolden, MismatchSaysWhatGotLighterAndDarkerAndWhere) {
    const std::string ref = path("state.pgm");
    GreyImage before = picture();
    before.levels[10] = 255;  // (0, 1): full ink, unchanged
    ASSERT_TRUE(write_pgm_file(ref, before));
    GreyImage after = before;
    after.levels[13] = 255;  // (3, 1) nearer ink: paper to ink
    after.levels[29] = 1;    // (9, 2) nearer ink by one level
    after.levels[7] = 195;   // (7, 0) nearer paper by one level
    after.levels[6] = 100;   // (6, 0) nearer paper
    after.levels[25] = 0;    // (5, 2) nearer paper: the ghost gone

    const GoldenResult r = compare_with_grey_golden(after, ref);
    EXPECT_EQ(r.status, GoldenStatus::mismatched);
    EXPECT_EQ(r.differing_pixels, 5);
    EXPECT_EQ(r.turned_on, 2) << "nearer ink";
    EXPECT_EQ(r.turned_off, 3) << "nearer paper";
    // The box spans the outermost changes: columns 3 to 9 and rows 0 to 2, so the width is 9 - 3 +
    // 1 = 7 and the height 2 - 0 + 1 = 3.
    EXPECT_EQ(r.changed_box.x, 3);
    EXPECT_EQ(r.changed_box.y, 0);
    EXPECT_EQ(r.changed_box.width, 7);
    EXPECT_EQ(r.changed_box.height, 3);
    EXPECT_NE(r.message.find(": 2 nearer ink, 3 nearer paper, within columns 3-9 and rows 0-2; see "),
              std::string::npos)
        << r.message;

    // The same kind of picture as a 1-bit golden's: ink and paper faint, the
    // two kinds of difference in its two colours.
    const auto diff = read_png_file(r.diff_path);
    ASSERT_TRUE(diff);
    EXPECT_EQ(diff->pixel(0 * 4 + 2, 1 * 4 + 2), kGoldenUnchangedOn);
    EXPECT_EQ(diff->pixel(4 * 4 + 2, 2 * 4 + 2), kGoldenUnchangedOff);
    EXPECT_EQ(diff->pixel(3 * 4, 1 * 4), kGoldenTurnedOn);
    EXPECT_EQ(diff->pixel(9 * 4 + 3, 2 * 4 + 3), kGoldenTurnedOn);
    EXPECT_EQ(diff->pixel(7 * 4, 0), kGoldenTurnedOff);
    EXPECT_EQ(diff->pixel(5 * 4 + 1, 2 * 4 + 1), kGoldenTurnedOff);
}

TEST_F(GreyGolden, FollowsTheGoldenBaseCiAndTheUpdateVariable) {
    set_golden_base(path("base"));
    const GoldenResult first = compare_with_grey_golden(picture(), "golden/state.pgm");
    EXPECT_EQ(first.status, GoldenStatus::written);
    EXPECT_EQ(first.reference_path, path("base/golden/state.pgm"));
    EXPECT_TRUE(read_pgm_file(path("base/golden/state.pgm")));

    GreyImage changed = picture();
    changed.levels[0] = 9;
    ::setenv("QUORREL_UPDATE_GOLDEN", "yes", 1);  // the 1-bit goldens' yes values, not only 1
    // The stored level 0 and the new 9 differ, yet the update variable makes the comparison
    // replace the reference and report written. The next check, with the variable unset again, can
    // match because the file was really replaced.
    EXPECT_EQ(compare_with_grey_golden(changed, "golden/state.pgm").status, GoldenStatus::written);
    ::unsetenv("QUORREL_UPDATE_GOLDEN");
    EXPECT_EQ(compare_with_grey_golden(changed, "golden/state.pgm").status, GoldenStatus::matched);

    ::setenv("CI", "true", 1);
    // On CI a missing reference is a failure instead of a first write, so a reference that nobody
    // committed cannot pass there unnoticed.
    const GoldenResult on_ci = compare_with_grey_golden(picture(), "golden/missing.pgm");
    EXPECT_EQ(on_ci.status, GoldenStatus::failed);
    EXPECT_NE(on_ci.message.find("no reference " + path("base/golden/missing.pgm") + ", and CI is set"),
              std::string::npos)
        << on_ci.message;
    EXPECT_FALSE(fs::exists(path("base/golden/missing.pgm")));
}

TEST_F(GreyGolden, MalformedReferencesSayWhy) {
    const struct {
        const char* name;
        // The two cases with zero bytes need a std::string with an explicit length, as a plain
        // literal would be cut at the first zero. For deep.pgm the length is 3 + 4 + 6 + 2 = 15.
        std::string bytes;
        // The brackets hold the kind of failure and the rest the detail. The same bytes give
        // different words for text.pgm and text.png, because the ending of the name picks the
        // reader.
        const char* why;
    } cases[] = {
        {"text.pgm", "not a picture", "(wrong format): not a PBM or PGM file"},
        {"bits.pgm", "P4\n8 1\n\xFF", "(wrong depth): a 1-bit PBM, not a PGM (greys)"},
        {"deep.pgm", std::string("P5\n1 1\n65535\n\0\0", 15),
         "(wrong depth): a 16-bit PGM (maximum grey 65535): grey levels are read from 8-bit PGMs only"},
        {"maxval.pgm", std::string("P5\n1 1\n0\n\0", 10), "(wrong depth): a maximum grey of 0 (PGM allows 1 to 65535)"},
        {"zero.pgm", "P5\n0 3\n255\n", "(corrupt): a picture of 0 x 3 pixels is empty"},
        {"wide.pgm", "P5\n20000 3\n255\n", "(too large): 20000 x 3 pixels is beyond the limit"},
        {"nomax.pgm", "P5\n10 3\n", "(truncated): the Netpbm header is incomplete or malformed"},
        {"text.png", "not a picture", "(wrong format): not a PNG file"},
    };
    for (const auto& c : cases) {
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before the comparison reads it.
        std::ofstream(path(c.name), std::ios::binary) << c.bytes;
        const GoldenResult r = compare_with_grey_golden(picture(), path(c.name));
        EXPECT_EQ(r.status, GoldenStatus::failed) << c.name;
        EXPECT_NE(r.message.find("could not read the reference " + path(c.name) + " " + c.why), std::string::npos)
            << r.message;
    }
}

TEST_F(GreyGolden, SizeMismatchAndUpdateAsForOneBitGoldens) {
    const std::string ref = path("state.pgm");
    ASSERT_TRUE(write_pgm_file(ref, GreyImage(4, 4, 200)));
    const GoldenResult r = compare_with_grey_golden(picture(), ref);
    EXPECT_EQ(r.status, GoldenStatus::mismatched);
    // 40 is the larger width times the larger height, 10 * 4, not the 30 pixels of the picture or
    // the 16 of the reference.
    EXPECT_EQ(r.differing_pixels, 40);
    EXPECT_EQ(r.message, "size 10 x 3 differs from the reference's 4 x 4 (" + ref + ")");

    ::setenv("QUORREL_UPDATE_GOLDEN", "1", 1);
    EXPECT_EQ(compare_with_grey_golden(picture(), ref).status, GoldenStatus::written);
    ::unsetenv("QUORREL_UPDATE_GOLDEN");
    EXPECT_EQ(compare_with_grey_golden(picture(), ref).status, GoldenStatus::matched);
}

TEST_F(GreyGolden, PngReferenceInThePlainLookComparesExactly) {
    const std::string ref = path("state.png");
    // In the plain look ink is white and paper black, so a level is stored as the grey of the same
    // value; the last check relies on this to tell 0 from 1.
    ASSERT_TRUE(write_grey_file(ref, picture()));
    EXPECT_EQ(compare_with_grey_golden(picture(), ref).status, GoldenStatus::matched);
    GreyImage changed = picture();
    changed.levels[0] = 1;
    EXPECT_EQ(compare_with_grey_golden(changed, ref).differing_pixels, 1);
}

TEST_F(GreyGolden, UnreadableReferencesAndEmptyPicturesFail) {
    const std::string ref = path("broken.pgm");
    // The header asks for 10 * 3 = 30 bytes, one for each pixel, and the word after it supplies 5.
    std::ofstream(ref) << "P5\n10 3\n255\nshort";
    const GoldenResult r = compare_with_grey_golden(picture(), ref);
    EXPECT_EQ(r.status, GoldenStatus::failed);
    EXPECT_EQ(r.message, "could not read the reference " + ref +
                             " (truncated): the header promises 30 bytes of pixels but the file holds 5");
    // An empty picture has to fail even though its reference is missing, or it would be stored as
    // a new reference.
    EXPECT_FALSE(compare_with_grey_golden(GreyImage{}, path("none.pgm")).passed());
    EXPECT_FALSE(fs::exists(path("none.pgm")));
    const std::string unwritable = path("file/inside.pgm");
    // A regular file stands where a folder is needed, so the reference can be neither read nor
    // created, whatever the permissions of the user who runs the test.
    std::ofstream(path("file")) << "not a folder";
    EXPECT_EQ(compare_with_grey_golden(picture(), unwritable).status, GoldenStatus::failed);
}

TEST(PgmFile, KeepsEveryLevelAndScalesASmallerMaxval) {
    const fs::path dir = fs::temp_directory_path() / ("quorrel_pgm_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    GreyImage all(16, 16);
    // 16 x 16 gives 256 pixels, one for each level a byte can hold.
    for (std::size_t i = 0; i < all.levels.size(); ++i) all.levels[i] = static_cast<uint8_t>(i);
    const std::string full = (dir / "all.pgm").string();
    ASSERT_TRUE(write_pgm_file(full, all));
    const auto back = read_pgm_file(full);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->levels, all.levels);

    const std::string small = (dir / "small.pgm").string();
    // A maximum of 3 is stretched to 255, so 1 becomes 1 * 255 / 3 = 85. The zero pixel is
    // streamed as a char, since inside the literal it would end the text.
    std::ofstream(small, std::ios::binary) << "P5 # four levels\n3 1\n3\n" << '\0' << '\1' << '\3';
    const auto scaled = read_pgm_file(small);
    ASSERT_TRUE(scaled);
    EXPECT_EQ(scaled->levels, (std::vector<uint8_t>{0, 85, 255}));
    // In order: the ASCII variant, a width of 0, a maximum of 256 that needs two bytes a pixel,
    // and one byte of data for two pixels.
    for (const char* bad : {"P2\n1 1\n255\n0", "P5\n0 1\n255\n\1", "P5\n1 1\n256\n\1", "P5\n2 1\n255\n\1"}) {
        std::ofstream(small, std::ios::binary) << bad;
        EXPECT_FALSE(read_pgm_file(small)) << bad;
    }
    // Unlike the golden comparison, the plain writer does not create missing folders.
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
    // why still holds truncated from the earlier call, so this also checks that a new failure
    // overwrites the old one.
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
    // Two pixels at zoom 2 give a width of 4. The second block covers columns 2 and 3, and its
    // last column and row are grid, which leaves (2, 0) as its one ink pixel.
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

}  // namespace quorrel
