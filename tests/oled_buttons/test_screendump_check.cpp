// The screendump check of the oled_buttons example: a picture equal to the
// frame passes, a changed pixel is found and placed, and files that are not
// a magnified screendump of the frame are refused with the reason.
#include <gtest/gtest.h>

#include <string>

#include "examples/oled_buttons/oled_buttons_screen.h"
#include "examples/oled_buttons/screendump_check.h"

namespace quorrel::oled_buttons {

namespace {

// The frame as QEMU shows it: each pixel m x m, lit white, unlit black.
std::string screendump_of(const PackedRaster& f, int32_t m, const std::string& header_extra = "") {
    // The optional extra text goes between the magic number and the size, where a PPM file may
    // hold comment lines, so a caller can check that such lines are skipped.
    std::string out =
        "P6\n" + header_extra + std::to_string(f.width * m) + " " + std::to_string(f.height * m) + "\n255\n";
    // Dividing the screen position by m gives the panel pixel behind it. At m = 4, screen columns
    // 280 to 283 read panel column 70.
    for (int32_t y = 0; y < f.height * m; ++y)
        for (int32_t x = 0; x < f.width * m; ++x) out.append(3, f.get(x / m, y / m) ? '\xFF' : '\0');
    return out;
}

// Replays the presses from a default State and draws the result. An empty list gives the screen
// before any press.
PackedRaster frame_after(std::initializer_list<Press> presses) {
    State s;
    for (const Press p : presses) s = apply(s, p);
    PackedRaster f(kWidth, kHeight);
    // The renderer writes straight into f's own bytes, so f is the finished picture once draw
    // returns.
    LowLevelRenderer r(f.bits.data(), f.width, f.height);
    draw(r, s);
    return f;
}

TEST(ScreendumpCheck, AMagnifiedCopyOfTheFrameEqualsIt) {
    const PackedRaster f = frame_after({Press::down, Press::right});
    // Magnification 1 is the edge case where the dump has the panel's own size.
    for (const int32_t m : {1, 4}) {
        const ScreendumpResult r = compare_screendump(screendump_of(f, m, "# from QEMU\n"), f);
        ASSERT_TRUE(r.readable) << r.problem;
        EXPECT_EQ(r.magnification, m);
        EXPECT_EQ(r.differing, 0);
    }
}

TEST(ScreendumpCheck, OneChangedScreenPixelIsFoundWhereItIs) {
    const PackedRaster f = frame_after({});
    std::string dump = screendump_of(f, 4);
    // Panel pixel (70, 30) is 4 x 4 screen pixels; change one channel of one.
    const std::size_t header = dump.size() - static_cast<std::size_t>(kWidth * 4 * kHeight * 4 * 3);
    // Row 30 * 4 + 2 = 122 and column 70 * 4 + 3 = 283, three bytes a pixel, then 1 more for the
    // green byte. Dividing 122 and 283 by 4 leads back to (70, 30).
    const std::size_t at = header + (static_cast<std::size_t>(30 * 4 + 2) * (kWidth * 4) + 70 * 4 + 3) * 3 + 1;
    // Writes a different value whether the pixel was lit or not: 0x00 becomes 0x80 and 0xFF
    // becomes 0x00.
    dump[at] = static_cast<char>(dump[at] == '\0' ? 0x80 : 0x00);
    const ScreendumpResult r = compare_screendump(dump, f);
    ASSERT_TRUE(r.readable);
    EXPECT_EQ(r.differing, 1);
    // The place is given in panel pixels, not in screen pixels.
    EXPECT_EQ(r.first_x, 70);
    EXPECT_EQ(r.first_y, 30);
}

TEST(ScreendumpCheck, TheScreenDiffersAfterOtherPresses) {
    const ScreendumpResult r = compare_screendump(screendump_of(frame_after({Press::down}), 4), frame_after({}));
    ASSERT_TRUE(r.readable);
    EXPECT_GT(r.differing, 0);
}

TEST(ScreendumpCheck, FilesThatAreNotTheFramesScreendumpAreRefused) {
    const PackedRaster f = frame_after({});
    // A valid dump, so that taking off or adding one byte leaves the length as the sole reason to
    // refuse it.
    const std::string good = screendump_of(f, 4);
    struct Case {
        const char* what;
        std::string file;
    };
    // The two wrong-size cases carry as many data bytes as their headers promise, so the size
    // itself has to be what refuses them.
    const Case cases[] = {
        {"empty", ""},
        {"a text PPM", "P3\n512 256\n255\n"},
        {"no size", "P6\n"},
        {"maxval not 255", "P6\n512 256\n15\n"},
        {"a huge size", "P6\n99999999 256\n255\n"},
        {"not magnified whole", "P6\n500 256\n255\n" + std::string(500 * 256 * 3, '\0')},
        {"other proportions", "P6\n512 512\n255\n" + std::string(512 * 512 * 3, '\0')},
        {"truncated data", good.substr(0, good.size() - 1)},
        {"data too long", good + "x"},
    };
    for (const Case& c : cases) {
        const ScreendumpResult r = compare_screendump(c.file, f);
        EXPECT_FALSE(r.readable) << c.what;
        EXPECT_FALSE(r.problem.empty()) << c.what;
    }
}

TEST(OledButtonsScreen, PressesMoveTheBarAndKeepLevelsInRange) {
    State s;
    // More presses than there are steps, so the selection has to stop at the end instead of
    // wrapping.
    for (int i = 0; i < 10; ++i) s = apply(s, Press::up);
    EXPECT_EQ(s.selected, 0);
    for (int i = 0; i < 10; ++i) s = apply(s, Press::down);
    EXPECT_EQ(s.selected, kItems - 1);
    for (int i = 0; i < 20; ++i) s = apply(s, Press::right);
    EXPECT_EQ(s.levels[kItems - 1], kMaxLevel);
    for (int i = 0; i < 20; ++i) s = apply(s, Press::left);
    EXPECT_EQ(s.levels[kItems - 1], 0);
    s = apply(s, Press::select);
    EXPECT_TRUE(s.inverted);
    // 10 + 10 + 20 + 20 + 1 = 61: presses that ran into an end are counted too.
    EXPECT_EQ(s.presses, 61);
}

}  // namespace

}  // namespace quorrel::oled_buttons
