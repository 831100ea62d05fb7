// Golden images: a missing reference is written and announced (but not on
// CI), an equal one passes, and a differing one fails with what turned on,
// what turned off and where, and a difference picture beside it.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <quorrel/headless/golden.h>
#include <quorrel/headless/headless.h>
#include <quorrel/panel/panel_look.h>
#include "tests/headless/test_golden_assertion.h"
#include "tests/support/png_chunks.h"
#include "tests/support/scratch_dir.h"

namespace quorrel {

namespace {

namespace fs = std::filesystem;

// The variables that steer the workflow, each unset for the test and put
// back afterwards, so that a CI=true of the machine running the suite does
// not change what the tests see.
class Golden : public ::testing::Test {
protected:
    // The values are saved before anything is cleared, since the later steps destroy them. With
    // all three variables unset and the base empty, a test starts from the same state on every
    // machine and sets only what it is about.
    void SetUp() override {
        for (std::size_t i = 0; i < std::size(kVariables); ++i) {
            const char* v = std::getenv(kVariables[i]);
            // An empty optional records "not set", which is different from set to an empty string.
            // The value is copied because the pointer from getenv may not outlive the unsetenv
            // calls below.
            saved_env[i] = v ? std::optional<std::string>(v) : std::nullopt;
        }
        saved_base = golden_base();
        for (const char* name : kVariables) ::unsetenv(name);
        set_golden_base("");
    }
    // Runs after a failed assertion too, so one test's settings don't leak into the next. A
    // variable that was unset at the start is unset again, because the test itself may have set
    // it.
    void TearDown() override {
        for (std::size_t i = 0; i < std::size(kVariables); ++i) {
            if (saved_env[i])
                ::setenv(kVariables[i], saved_env[i]->c_str(), 1);
            else
                ::unsetenv(kVariables[i]);
        }
        set_golden_base(saved_base);
    }

    std::string path(const std::string& name) const { return dir.file(name); }

    // saved_env is sized from this array and matched to it by index, so a variable added here is
    // saved, cleared and restored with no other change.
    static constexpr const char* kVariables[] = {"QUORREL_UPDATE_GOLDEN", "CI", "QUORREL_GOLDEN_BASE"};
    std::optional<std::string> saved_env[std::size(kVariables)];
    std::string saved_base;
    // googletest builds a new fixture object for each test, so no test sees another's references
    // in here.
    ScratchDir dir;
};

// Row 2 is fully on and (3, 0) is on as well, 13 pixels of 60. The expected counts, boxes and
// colours in the tests below depend on exactly these pixels.
PackedRaster picture() {
    PackedRaster r(12, 5);
    for (int32_t x = 0; x < 12; ++x) r.set(x, 2, true);
    r.set(3, 0, true);
    return r;
}

GoldenResult compare(const PackedRaster& r, const std::string& path) {
    return compare_with_golden(r.bits.data(), r.width, r.height, path);
}

TEST_F(Golden, MissingReferenceIsWrittenAndAnnounced) {
    const std::string ref = path("new/screen.pbm");  // the folder is made too
    ::testing::internal::CaptureStderr();
    // The capture has to surround just this call, because the announcement is compared as a whole
    // string further down.
    const GoldenResult first = compare(picture(), ref);
    const std::string announced = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(first.status, GoldenStatus::written);
    EXPECT_TRUE(first.passed());
    EXPECT_NE(first.message.find("wrote " + ref), std::string::npos) << first.message;
    EXPECT_EQ(announced, "golden: no reference yet: wrote " + ref + "; review it and commit it\n");
    const auto stored = read_pbm_file(ref);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->bits, picture().bits);

