// Resizing by area averaging, the size a request gives, and the tone steps.
#include <gtest/gtest.h>

#include <vector>

#include <quorrel/images/adjust.h>
#include <quorrel/images/resize.h>

namespace quorrel {

namespace {

using namespace quorrel::images;

GreyPicture rows_of(const std::vector<std::vector<float>>& rows) {
    GreyPicture image(static_cast<int32_t>(rows[0].size()), static_cast<int32_t>(rows.size()));
    for (int32_t y = 0; y < image.height; ++y)
        for (int32_t x = 0; x < image.width; ++x)
            image.at(x, y) = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
    return image;
}

TEST(ResizeArea, HalvingAveragesEachTwoByTwoBlock) {
    const GreyPicture source = rows_of({{0, 100, 200, 50}, {40, 60, 0, 250}, {255, 255, 10, 20}, {255, 255, 30, 40}});
    const GreyPicture half = resize_area(source, 2, 2);
    EXPECT_FLOAT_EQ(half.at(0, 0), (0 + 100 + 40 + 60) / 4.0f);
    EXPECT_FLOAT_EQ(half.at(1, 0), (200 + 50 + 0 + 250) / 4.0f);
    EXPECT_FLOAT_EQ(half.at(0, 1), 255);
    EXPECT_FLOAT_EQ(half.at(1, 1), (10 + 20 + 30 + 40) / 4.0f);
}

TEST(ResizeArea, AThreeToTwoShrinkSplitsTheMiddlePixel) {
    // Each output pixel covers 1.5 source pixels: all of one, half the middle.
    const GreyPicture two = resize_area(rows_of({{30, 90, 240}}), 2, 1);
    EXPECT_FLOAT_EQ(two.at(0, 0), (30 + 0.5f * 90) / 1.5f);
    EXPECT_FLOAT_EQ(two.at(1, 0), (0.5f * 90 + 240) / 1.5f);
}

TEST(ResizeArea, DoublingRepeatsEachPixel) {
    const GreyPicture twice = resize_area(rows_of({{10, 200}, {70, 0}}), 4, 4);
    const float expected[4][4] = {{10, 10, 200, 200}, {10, 10, 200, 200}, {70, 70, 0, 0}, {70, 70, 0, 0}};
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 4; ++x) EXPECT_FLOAT_EQ(twice.at(x, y), expected[y][x]) << x << ", " << y;
}

TEST(ResizeArea, KeepsTheMeanOfAnyShrink) {
    GreyPicture source(37, 23);
    double sum = 0;
    for (int32_t y = 0; y < 23; ++y)
        for (int32_t x = 0; x < 37; ++x) sum += source.at(x, y) = static_cast<float>((x * 7 + y * 13) % 256);
    const GreyPicture small = resize_area(source, 10, 7);
    double small_sum = 0;
    for (const float v : small.grey) small_sum += v;
    EXPECT_NEAR(small_sum / (10 * 7), sum / (37 * 23), 0.01);
}

TEST(FitSize, RequestsGiveTheDocumentedSizes) {
    struct Case {
        PictureSize source;
        SizeRequest request;
        PictureSize expected;
    };
    const Case cases[] = {
        {{640, 480}, {}, {640, 480}},          // nothing asked: as it is
        {{640, 480}, {320, 0}, {320, 240}},    // width: the height follows
        {{640, 480}, {0, 120}, {160, 120}},    // height: the width follows
        {{640, 480}, {200, 200}, {200, 150}},  // both: fits inside, shape kept
        {{480, 640}, {200, 200}, {150, 200}}, {{640, 480}, {200, 200, false}, {200, 200}},  // stretched
        {{3, 1000}, {1, 0}, {1, 333}},                                                      // rounded to the nearest
        {{1000, 3}, {10, 0}, {10, 1}},                                                      // never below one pixel
    };
    for (const Case& c : cases) {
        const PictureSize got = fit_size(c.source, c.request);
        EXPECT_EQ(got.width, c.expected.width) << c.source.width << " x " << c.source.height;
        EXPECT_EQ(got.height, c.expected.height) << c.source.width << " x " << c.source.height;
    }
}

TEST(Adjust, EachStepOnKnownGreys) {
    struct Case {
        Adjustments tone;
        float in, out;
    };
    const Case cases[] = {
        {{}, 77, 77},
        {{2, 1, 0}, 63.75f, 127.5f},     // gamma 2 takes a quarter to a half
        {{0.5f, 1, 0}, 127.5f, 63.75f},  // and 0.5 back
        {{1, 2, 0}, 100, 72.5f},         // contrast doubles the distance from 127.5
        {{1, 0, 0}, 12, 127.5f},         // contrast 0 is flat mid-grey
        {{1, 1, 0.2f}, 100, 151},        // brightness adds a fifth of white
        {{1, 1, -1}, 200, 0},            // clamped
        {{1, 3, 0}, 250, 255},
    };
    for (const Case& c : cases) {
        GreyPicture image(1, 1, c.in);
        adjust(image, c.tone);
        EXPECT_NEAR(image.at(0, 0), c.out, 0.01) << "gamma " << c.tone.gamma << " contrast " << c.tone.contrast
                                                 << " brightness " << c.tone.brightness << " on " << c.in;
    }
}

}  // namespace

}  // namespace quorrel
