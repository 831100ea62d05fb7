// The refresh cycle: the panel's inversion rule, the conversion to RGBA and
// the order of a refresh's steps.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include <quorrel/panel/default_panel.h>
#include <quorrel/headless/frames.h>
#include <quorrel/panel/panel_look.h>
#include <quorrel/panel/refresh_schedule.h>
#include <quorrel/renderer/low_level_renderer.h>

namespace quorrel {

namespace {

// Counting flips one by one, as a device does, gives the closed form.
TEST(InversionSchedule, CountingFlipsAgreesWithTheRule) {
    for (const int32_t every : {1, 2, 3, 8, 13}) {
        bool flipped = false;
        for (int32_t n = 1; n <= 200; ++n) {
            // The flip comes before the check because refresh n itself already shows the new
            // state: with every = 3, refreshes 3 to 5 are inverted and 6 to 8 are not.
            if (n % every == 0) flipped = !flipped;
            ASSERT_EQ(inverted_refresh(n, every), flipped) << "refresh " << n << " every " << every;
        }
    }
}

TEST(InversionSchedule, FlipsAtEveryMultipleOfEight) {
    struct Period {
        int32_t first, last;
        bool inverted;
    };
    const Period periods[] = {{1, 7, false}, {8, 15, true}, {16, 23, false}, {24, 31, true}, {32, 39, false}};
    EXPECT_FALSE(inverted_refresh(0, kInvertEvery));
    // A running count from 1 shows that the periods join without gap or overlap. The first has 7
    // refreshes, since counting starts at 1, and the others 8.
    int32_t counted = 0;
    for (const Period& p : periods) {
        for (int32_t n = p.first; n <= p.last; ++n) {
            ++counted;
            EXPECT_EQ(counted, n);
            EXPECT_EQ(inverted_refresh(n, kInvertEvery), p.inverted) << "refresh " << n;
        }
    }
}

// The colour of pixel j in an RGBA block, as 0xRRGGBBAA.
uint32_t rgba_at(const std::vector<uint8_t>& rgba, size_t j) {
    // Each shifted byte is widened to uint32_t first; as a promoted int, 0xFF << 24 would not fit.
    return (uint32_t{rgba[4 * j]} << 24) | (uint32_t{rgba[4 * j + 1]} << 16) | (uint32_t{rgba[4 * j + 2]} << 8) |
           rgba[4 * j + 3];
}

constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kBlack = 0x000000FF;

TEST(RasterToRgba, OneIsWhiteZeroIsBlackMostSignificantBitFirst) {
    std::vector<uint8_t> raster(kPanelRasterBytes, 0);
    raster[0] = 0x81;      // pixels 0 and 7
    raster[1] = 0x40;      // pixel 9
    raster[50] = 0x80;     // pixel 400: the start of row 1
    raster[14999] = 0x01;  // pixel 119999: the bottom-right corner
    // Prefilled with 0x55, so a pixel the conversion skips is neither white nor black and fails
    // the loop below.
    std::vector<uint8_t> rgba(kPanelRgbaBytes, 0x55);
    to_rgba_into(raster.data(), kPanelWidth, kPanelHeight, kPlainLook, rgba.data());

    const std::vector<size_t> white{0, 7, 9, 400, 119999};
    size_t white_count = 0;
    for (size_t j = 0; j < kPanelPixels; ++j) {
        const uint32_t c = rgba_at(rgba, j);
        ASSERT_TRUE(c == kWhite || c == kBlack) << "pixel " << j << " is " << std::hex << c;
        white_count += c == kWhite;
    }
    // With exactly five white pixels, and the five listed ones white, no other pixel can be.
    EXPECT_EQ(white_count, white.size());
    for (size_t j : white) EXPECT_EQ(rgba_at(rgba, j), kWhite) << "pixel " << j;
    for (size_t j : {1u, 6u, 8u, 10u, 399u, 401u, 119998u}) EXPECT_EQ(rgba_at(rgba, j), kBlack) << "pixel " << j;
}

TEST(RasterToRgba, AllOnesIsAllWhite) {
    std::vector<uint8_t> raster(kPanelRasterBytes, 0xFF);
    // Starts at 0, so equality with all 0xFF also shows that each alpha byte was written.
    std::vector<uint8_t> rgba(kPanelRgbaBytes, 0);
    to_rgba_into(raster.data(), kPanelWidth, kPanelHeight, kPlainLook, rgba.data());
    EXPECT_EQ(rgba, std::vector<uint8_t>(kPanelRgbaBytes, 0xFF));
}

struct Refresh {
    std::vector<uint8_t> raster = std::vector<uint8_t>(kPanelRasterBytes, 0xA5);  // stale content
    std::vector<uint8_t> rgba = std::vector<uint8_t>(kPanelRgbaBytes, 0);
    // Draws into raster's storage, so raster has to be declared first and must not be resized; a
    // copy of the struct would still draw into the original's raster.
    LowLevelRenderer renderer{raster.data(), kPanelWidth, kPanelHeight};
    FrameInfo seen{};
    int frames = 0;

    void run(const FrameInfo& info) {
        draw_frame(
            renderer, raster.data(), kPanelWidth, kPanelHeight,
            [this](LowLevelRenderer& r, const FrameInfo& i) {
                ++frames;
                seen = i;
                r.set_pixel(3, 0, true);
                r.set_pixel(399, 299, true);
            },
            info);
        // The conversion is a separate step after draw_frame, so it shows the raster with any
        // inversion already applied.
        to_rgba_into(raster.data(), kPanelWidth, kPanelHeight, kPlainLook, rgba.data());
    }
};

TEST(DrawFrame, ZeroesThenDrawsThenConverts) {
    Refresh r;
    const char* line = "typed";
    r.run(FrameInfo{line, 5, false});
    EXPECT_EQ(r.frames, 1);
    // Compares pointers, not text: the frame function gets the caller's own command line pointer.
    EXPECT_EQ(r.seen.command_line, line);
    EXPECT_EQ(r.seen.refresh_number, 5);

    std::vector<uint8_t> expected(kPanelRasterBytes, 0);
    // Pixel 3 is the fourth bit from the left of byte 0, 0001 0000; pixel 119999 is the last bit
    // of byte 14999.
    expected[0] = 0x10;
    expected[14999] = 0x01;
    EXPECT_EQ(r.raster, expected);
    EXPECT_EQ(rgba_at(r.rgba, 3), kWhite);
    EXPECT_EQ(rgba_at(r.rgba, 119999), kWhite);
    EXPECT_EQ(rgba_at(r.rgba, 2), kBlack);
}

TEST(DrawFrame, InvertedPeriodComplementsTheDrawnFrame) {
    Refresh r;
    r.run(FrameInfo{"", 8, true});
    EXPECT_TRUE(r.seen.inverted);
    std::vector<uint8_t> expected(kPanelRasterBytes, 0xFF);
    // The complements of 0x10 and 0x01: the callback draws just as in an upright period, and
    // draw_frame flips the whole raster afterwards.
    expected[0] = 0xEF;
    expected[14999] = 0xFE;
    EXPECT_EQ(r.raster, expected);
    EXPECT_EQ(rgba_at(r.rgba, 3), kBlack);
    EXPECT_EQ(rgba_at(r.rgba, 4), kWhite);
}

}  // namespace

}  // namespace quorrel