    // The same call now finds the file the first one wrote, so the status changes from written to
    // matched.
    const GoldenResult second = compare(picture(), ref);
    EXPECT_EQ(second.status, GoldenStatus::matched);
    EXPECT_EQ(second.differing_pixels, 0);
}

TEST_F(Golden, MissingReferenceFailsOnCiAndNothingIsWritten) {
    ::setenv("CI", "true", 1);
    const GoldenResult r = compare(picture(), path("screen.pbm"));
    EXPECT_EQ(r.status, GoldenStatus::failed);
    EXPECT_NE(r.message.find("no reference " + path("screen.pbm") + ", and CI is set"), std::string::npos) << r.message;
    // An empty listing shows that the failed call left neither a reference nor a difference
    // picture behind.
    EXPECT_EQ(dir.listing(), "");
    ::setenv("CI", "false", 1);  // a CI variable that says no is not CI
    // The result is written and not matched because the failed call above stored nothing, so the
    // reference is still missing.
    EXPECT_EQ(compare(picture(), path("screen.pbm")).status, GoldenStatus::written);
}

TEST_F(Golden, AnUpdateAskedForOnCiStillWrites) {
    ::setenv("CI", "1", 1);
    ::setenv("QUORREL_UPDATE_GOLDEN", "yes", 1);
    // CI alone would make the missing reference a failure, as the test above shows; the update
    // variable takes precedence over it.
    EXPECT_EQ(compare(picture(), path("screen.pbm")).status, GoldenStatus::written);
}

TEST_F(Golden, MismatchSaysWhatTurnedOnAndOffAndWhere) {
    const std::string ref = path("screen.pbm");
    ASSERT_TRUE(compare(picture(), ref).passed());
    PackedRaster changed = picture();
    changed.set(3, 0, false);  // one pixel off
    changed.set(1, 4, true);   // two on
    changed.set(10, 3, true);

    const GoldenResult r = compare(changed, ref);
    EXPECT_EQ(r.status, GoldenStatus::mismatched);
    EXPECT_FALSE(r.passed());
    EXPECT_EQ(r.differing_pixels, 3);
    EXPECT_EQ(r.turned_on, 2);
    EXPECT_EQ(r.turned_off, 1);
    // The box encloses the three changed pixels (3, 0), (1, 4) and (10, 3). Columns 1 to 10 give x
    // 1 and width 10 - 1 + 1 = 10; rows 0 to 4 give y 0 and height 5.
    EXPECT_EQ(r.changed_box.x, 1);
    EXPECT_EQ(r.changed_box.y, 0);
    EXPECT_EQ(r.changed_box.width, 10);
    EXPECT_EQ(r.changed_box.height, 5);
    EXPECT_EQ(r.diff_path, path("screen.diff.png"));
    // The message names the last column and row inclusively, so x 1 with width 10 reads as "1-10".
    // The total of 60 is 12 x 5.
    EXPECT_EQ(r.message, "3 of 60 pixels differ from " + ref +
                             ": 2 turned on, 1 turned off, within columns 1-10 and rows 0-4; see " + r.diff_path +
                             " (turned on in blue, turned off in orange)");
}

TEST_F(Golden, DifferencePictureShowsBothKindsOverTheFaintPicture) {
    const std::string ref = path("screen.pbm");
    ASSERT_TRUE(compare(picture(), ref).passed());
    PackedRaster changed = picture();
    changed.set(3, 0, false);
    changed.set(11, 4, true);
    const GoldenResult r = compare(changed, ref);
    const auto diff = read_png_file(r.diff_path);
    ASSERT_TRUE(diff);
    // Each raster pixel becomes a 4 x 4 block: 12 x 4 = 48 wide and 5 x 4 = 20 high.
    ASSERT_EQ(diff->width, 48);
    ASSERT_EQ(diff->height, 20);
    // Screen pixel (13, 2) lies inside the block of raster pixel (3, 0), which covers columns
    // 12-15 and rows 0-3. Sampling away from the corner shows that the block is filled.
    EXPECT_EQ(diff->pixel(3 * 4 + 1, 0 * 4 + 2), kGoldenTurnedOff);
    EXPECT_EQ(diff->pixel(11 * 4 + 3, 4 * 4 + 3), kGoldenTurnedOn);  // its block's last screen pixel
    // Raster pixel (5, 2) is on in both pictures and (5, 1) is off in both, so these two samples
    // cover the unchanged colours.
    EXPECT_EQ(diff->pixel(5 * 4, 2 * 4), kGoldenUnchangedOn);
    EXPECT_EQ(diff->pixel(5 * 4, 1 * 4), kGoldenUnchangedOff);
    // If the two colours were equal, the checks above could not tell turned on from turned off.
    EXPECT_NE(kGoldenTurnedOn, kGoldenTurnedOff);

    // The reference is left alone, and a later match removes the stale picture.
    EXPECT_EQ(compare(picture(), ref).status, GoldenStatus::matched);
    EXPECT_FALSE(fs::exists(r.diff_path));
}

TEST_F(Golden, SizeMismatchFailsWithoutPicture) {
    const std::string ref = path("screen.pbm");
    ASSERT_TRUE(compare(picture(), ref).passed());
    const GoldenResult r = compare(PackedRaster(12, 6), ref);
    EXPECT_EQ(r.status, GoldenStatus::mismatched);
    // With different sizes there is no pixel-by-pixel count, so the whole new raster counts as
    // differing: 12 x 6 = 72, not the reference's 60.
    EXPECT_EQ(r.differing_pixels, 72);
    EXPECT_TRUE(r.diff_path.empty());
    EXPECT_NE(r.message.find("12 x 6 differs from the reference's 12 x 5"), std::string::npos) << r.message;
}

TEST_F(Golden, UpdateVariableTakesTheUsualYesValues) {
    const std::string ref = path("screen.pbm");
    const PackedRaster blank(12, 5);
    for (const char* yes : {"1", "true", "TRUE", "yes", "Yes", "on", "ON"}) {
        // The reference is missing at the start of each round, so this call writes picture()
        // afresh and passed() accepts that.
        ASSERT_TRUE(compare(picture(), ref).passed());
        ::setenv("QUORREL_UPDATE_GOLDEN", yes, 1);
        EXPECT_EQ(compare(blank, ref).status, GoldenStatus::written) << yes;
        ::unsetenv("QUORREL_UPDATE_GOLDEN");
        // With the variable unset again, a match can only come from the blank raster having
        // replaced the stored picture.
        EXPECT_EQ(compare(blank, ref).status, GoldenStatus::matched) << yes;
        // Without this the next round would start by comparing picture() with the blank reference
        // and stop at the assertion.
        fs::remove(ref);
    }
    ASSERT_TRUE(compare(picture(), ref).passed());
    for (const char* no : {"0", "false", "no", "off", "", "2", "truthy"}) {
        ::setenv("QUORREL_UPDATE_GOLDEN", no, 1);
        // A mismatch leaves the reference as it is, so the one written above serves for all these
        // values. An empty string and a number other than 1 count as no.
        EXPECT_EQ(compare(blank, ref).status, GoldenStatus::mismatched) << '"' << no << '"';
    }
}

TEST_F(Golden, RelativePathsAreTakenFromTheBase) {
    ::setenv("QUORREL_GOLDEN_BASE", path("from_env").c_str(), 1);
    EXPECT_EQ(resolve_golden_path("golden/a.pbm"), path("from_env/golden/a.pbm"));
    // CI is unset by the fixture, so the missing reference is written, which also creates the
    // folders below the base.
    EXPECT_EQ(compare(picture(), "golden/a.pbm").reference_path, path("from_env/golden/a.pbm"));
    EXPECT_TRUE(fs::exists(path("from_env/golden/a.pbm")));

    set_golden_base(path("set"));  // the call wins over the variable
    const GoldenResult r = compare(picture(), "golden/a.pbm");
    // A copy already exists under from_env, so the status written proves that the lookup moved to
    // the new base.
    EXPECT_EQ(r.status, GoldenStatus::written);
    EXPECT_EQ(r.reference_path, path("set/golden/a.pbm"));
    EXPECT_EQ(compare(picture(), "golden/a.pbm").status, GoldenStatus::matched);
    // The base is still set here, and an absolute path ignores it.
    EXPECT_EQ(resolve_golden_path("/abs/a.pbm"), "/abs/a.pbm");

    set_golden_base("");
    ::unsetenv("QUORREL_GOLDEN_BASE");
    EXPECT_EQ(resolve_golden_path("golden/a.pbm"), "golden/a.pbm");  // the current folder, as before
}

TEST_F(Golden, TheCMakeHelperSetsTheTestsSourceFolder) {
    // quorrel_golden_tests(headless_tests) in tests/CMakeLists.txt.
    EXPECT_EQ(std::string(QUORREL_GOLDEN_BASE), std::string(QUORREL_SOURCE_DIR) + "/tests");
    // saved_base was read in SetUp before the base was cleared, so it still shows what was in
    // force when the test began. Calling golden_base() here would see the cleared state.
    EXPECT_EQ(saved_base, QUORREL_GOLDEN_BASE);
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

TEST_F(Golden, MalformedReferencesSayWhy) {
    const struct {
        const char* name;
        // A std::string, because short.pbm contains zero bytes that would end a C string. Its
        // explicit length 11 is the 8 header characters plus 3 bytes of pixels.
        std::string bytes;
        // The text expected after the path. In short.pbm a row of 12 pixels fills 2 bytes, so 5
        // rows promise 10 bytes where the file holds 3.
        const char* why;
    } cases[] = {
        {"text.pbm", "not a picture", "(wrong format): not a PBM or PGM file"},
        {"zero.pbm", "P4\n0 5\n", "(corrupt): a picture of 0 x 5 pixels is empty"},
        {"huge.pbm", "P4\n99999999 5\n", "(too large): 99999999 x 5 pixels is beyond the limit"},
        {"nosize.pbm", "P4\n12\n", "(truncated): the Netpbm header is incomplete or malformed"},
        {"short.pbm", std::string("P4\n12 5\n\0\0\0", 11),
         "(truncated): the header promises 10 bytes of pixels but the file holds 3"},
        {"text.png", "not a picture", "(wrong format): not a PNG file"},
    };
    for (const auto& c : cases) {
        // The stream is a temporary, closed at the end of this statement, so the bytes are in the
        // file before compare reads it.
        std::ofstream(path(c.name), std::ios::binary) << c.bytes;
        const GoldenResult r = compare(picture(), path(c.name));
        // An unreadable reference is neither treated as missing, which would overwrite it, nor
        // reported as a mismatch.
        EXPECT_EQ(r.status, GoldenStatus::failed) << c.name;
        EXPECT_NE(r.message.find("could not read the reference " + path(c.name) + " " + c.why), std::string::npos)
            << r.message;
    }
}

// Asked to update, a reference that cannot be read is replaced like a
// differing one (it was left failing before), and a PNG text chunk that lies
// about its length is refused without allocating what it claims.
TEST_F(Golden, AnUpdateReplacesAnUnreadableReference) {
    const struct {
        const char* name;
        // lying.png has a valid signature and header, then a text chunk claiming 0x7fffffff bytes,
        // the largest length PNG allows, with only three behind it.
        std::string bytes;
    } cases[] = {
        {"text.pbm", "not a picture"},
        {"short.pbm", std::string("P4\n12 5\n\0\0\0", 11)},
        {"lying.png", std::string("\x89PNG\r\n\x1a\n", 8) + png_chunk("IHDR", png_ihdr(12, 5)) +
                          png_chunk_claiming("tEXt", 0x7fffffff, "abc")},
    };
    for (const auto& c : cases) {
        std::ofstream(path(c.name), std::ios::binary) << c.bytes;
        // Checked without the variable first, to show that the file really is unreadable and that
        // only the request to update replaces it.
        EXPECT_EQ(compare(picture(), path(c.name)).status, GoldenStatus::failed) << c.name;
        ::setenv("QUORREL_UPDATE_GOLDEN", "1", 1);
        const GoldenResult r = compare(picture(), path(c.name));
        ::unsetenv("QUORREL_UPDATE_GOLDEN");
        EXPECT_EQ(r.status, GoldenStatus::written) << c.name << ": " << r.message;
        // Runs with the variable unset again, so it reads the replacement back and compares it
        // instead of writing once more.
        EXPECT_EQ(compare(picture(), path(c.name)).status, GoldenStatus::matched) << c.name;
    }
}

TEST_F(Golden, UnwritableReferencesAndEmptyRastersFail) {
    // No folder can be created under /proc, even by root, so the missing reference cannot be
    // written.
    EXPECT_EQ(compare(picture(), "/proc/no-such-folder/x.pbm").status, GoldenStatus::failed);
    // The reference is missing here too, but a raster without pixels fails instead of being
    // stored.
    EXPECT_EQ(compare(PackedRaster(0, 5), path("empty.pbm")).status, GoldenStatus::failed);
}

TEST_F(Golden, AdapterReportsTheMessage) {
    const std::string ref = path("screen.pbm");
    // The reference does not exist yet, so this call writes it, and the adapter counts that as
    // success.
    EXPECT_TRUE(matches_golden(picture().bits.data(), 12, 5, ref));
    // The temporary raster lives until the end of the full expression, so the pointer from data()
    // stays valid during the call.
    const ::testing::AssertionResult r = matches_golden(PackedRaster(12, 5).bits.data(), 12, 5, ref);
    EXPECT_FALSE(r);
    EXPECT_NE(std::string(r.message()).find("pixels differ"), std::string::npos);
}

}  // namespace

}  // namespace quorrel
