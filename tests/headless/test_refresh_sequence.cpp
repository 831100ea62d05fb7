// Refresh sequences without a window: a counter's digits updated by full and
// partial refreshes, its settled states against committed grey goldens, and
// the animation of the whole sequence decoded back frame by frame.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <quorrel/fonts/fonts.h>
#include <quorrel/files/gif_file.h>
#include <quorrel/files/grey_files.h>
#include <quorrel/headless/grey_golden.h>
#include <quorrel/headless/refresh_sequence.h>
#include <quorrel/renderer/low_level_renderer.h>

namespace quorrel {

namespace {

namespace fs = std::filesystem;

// Runs a short list of counter pictures through a simulated e-paper panel and checks what comes
// back: the settled grey picture of each step, the timed frames and the warnings. A step pairs a
// raster with a refresh kind, an optional region and a hold time. The results are compared with
// reference images, with the clean levels of a raster, or with a GIF written to a scratch folder
// and read back. Later tests lower the warning limit, use an instant panel and pass input that
// must be refused.
constexpr int32_t kWidth = 64, kHeight = 24;

// The renderer draws straight into r.bits, so r has to be sized before the renderer is built and
// nothing needs copying back afterwards.
PackedRaster counter(const char* digits) {
    PackedRaster r(kWidth, kHeight);
    LowLevelRenderer renderer(r.bits.data(), kWidth, kHeight);
    renderer.set_font(font_SUPERDIG);
    renderer.draw_string_scaled(4, 4, digits, 2, 2);
    renderer.draw_rectangle(0, 0, kWidth, kHeight, true);
    return r;
}

// The last value is a hold of 500 ms after the refresh. It ends up in the step's last frame: 750 +
// 500 = 1250 ms for a full refresh, 400 + 500 = 900 ms for a partial one.
RefreshStep full(const char* digits) { return {RefreshKind::full, counter(digits), std::nullopt, 500}; }
RefreshStep partial(const char* digits, std::optional<RefreshRegion> region = std::nullopt) {
    return {RefreshKind::partial, counter(digits), region, 500};
}

// Full "10", partials to "11", "12", "13", then "24" asked for only in the
// second digit's columns (the first digit keeps its "1"), then a full "24".
std::vector<RefreshStep> counter_steps() {
    // The region asks for columns 20 to 33. The panel widens a window to whole groups of eight
    // columns, here 16 to 39, which is why the golden test expects columns 0 to 15 to stay
    // unchanged.
    return {full("10"), partial("11"), partial("12"), partial("13"), partial("24", RefreshRegion{20, 0, 14, kHeight}),
            full("24")};
}

RefreshSequenceRun run_counter() {
    std::string why;
    // EXPECT is used because ASSERT cannot leave a function that returns a value. A failed run
    // becomes an empty one, which the size check in the golden test then stops.
    const auto run = run_refresh_sequence(kWidth, kHeight, EpaperParameters{}, counter_steps(), why);
    EXPECT_TRUE(run) << why;
    return run.value_or(RefreshSequenceRun{});
}

class RefreshSequence : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side from sharing a folder, since
        // TearDown deletes the whole of it.
        dir = fs::temp_directory_path() / ("quorrel_sequence_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string path(const std::string& name) const { return (dir / name).string(); }
    fs::path dir;
};

// The committed reference is compared in a copy of its own, so a failing run
// leaves nothing in the source tree; QUORREL_UPDATE_GOLDEN=1 (or yes, true, on) rewrites it in place.
::testing::AssertionResult matches_committed(const GreyImage& image, const std::string& name, const fs::path& scratch) {
    const fs::path committed = fs::path(QUORREL_SOURCE_DIR) / "tests/headless/golden" / name;
    // When updating, the comparison gets the committed path itself, so it can write there, and any
    // result that counts as passed is accepted. The normal path below works on a copy and accepts
    // nothing but a match.
    if (golden_env_is_true(std::getenv("QUORREL_UPDATE_GOLDEN"))) {
        const GoldenResult r = compare_with_grey_golden(image, committed.string());
        return r.passed() ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << r.message;
    }
    // This has to come before the copy, because copy_file throws when its source does not exist.
    if (!fs::exists(committed))
        return ::testing::AssertionFailure()
               << "no reference " << committed.string() << "; run with QUORREL_UPDATE_GOLDEN=1 to write it";
    const fs::path copy = scratch / name;
    fs::copy_file(committed, copy, fs::copy_options::overwrite_existing);
    const GoldenResult r = compare_with_grey_golden(image, copy.string());
    if (r.status == GoldenStatus::matched) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << r.message << " (a copy of " << committed.string()
                                         << "; QUORREL_UPDATE_GOLDEN=1 rewrites it)";
}

TEST_F(RefreshSequence, SettledStatesMatchTheCommittedGreyGoldens) {
    const RefreshSequenceRun run = run_counter();
    // Fatal, because the names below and the fixed indices 0 to 5 rely on exactly six settled
    // pictures.
    ASSERT_EQ(run.settled.size(), 6u);
    const char* names[] = {"counter_0_full.pgm",    "counter_1_partial.pgm",        "counter_2_partial.pgm",
                           "counter_3_partial.pgm", "counter_4_partial_window.pgm", "counter_5_full.pgm"};
    for (std::size_t i = 0; i < run.settled.size(); ++i)
        EXPECT_TRUE(matches_committed(run.settled[i], names[i], dir)) << i;
    // The full refreshes leave exactly the clean raster.
    EXPECT_EQ(run.settled[0].levels, clean_levels(counter("10")).levels);
    // Step 4 left a partly updated, ghosted picture, so equality here shows that the full refresh
    // removes what the partials left behind.
    EXPECT_EQ(run.settled[5].levels, clean_levels(counter("24")).levels);
    // The window refresh left the first digit's columns as they were.
    for (int32_t y = 0; y < kHeight; ++y)
        for (int32_t x = 0; x < 16; ++x)
            ASSERT_EQ(run.settled[4].level(x, y), run.settled[3].level(x, y)) << x << ", " << y;
}

TEST_F(RefreshSequence, FramesPlayEachFlashPhaseForAQuarterThenHoldTheResult) {
    const RefreshSequenceRun run = run_counter();
    std::string phases;
    std::vector<int32_t> durations;
    // A full refresh gives four frames and a partial one gives one, so the six steps make 4 + 4 +
    // 4 = 12. Frames 0 to 3 belong to step 0, frames 4 to 7 to steps 1 to 4, and frame 8 opens the
    // second flash.
    for (const TimedGreyFrame& f : run.frames) {
        phases += std::to_string(f.step) + ":" + flash_phase_name(f.phase) + ", ";
        durations.push_back(f.duration_ms);
    }
    EXPECT_EQ(phases,
              "0:inverse of the old image, 0:all ink, 0:all paper, 0:new image, 1:new image, 2:new image, 3:new image, "
              "4:new image, 5:inverse of the old image, 5:all ink, 5:all paper, 5:new image, ");
    EXPECT_EQ(durations, (std::vector<int32_t>{750, 750, 750, 1250, 900, 900, 900, 900, 750, 750, 750, 1250}));
    // One full step lasts 3 x 750 + 1250 = 3500 ms, so the whole run takes 7000 + 3600 = 10600 ms.
    EXPECT_EQ(run.total_ms, 2 * 3500 + 4 * 900);
    // The second flash starts from the inverse of the ghosted picture it replaces.
    for (std::size_t i = 0; i < run.frames[8].image.levels.size(); ++i)
        ASSERT_EQ(run.frames[8].image.levels[i], 255 - run.settled[4].levels[i]) << i;
    // Four partials in a row stay within the limit of the default parameters.
    EXPECT_TRUE(run.warnings.empty());
}

TEST_F(RefreshSequence, GifDecodesToTheFramesWithTheirDelays) {
    const RefreshSequenceRun run = run_counter();
    const PanelLook look{3, 0x383838FF, 0xD6D6CEFF, true, 0xC4C4BCFF};
    std::string why;
    ASSERT_TRUE(write_sequence_gif(path("counter.gif"), run, look, &why)) << why;
    const auto frames = read_gif_file(path("counter.gif"));
    ASSERT_TRUE(frames);
    ASSERT_EQ(frames->size(), run.frames.size());
    for (std::size_t i = 0; i < frames->size(); ++i) {
        // GIF stores delays in hundredths of a second. Durations such as 750 or 1250 ms are
        // multiples of ten and so come back exactly.
        EXPECT_EQ((*frames)[i].delay_ms, run.frames[i].duration_ms) << i;
        const PanelImage expected = grey_to_rgba(run.frames[i].image, look);
        EXPECT_EQ((*frames)[i].image.width, kWidth * 3);
        // Compared inside EXPECT_TRUE so that a mismatch prints the frame number and not two whole
        // pixel arrays.
        EXPECT_TRUE((*frames)[i].image.rgba == expected.rgba) << "frame " << i << " differs from its grey state";
    }
}

TEST_F(RefreshSequence, WarnsWhenPartialsGoPastTheirLimit) {
    EpaperParameters p;
    // The sequence has four partials in a row. The third is the first to pass a limit of 2, and
    // the fourth adds no second warning.
    p.warn_after_partials = 2;
    std::string why;
    const auto run = run_refresh_sequence(kWidth, kHeight, p, counter_steps(), why);
    ASSERT_TRUE(run) << why;
    ASSERT_EQ(run->warnings.size(), 1u);
    EXPECT_EQ(
        run->warnings[0],
        "3 partial refreshes since the last full one (warning after 2); ghosts are building up, do a full refresh");
}

TEST_F(RefreshSequence, InstantPanelShowsEachRasterCleanAndAtOnce) {
    std::string why;
    const auto run = run_refresh_sequence(kWidth, kHeight, kInstantParameters, counter_steps(), why);
    ASSERT_TRUE(run) << why;
    // Without flash phases each step gives a single frame, and its duration is just the 500 ms
    // hold.
    ASSERT_EQ(run->frames.size(), 6u);
    EXPECT_EQ(run->settled[3].levels, clean_levels(counter("13")).levels);
    EXPECT_EQ(run->frames[0].duration_ms, 500);
}

TEST_F(RefreshSequence, RefusesARasterOfAnotherSizeAndWritesNoGifWhereItCannot) {
    std::vector<RefreshStep> steps = counter_steps();
    // Steps count from 0 in the message, so the third entry is reported as step 2.
    steps[2].raster = PackedRaster(kWidth, kHeight + 1);
    std::string why;
    EXPECT_FALSE(run_refresh_sequence(kWidth, kHeight, EpaperParameters{}, steps, why));
    EXPECT_EQ(why, "step 2's raster is 64 x 25, not the panel's 64 x 24");
    EXPECT_FALSE(run_refresh_sequence(0, kHeight, EpaperParameters{}, {}, why));
    EXPECT_EQ(why, "a panel of 0 x 24 has no pixels");

    // The parent folders do not exist, and the writer must fail without creating them.
    const std::string unwritable = path("missing/folder/counter.gif");
    EXPECT_FALSE(write_sequence_gif(unwritable, run_counter(), kPlainLook, &why));
    EXPECT_FALSE(why.empty());
    EXPECT_FALSE(fs::exists(fs::path(unwritable).parent_path()));
    // A run without frames is refused before a file appears at the path.
    EXPECT_FALSE(write_sequence_gif(path("empty.gif"), RefreshSequenceRun{}, kPlainLook, &why));
    EXPECT_FALSE(fs::exists(path("empty.gif")));
}

}  // namespace

}  // namespace quorrel
