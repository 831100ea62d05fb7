// Animated GIFs: frames and delays come back as written, and a write that
// fails leaves nothing behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <quorrel/files/gif_file.h>
#include <quorrel/files/image_files.h>
#include <quorrel/panel/panel_look.h>
#include <quorrel/renderer/packed_layout.h>

namespace quorrel {

namespace fs = std::filesystem;

namespace {

// A folder of the test's own, removed with everything in it.
struct ScratchFolder {
    fs::path path;
    ScratchFolder() {
        // mkdtemp replaces the six X in place and creates the folder, so it needs a writable
        // string, which then holds the real name. If it fails, the path stays empty.
        std::string pattern = (fs::temp_directory_path() / "quorrel_gif_XXXXXX").string();
        path = mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
    }
    ~ScratchFolder() {
        // The overload with an error code is used because an exception thrown from a destructor
        // would end the program.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    // The order of a directory listing is not defined, so the result is compared only with lists
    // of one name or none.
    std::vector<std::string> names() const {
        std::vector<std::string> all;
        for (const auto& entry : fs::directory_iterator(path)) all.push_back(entry.path().filename().string());
        return all;
    }
};

// A 12 x 5 raster with a diagonal that moves by `shift`, in `look`.
PanelImage diagonal(int32_t shift, const PanelLook& look) {
    // 12 x 5 pixels are 60 bits, or 7.5 bytes, which takes 8.
    std::vector<uint8_t> bits(8, 0);  // 60 pixels
    for (int32_t y = 0; y < 5; ++y) {
        // Rows follow one another without padding, so pixel x of row y is bit y * 12 + x. For row
        // 2 and shift 1 that is 24 + 3 = 27. The remainder keeps the pixel inside its row for any
        // shift that is not negative.
        const int32_t i = y * 12 + (y + shift) % 12;
        packed::set_bit(bits.data(), i, true);
    }
    return to_rgba(bits.data(), 12, 5, look);
}

TEST(GifFile, FramesAndDelaysReadBackAsWritten) {
    ScratchFolder folder;
    PanelLook look = kEpaperLook;
    // Each pixel becomes a 3 x 3 block, so the 12 x 5 raster gives the 36 x 15 picture checked
    // below.
    look.zoom = 3;
    look.grid = true;  // three colours
    const std::vector<GifFrame> frames = {
        {diagonal(0, look), 500}, {diagonal(1, look), 120}, {diagonal(2, look), 2000}};
    const std::string path = (folder.path / "run.gif").string();
    std::string why;
    ASSERT_TRUE(write_gif_file(path, frames, &why)) << why;
    EXPECT_EQ(folder.names(), std::vector<std::string>{"run.gif"}) << "no temporary left";

    const auto back = read_gif_file(path);
    ASSERT_TRUE(back.has_value());
    // The lengths must agree before the loop indexes both lists.
    ASSERT_EQ(back->size(), frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ((*back)[i].delay_ms, frames[i].delay_ms) << "frame " << i;
        EXPECT_EQ((*back)[i].image.width, 36);
        EXPECT_EQ((*back)[i].image.height, 15);
        EXPECT_TRUE((*back)[i].image.rgba == frames[i].image.rgba) << "frame " << i << " differs";
    }
}

TEST(GifFile, DelaysAreKeptInHundredthsAndNeverZero) {
    ScratchFolder folder;
    const PanelImage still = diagonal(0, kPlainLook);
    // Covers zero, a value that would round down to zero, a half step, and a long delay that is
    // not a multiple of ten.
    const std::vector<GifFrame> frames = {{still, 0}, {still, 4}, {still, 15}, {still, 1234}};
    const std::string path = (folder.path / "d.gif").string();
    ASSERT_TRUE(write_gif_file(path, frames));
    const auto back = read_gif_file(path);
    ASSERT_TRUE(back.has_value());
    std::vector<int32_t> delays;
    for (const GifFrame& f : *back) delays.push_back(f.delay_ms);
    // GIF counts in units of 10 ms. 0 and 4 would both round to 0 units and are raised to 1, 15
    // rounds up to 2, and 1234 becomes 123 units, which reads back as 1230.
    EXPECT_EQ(delays, (std::vector<int32_t>{10, 10, 20, 1230}));
}

TEST(GifFile, ManyColoursAreMappedToTheNearestOfAFixedCube) {
    ScratchFolder folder;
    PanelImage ramp;
    ramp.width = 300;
    ramp.height = 2;
    for (int32_t y = 0; y < 2; ++y)
        for (int32_t x = 0; x < 300; ++x) {
            // Red runs from 0 at x = 0 to 255 at x = 299 and passes every value between. With
            // green its opposite and blue 0 or 255 by row, that makes 512 colours, twice what one
            // GIF palette can hold.
            const auto v = static_cast<uint8_t>(x * 255 / 299);
            ramp.rgba.insert(ramp.rgba.end(), {v, static_cast<uint8_t>(255 - v), static_cast<uint8_t>(y * 255), 255});
        }
    const std::string path = (folder.path / "ramp.gif").string();
    const GifFrame frame{ramp, 100};
    ASSERT_TRUE(write_gif_file(path, std::span(&frame, 1)));
    const auto back = read_gif_file(path);
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->size(), 1u);
    const PanelImage& shown = (*back)[0].image;
    int worst = 0;
    for (std::size_t i = 0; i < ramp.rgba.size(); ++i)
        worst = std::max(worst, std::abs(int{shown.rgba[i]} - int{ramp.rgba[i]}));
    // The bound allows steps of up to 52 between neighbouring levels; six even levels over 0 to
    // 255 lie 51 apart. Alpha is in the loop too, so opaque pixels must stay nearly opaque.
    EXPECT_LE(worst, 26) << "half a step of the coarsest channel";
}

struct FailingWrite {
    const char* name;
    // Chooses the set-up as well as the target: when false, an old file is put in place first and
    // must survive.
    bool into_missing_folder;
    std::vector<GifFrame> frames;
    const char* reason;  // part of the explanation
};

void PrintTo(const FailingWrite& c, std::ostream* os) { *os << c.name; }

class GifFileFailure : public ::testing::TestWithParam<FailingWrite> {};

TEST_P(GifFileFailure, SaysWhyAndLeavesTheOldFileAlone) {
    ScratchFolder folder;
    const fs::path target = GetParam().into_missing_folder ? folder.path / "missing" / "x.gif" : folder.path / "x.gif";
    // The unnamed stream closes at the end of the statement, so "old" is in the file before the
    // writer is called.
    if (!GetParam().into_missing_folder) std::ofstream(target) << "old";
    std::string why;
    EXPECT_FALSE(write_gif_file(target.string(), GetParam().frames, &why));
    EXPECT_NE(why.find(GetParam().reason), std::string::npos) << why;
    if (GetParam().into_missing_folder) {
        // Neither a file nor the missing folder itself may have been created.
        EXPECT_TRUE(folder.names().empty());
    } else {
        // A temporary left beside the old file would add a second name here.
        EXPECT_EQ(folder.names(), std::vector<std::string>{"x.gif"});
        std::ifstream in(target);
        std::string old;
        in >> old;
        EXPECT_EQ(old, "old");
    }
}

// In the second case the frames are 12 x 5 and 4 x 4. Two zero bytes are enough for the latter,
// since 16 pixels take 16 bits, and they last until the frame has been built.
INSTANTIATE_TEST_SUITE_P(
    Cases, GifFileFailure,
    ::testing::Values(FailingWrite{"NoFrames", false, {}, "no frames"},
                      FailingWrite{
                          "SizesDiffer",
                          false,
                          {{diagonal(0, kPlainLook), 100}, {to_rgba(std::vector<uint8_t>(2).data(), 4, 4), 100}},
                          "differ in size"},
                      FailingWrite{"MissingFolder", true, {{diagonal(0, kPlainLook), 100}}, "could not create"}),
    [](const ::testing::TestParamInfo<FailingWrite>& param_info) { return std::string(param_info.param.name); });

TEST(GifFile, MissingOrMalformedFilesReadAsNothing) {
    ScratchFolder folder;
    EXPECT_FALSE(read_gif_file((folder.path / "none.gif").string()).has_value());
    // The text starts with a genuine GIF signature, so the reader has to refuse the file for what
    // comes after it.
    std::ofstream(folder.path / "bad.gif") << "GIF89a but not really";
    EXPECT_FALSE(read_gif_file((folder.path / "bad.gif").string()).has_value());
}

}  // namespace

}  // namespace quorrel

