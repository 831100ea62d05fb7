// The facts of the built-in picture that the demo frame relies on: its size
// and form, its amount and place of ink, and the command line's band.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include <quorrel/assets/girl_at_desk.h>
#include <quorrel/renderer/packed_layout.h>

namespace quorrel {

namespace {

constexpr int32_t kBandTop = 270, kBandBottom = 277;  // rows of the command line's cells

// Ink is a 0 bit.
bool ink(int32_t x, int32_t y) { return !packed::get_pixel(girl_at_desk, kGirlAtDeskWidth, kGirlAtDeskHeight, x, y); }

TEST(GirlAtDesk, IsA400By300PackedRaster) {
    EXPECT_EQ(kGirlAtDeskWidth, 400);
    EXPECT_EQ(kGirlAtDeskHeight, 300);
    EXPECT_EQ(sizeof girl_at_desk, std::size_t{400 * 300 / 8});
}

TEST(GirlAtDesk, InksAboutOnePixelInSix) {
    int32_t count = 0;
    for (int32_t y = 0; y < kGirlAtDeskHeight; ++y)
        for (int32_t x = 0; x < kGirlAtDeskWidth; ++x) count += ink(x, y);
    EXPECT_GE(count, 18000);  // 15 %
    EXPECT_LE(count, 24000);  // 20 %
}

// Columns 20..379 and rows 16..296, touched on every side: the lamp's cord at
// the top, the desk's ends and the lower edge of its front, so a margin of
// paper frames the scene on the right and at the foot.
TEST(GirlAtDesk, InkFillsTheLowerRightAndNothingElse) {
    int32_t left = kGirlAtDeskWidth, right = -1, top = kGirlAtDeskHeight, bottom = -1;
    for (int32_t y = 0; y < kGirlAtDeskHeight; ++y)
        for (int32_t x = 0; x < kGirlAtDeskWidth; ++x)
            if (ink(x, y)) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    EXPECT_EQ(left, 20);
    EXPECT_EQ(right, 379);
    EXPECT_EQ(top, 16);
    EXPECT_EQ(bottom, 296);
}

// Left of the cup the sill's lower edge is at row 192 and the desk begins
// at row 280: the wall between, where the command line is typed, is bare.
TEST(GirlAtDesk, LeftOfTheCupTheWallAboveTheDeskIsBare) {
    for (int32_t y = 193; y < 280; ++y)
        for (int32_t x = 0; x < 143; ++x) EXPECT_FALSE(ink(x, y)) << "column " << x << ", row " << y;
    bool sill = false, desk = false;
    for (int32_t x = 0; x < 143; ++x) sill = sill || ink(x, 192), desk = desk || ink(x, 280);
    EXPECT_TRUE(sill && desk) << "the sill's lower edge at row 192 and the desk's top at row 280";
}

TEST(GirlAtDesk, CommandLineBandIsPaperUpToColumn146) {
    for (int32_t y = kBandTop; y <= kBandBottom; ++y) {
        int32_t first = -1;
        for (int32_t x = 0; x < kGirlAtDeskWidth && first < 0; ++x)
            if (ink(x, y)) first = x;
        EXPECT_GE(first, 147) << "row " << y;
    }
    bool ink_at_147 = false;
    for (int32_t y = kBandTop; y <= kBandBottom; ++y) ink_at_147 = ink_at_147 || ink(147, y);
    EXPECT_TRUE(ink_at_147) << "the cup's edge begins the ink at column 147";
}

// Character k of the command line covers columns 10 + 7k .. 15 + 7k of the
// band; those wholly on solid ink are hidden: the coffee in the cup, and the
// near sleeve between its end at the wrist and the fold at the elbow.
TEST(GirlAtDesk, ExactlyTheCharactersOnSolidInkAreHidden) {
    std::vector<int32_t> hidden;
    for (int32_t k = 0; 10 + 7 * k < kGirlAtDeskWidth; ++k) {
        bool solid = true;
        for (int32_t y = kBandTop; y <= kBandBottom; ++y)
            for (int32_t x = 10 + 7 * k; x <= 15 + 7 * k; ++x) solid = solid && x < kGirlAtDeskWidth && ink(x, y);
        if (solid) hidden.push_back(k);
    }
    EXPECT_EQ(hidden, (std::vector<int32_t>{20, 21, 22, 23, 42, 43, 44, 45, 46}));
}

}  // namespace

}  // namespace quorrel
