// The e-paper clock run headless: its animation and its ghosted still are
// the ones the docs show, too many partials warn, and bad options are refused.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <quorrel/files/gif_file.h>
#include <quorrel/files/image_files.h>

namespace quorrel {

namespace {

namespace fs = std::filesystem;

#ifdef QUORREL_EPAPER_CLOCK
// Gives each test an empty working directory and a way to run the clock as a real program. The
// directory name carries the process id, so test processes running at the same time stay apart,
// while tests inside one process reuse the path in turn because TearDown removes it.
class EpaperClock : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("quorrel_epaper_clock_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string path(const std::string& name) const { return (dir / name).string(); }

    // Runs the clock with `arguments`; returns its exit status, standard error in `errors`.
    int run(const std::string& arguments, std::string& errors) const {
        const std::string err = path("stderr.txt");
        // The line goes through the shell, so callers must put quotes round any path inside
        // `arguments`, as the program and the error file are quoted here.
        const std::string command =
            std::string("\"") + QUORREL_EPAPER_CLOCK + "\" " + arguments + " 2> \"" + err + "\"";
        const int status = std::system(command.c_str());
        std::ifstream in(err);
        // assign replaces what an earlier run left, so one string can serve several runs in a
        // test.
        errors.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // -1 is no exit status, so a shell that did not end normally cannot pass for the 0, 1 or 2
        // the tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    fs::path dir;
};

TEST_F(EpaperClock, WritesTheAnimationAndStillTheDocsShow) {
    std::string errors;
    ASSERT_EQ(run("--gif \"" + path("clock.gif") + "\" --png \"" + path("ghosts.png") + "\"", errors), 0) << errors;
    EXPECT_EQ(errors, "") << "a full refresh every 10 updates stays within the warning";
    const auto made = read_gif_file(path("clock.gif"));
    const auto shown = read_gif_file(QUORREL_SOURCE_DIR "/docs/examples/epaper_clock.gif");
    ASSERT_TRUE(made && shown);
    // Equal lengths are required before the loop, which indexes both animations by the length of
    // the new one.
    ASSERT_EQ(made->size(), shown->size()) << "rebuild the regenerate_epaper_clock target";
    for (std::size_t i = 0; i < made->size(); ++i) {
        EXPECT_EQ((*made)[i].delay_ms, (*shown)[i].delay_ms) << "frame " << i;
        EXPECT_TRUE((*made)[i].image.rgba == (*shown)[i].image.rgba)
            << "frame " << i
            << " differs from docs/examples/epaper_clock.gif: rebuild the regenerate_epaper_clock target";
    }
    // 13 updates: a full refresh (four phases), nine partials, a full, two partials.
    ASSERT_EQ(made->size(), 4u + 9u + 4u + 2u);
    EXPECT_EQ((*made)[0].delay_ms, 750);
    EXPECT_EQ((*made)[4].delay_ms, 1000) << "a partial refresh and the rest of its second";

    const auto still = read_png_file(path("ghosts.png"));
    const auto doc_still = read_png_file(QUORREL_SOURCE_DIR "/docs/examples/epaper_clock_ghosts.png");
    ASSERT_TRUE(still && doc_still);
    EXPECT_TRUE(still->rgba == doc_still->rgba) << "rebuild the regenerate_epaper_clock target";
    // Frames 0 to 3 are the first full refresh and 4 to 12 its nine partials, so 4 + 9 - 1 = 12 is
    // the most ghosted picture.
    EXPECT_TRUE(still->rgba == (*made)[12].image.rgba) << "the still is the last partial before the full refresh";
}

TEST_F(EpaperClock, FullRefreshesTooRareWarnOnce) {
    std::string errors;
    // One full refresh and 13 partials: the 11th passes the limit of 10 and warns. The 12th and
    // 13th must stay silent, because the whole of standard error is compared.
    ASSERT_EQ(run("--gif \"" + path("clock.gif") + "\" --full-every 15 --updates 14", errors), 0) << errors;
    EXPECT_EQ(errors,
              "epaper_clock: 11 partial refreshes since the last full one (warning after 10); ghosts are building up, "
              "do a full refresh\n");
}

TEST_F(EpaperClock, RefusesBadOptionsWithItsUsageAndWritesNothing) {
    std::string errors;
    const std::string gif = " --gif \"" + path("bad.gif") + "\"";
    // The last two cases lack --gif: a still alone or a count alone is not enough to run.
    for (const std::string& bad :
         {"--full-every 0" + gif, "--full-every x" + gif, "--updates 101" + gif, "--frobnicate" + gif,
          gif + " --updates", "--png \"" + path("only.png") + "\"", std::string("--updates 5")}) {
        EXPECT_EQ(run(bad, errors), 2) << bad;
        EXPECT_NE(errors.find("usage: epaper_clock"), std::string::npos) << bad;
        EXPECT_FALSE(fs::exists(path("bad.gif"))) << bad;
        EXPECT_FALSE(fs::exists(path("only.png"))) << bad;
    }
    // This command is well formed but its folder does not exist, so the status is 1 for a failed
    // write, not 2 for wrong usage.
    EXPECT_EQ(run("--gif \"" + path("no/such/folder/clock.gif") + "\"", errors), 1);
    EXPECT_NE(errors.find("epaper_clock: "), std::string::npos) << errors;
    EXPECT_EQ(run("--help", errors), 0);
}
#endif

}  // namespace

}  // namespace quorrel
