// The demo frame: the command line in font_SUPERDIG at (10, 270) and the
// picture's ink over the whole raster, both as 1 bits on a zeroed raster.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/demo_frame.h"
#include <quorrel/assets/girl_at_desk.h>
#include <quorrel/fonts/fonts.h>
#include "tests/support/raster_art.h"

namespace quorrel {

namespace {

std::unique_ptr<TestRaster> frame(const std::string& line) {
    auto t = std::make_unique<TestRaster>(400, 300);
    compose_demo_frame(t->r, line.c_str());
    return t;
}

// Pixels that `line` adds to the frame of the empty line; fails if it clears any.
struct Added {
    int64_t count = 0;
    int32_t left = 400, right = -1, top = 300, bottom = -1;
};

Added added_by(const std::string& line) {
    const auto empty = frame("");
    const auto t = frame(line);
    Added a;
    for (int32_t y = 0; y < 300; ++y)
        for (int32_t x = 0; x < 400; ++x) {
            EXPECT_TRUE(t->get(x, y) || !empty->get(x, y)) << "the line cleared (" << x << ", " << y << ")";
            if (t->get(x, y) && !empty->get(x, y)) {
                ++a.count;
                a.left = std::min(a.left, x), a.right = std::max(a.right, x);
                a.top = std::min(a.top, y), a.bottom = std::max(a.bottom, y);
            }
        }
    return a;
}

TEST(DemoFrame, EmptyLineGivesThePicturesComplement) {
    const auto t = frame("");
    for (std::size_t i = 0; i < t->bytes.size(); ++i) ASSERT_EQ(t->bytes[i], uint8_t(~girl_at_desk[i])) << "byte " << i;
}

TEST(DemoFrame, LeavesSuperdigAsTheCurrentFont) {
    const auto t = frame("");
    EXPECT_EQ(&t->r.get_font(), &font_SUPERDIG);
}

TEST(DemoFrame, AIsDrawnInTheFirstCellOnPaper) {
    const auto t = frame("A");
    EXPECT_EQ(t->art(10, 270, 6, 8),
              "......\n"
              "......\n"
              ".####.\n"
              ".#..#.\n"
              "#####.\n"
              "##..#.\n"
              "##....\n"
              "......\n");
    const Added a = added_by("A");
    EXPECT_EQ(a.count, 16);
    EXPECT_EQ(a.left, 10);
    EXPECT_EQ(a.right, 14);
    EXPECT_EQ(a.top, 272);
    EXPECT_EQ(a.bottom, 276);
}

// Lower case is drawn as its capital by the font.
TEST(DemoFrame, LowerCaseAGivesTheSameFrameAsA) { EXPECT_EQ(frame("a")->bytes, frame("A")->bytes); }

struct AddsCase {
    const char* name;
    std::string line;
    int64_t added;
};

TEST(DemoFrame, AddsTheGlyphPixelsThatReachPaperInTheRaster) {
    const AddsCase cases[] = {
        {"0 in the first cell", "0", 19},
        {"0 as the 56th character loses its last column at x = 400", std::string(55, ' ') + "0", 16},
        {"0 as the 57th character is wholly beyond the edge", std::string(56, ' ') + "0", 0},
        {"a blank glyph", "#", 0},
        {"nineteen 0s on blank paper", std::string(19, '0'), 19 * 19},
    };
    for (const auto& c : cases) EXPECT_EQ(added_by(c.line).count, c.added) << c.name;
}

// Characters 20-23 fall on the coffee in the cup, 42-46 on her sleeve.
TEST(DemoFrame, CharactersOnSolidInkAddNothing) {
    for (int32_t k : {20, 21, 22, 23, 42, 43, 44, 45, 46}) {
        std::string line(56, ' ');
        line[std::size_t(k)] = '0';
        EXPECT_EQ(frame(line)->bytes, frame("")->bytes) << "character " << k;
    }
}

TEST(DemoFrame, OnlyTheFirst56CharactersReachTheRaster) {
    EXPECT_EQ(frame(std::string(255, 'H'))->bytes, frame(std::string(56, 'H'))->bytes);
    EXPECT_NE(frame(std::string(56, 'H'))->bytes, frame(std::string(55, 'H'))->bytes);
}

// Neither call clears a pixel: the frame is the picture's ink together with
// the text alone, whatever the line.
TEST(DemoFrame, IsThePictureUnitedWithTheText) {
    const std::string lines[] = {"HELLO, WORLD 0123456789", std::string(60, '0'), "A0A0 #a0 " + std::string(40, 'A')};
    for (const auto& line : lines) {
        TestRaster text(400, 300);
        text.r.set_font(font_SUPERDIG);
        text.r.draw_string_scaled(10, 270, line.c_str(), 1, 1);
        std::vector<uint8_t> expected(text.bytes.size());
        for (std::size_t i = 0; i < expected.size(); ++i) expected[i] = uint8_t(~girl_at_desk[i] | text.bytes[i]);
        EXPECT_EQ(frame(line)->bytes, expected) << line;
    }
}

}  // namespace

}  // namespace quorrel