namespace quorrel {
namespace {

// A GIF gets the mode any written file gets, 0666 less the umask, as a PNG
// does; giflib's own opening made it private (0600).
TEST(GifFile, TakesTheUmaskLikeEveryOtherWrittenFile) {
    ScratchFolder folder;
    const std::vector<GifFrame> frames = {{diagonal(0, kPlainLook), 100}};
    // The masks lead to three different modes, 0644, 0664 and 0600, so a writer with one fixed
    // mode cannot pass them all.
    for (const mode_t mask : {mode_t{022}, mode_t{002}, mode_t{077}}) {
        // The umask belongs to the whole process. It is put back before the assertion below, which
        // would otherwise leave the test early with the changed mask in force.
        const mode_t previous = ::umask(mask);
        const std::string gif = (folder.path / "a.gif").string();
        const std::string png = (folder.path / "a.png").string();
        const bool gif_written = write_gif_file(gif, frames);
        const bool png_written = write_png_file(png, frames[0].image);
        ::umask(previous);
        ASSERT_TRUE(gif_written && png_written);
        const auto mode = [](const std::string& p) { return fs::status(p).permissions() & fs::perms::all; };
        EXPECT_EQ(mode(gif), static_cast<fs::perms>(0666 & ~mask)) << std::oct << mask;
        EXPECT_EQ(mode(gif), mode(png)) << std::oct << mask;
        // Both files go before the next round, because a file that is already there keeps its
        // permissions and the new mask would not show.
        fs::remove(gif);
        fs::remove(png);
    }
}

}  // namespace
}  // namespace quorrel
