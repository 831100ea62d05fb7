// Dithering: small fixtures checked by hand, the tone each method keeps on a
// flat grey, and rasters of exactly width x height bits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <quorrel/images/dither.h>
#include <quorrel/renderer/low_level_renderer.h>
#include <quorrel/renderer/packed_layout.h>
#include "tests/support/raster_art.h"

namespace quorrel {

namespace {

using namespace quorrel::images;

std::string art_of(const PackedRaster& r) {
    std::string s;
    for (int32_t y = 0; y < r.height; ++y) {
        for (int32_t x = 0; x < r.width; ++x) s += r.get(x, y) ? '#' : '.';
        s += '\n';
    }
    return s;
}

GreyPicture rows_of(const std::vector<std::vector<float>>& rows) {
    GreyPicture image(static_cast<int32_t>(rows[0].size()), static_cast<int32_t>(rows.size()));
    for (int32_t y = 0; y < image.height; ++y)
        for (int32_t x = 0; x < image.width; ++x)
            image.at(x, y) = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
    return image;
}

double light_fraction(const PackedRaster& r) {
    int64_t on = 0;
    for (int32_t y = 0; y < r.height; ++y)
        for (int32_t x = 0; x < r.width; ++x) on += r.get(x, y);
    return static_cast<double>(on) / static_cast<double>(int64_t{r.width} * r.height);
}

TEST(Threshold, LightExactlyFromTheLevelUp) {
    GreyPicture ramp(256, 1);
    for (int32_t x = 0; x < 256; ++x) ramp.at(x, 0) = static_cast<float>(x);
    for (const float level : {0.0f, 1.0f, 127.0f, 128.0f, 200.0f, 255.0f}) {
        const PackedRaster r = dither(ramp, DitherMethod::threshold, level);
        for (int32_t x = 0; x < 256; ++x)
            ASSERT_EQ(r.get(x, 0), static_cast<float>(x) >= level) << "grey " << x << " at level " << level;
    }
    // Greys a hair either side of the level.
    const PackedRaster r = dither(rows_of({{99.999f, 100.0f, 100.001f}}), DitherMethod::threshold, 100);
    EXPECT_EQ(art_of(r), ".##\n");
}

TEST(FloydSteinberg, FourByFourRampByHand) {
    // Every row 32, 96, 160, 224. Row 0, left to right: 32 stays dark and
    // passes 7/16 of 32 = 14 on, so 96 + 14 = 110 is dark too; 160 + 7/16 of
    // 110 = 208.1 lights, 224 + 7/16 of -46.9 = 203.5 lights. Row 1 is read
    // right to left with the kernel mirrored; the last row, read right to left
    // again after row 2, is where a raster-order pass would differ (.#.#).
    const GreyPicture ramp = rows_of({{32, 96, 160, 224}, {32, 96, 160, 224}, {32, 96, 160, 224}, {32, 96, 160, 224}});
    EXPECT_EQ(art_of(dither(ramp, DitherMethod::floyd_steinberg)),
              "..##\n"
              ".#.#\n"
              "..##\n"
              "..##\n");
}

TEST(Atkinson, PassesOnThreeEighthsOfTheErrorAlongTheRow) {
    // 100 stays dark and gives 1/8 of 100 = 12.5 to each of the next two, so
    // 120 + 12.5 = 132.5 lights; its error -122.5 / 8 = -15.3 reaches the
    // third (100 + 12.5 - 15.3 = 97.2, dark) and the fourth (120 - 15.3 + 12.2).
    const GreyPicture row = rows_of({{100, 120, 100, 120}});
    EXPECT_EQ(art_of(dither(row, DitherMethod::atkinson)), ".#..\n");
}

TEST(Bayer, MatricesAreTheStandardOnes) {
    const int32_t four[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 4; ++x) EXPECT_EQ(bayer_value(4, x, y), four[y][x]) << x << ", " << y;
    const int32_t eight_first_rows[2][8] = {{0, 32, 8, 40, 2, 34, 10, 42}, {48, 16, 56, 24, 50, 18, 58, 26}};
    for (int32_t y = 0; y < 2; ++y)
        for (int32_t x = 0; x < 8; ++x) EXPECT_EQ(bayer_value(8, x, y), eight_first_rows[y][x]) << x << ", " << y;
    std::vector<int> seen(64, 0);
    for (int32_t y = 0; y < 8; ++y)
        for (int32_t x = 0; x < 8; ++x) ++seen[static_cast<std::size_t>(bayer_value(8, x, y))];
    EXPECT_EQ(seen, std::vector<int>(64, 1));
}

TEST(Bayer, FlatGreyLightsTheCellsBelowItsLevel) {
    // Grey 255 k / n^2 lights exactly the cells holding 0 .. k - 1, repeating
    // every n pixels.
    for (const auto& [method, n] : {std::pair{DitherMethod::bayer4, 4}, std::pair{DitherMethod::bayer8, 8}})
        for (int32_t k = 0; k <= n * n; ++k) {
            const GreyPicture flat(2 * n + 3, 2 * n + 1, 255.0f * static_cast<float>(k) / static_cast<float>(n * n));
            const PackedRaster r = dither(flat, method);
            for (int32_t y = 0; y < flat.height; ++y)
                for (int32_t x = 0; x < flat.width; ++x)
                    ASSERT_EQ(r.get(x, y), bayer_value(n, x, y) < k)
                        << dither_name(method) << " k " << k << " at " << x << ", " << y;
        }
}

TEST(ErrorDiffusion, FloydSteinbergKeepsTheToneOfAFlatGreyWithinOnePercent) {
    for (int32_t step = 1; step < 20; ++step) {
        const double g = step / 20.0;
        const PackedRaster r =
            dither(GreyPicture(256, 256, static_cast<float>(255 * g)), DitherMethod::floyd_steinberg);
        EXPECT_NEAR(light_fraction(r), g, 0.01) << "grey " << g;
    }
}

TEST(ErrorDiffusion, AtkinsonKeepsMidGreyAndBlowsOutTheEnds) {
    // Atkinson passes on only 6/8 of each error, by design: a flat grey below
    // 1/8 never gathers enough to light a pixel, one above 7/8 lights every
    // one, and only mid-grey keeps its tone exactly. In between the tone is
    // monotone and symmetric (light and dark swap with the grey).
    const auto fraction = [](double g) {
        return light_fraction(dither(GreyPicture(256, 256, static_cast<float>(255 * g)), DitherMethod::atkinson));
    };
    EXPECT_NEAR(fraction(0.5), 0.5, 0.01);
    EXPECT_EQ(fraction(0.12), 0.0);
    EXPECT_EQ(fraction(0.88), 1.0);
    double before = 0;
    for (int32_t step = 1; step < 20; ++step) {
        const double f = fraction(step / 20.0);
        EXPECT_GE(f, before) << "grey " << step / 20.0;
        EXPECT_NEAR(f, 1 - fraction(1 - step / 20.0), 0.01) << "grey " << step / 20.0;
        before = f;
    }
}

struct Method {
    DitherMethod method;
};
void PrintTo(const Method& m, std::ostream* os) { *os << dither_name(m.method); }

class EveryMethod : public ::testing::TestWithParam<Method> {};

TEST_P(EveryMethod, WritesExactlyWidthTimesHeightBitsAndNothingPast) {
    // 13 x 7 = 91 bits: the 12th byte has 5 bits past the picture. A white
    // picture lights every pixel; none of the spare bits may follow.
    const GreyPicture white(13, 7, 255);
    const PackedRaster r = dither(white, GetParam().method);
    EXPECT_EQ(r.width, 13);
    EXPECT_EQ(r.height, 7);
    ASSERT_EQ(static_cast<int64_t>(r.bits.size()), packed::byte_count(13, 7));
    for (int64_t i = 0; i < 91; ++i) EXPECT_TRUE(packed::get_bit(r.bits.data(), i)) << i;
    for (int64_t i = 91; i < 96; ++i) EXPECT_FALSE(packed::get_bit(r.bits.data(), i)) << i;
    // Drawn where it is meant to go, it lights its own rectangle and no more.
    TestRaster panel(40, 20);
    panel.r.draw_bitmap(r.bits.data(), 5, 3, r.width, r.height, false);
    EXPECT_EQ(panel.count_on(), 91);
    for (const Pixel& p : panel.on_pixels())
        EXPECT_TRUE(p.first >= 5 && p.first < 18 && p.second >= 3 && p.second < 10);
}

TEST_P(EveryMethod, BlackIsDarkAndNamesRoundTrip) {
    EXPECT_EQ(light_fraction(dither(GreyPicture(9, 5, 0), GetParam().method)), 0.0);
    EXPECT_EQ(find_dither_method(dither_name(GetParam().method)), GetParam().method);
}

INSTANTIATE_TEST_SUITE_P(Dither, EveryMethod,
                         ::testing::Values(Method{DitherMethod::threshold}, Method{DitherMethod::floyd_steinberg},
                                           Method{DitherMethod::atkinson}, Method{DitherMethod::bayer4},
                                           Method{DitherMethod::bayer8}),
                         [](const auto& param_info) {
                             std::string name(dither_name(param_info.param.method));
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

}  // namespace

}  // namespace quorrel
