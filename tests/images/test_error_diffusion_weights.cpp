// Each error-diffusion method's weights, pinned on tiny images against an
// obvious implementation written from the published kernels: a whole-picture
// error array, no margins, no rolling rows. A slip in one weight, one
// offset, the divisor or the serpentine order changes some pixel of these.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include <quorrel/images/dither.h>

namespace quorrel {

namespace {

using namespace quorrel::images;

struct Weight {
    int32_t dx, dy;
    float share;
};

// clang-format off
// Floyd-Steinberg, in sixteenths:      Atkinson, in eighths:
//        *  7                                 *  1  1
//     3  5  1                              1  1  1
//                                             1
// clang-format on
const std::vector<Weight> kFloydSteinbergWeights = {{1, 0, 7}, {-1, 1, 3}, {0, 1, 5}, {1, 1, 1}};
const std::vector<Weight> kAtkinsonWeights = {{1, 0, 1}, {2, 0, 1}, {-1, 1, 1}, {0, 1, 1}, {1, 1, 1}, {0, 2, 1}};

// Serpentine: odd rows are read right to left with the kernel mirrored.
std::string slow_diffusion(const GreyPicture& image, const std::vector<Weight>& weights, float divisor,
                           bool serpentine) {
    std::vector<float> error(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height), 0.0f);
    std::string art(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height), '?');
    const auto index = [&](int32_t x, int32_t y) { return static_cast<std::size_t>(y * image.width + x); };
    for (int32_t y = 0; y < image.height; ++y) {
        const bool backwards = serpentine && y % 2 == 1;
        for (int32_t i = 0; i < image.width; ++i) {
            const int32_t x = backwards ? image.width - 1 - i : i;
            const float value = image.at(x, y) + error[index(x, y)];
            const bool light = value >= 127.5f;
            art[index(x, y)] = light ? '#' : '.';
            const float passed = (value - (light ? 255.0f : 0.0f)) / divisor;
            for (const Weight& w : weights) {
                const int32_t tx = x + (backwards ? -w.dx : w.dx);
                const int32_t ty = y + w.dy;
                if (tx >= 0 && ty < image.height && tx < image.width) error[index(tx, ty)] += passed * w.share;
            }
        }
    }
    return art;
}

std::string art_of(const PackedRaster& r) {
    std::string s;
    for (int32_t y = 0; y < r.height; ++y)
        for (int32_t x = 0; x < r.width; ++x) s += r.get(x, y) ? '#' : '.';
    return s;
}

struct Method {
    DitherMethod method;
    const std::vector<Weight>* weights;
    float divisor;
    bool serpentine;
};

TEST(ErrorDiffusionWeights, EachMethodMatchesItsPublishedKernelOnTinyImages) {
    const Method methods[] = {
        {DitherMethod::floyd_steinberg, &kFloydSteinbergWeights, 16, true},
        {DitherMethod::atkinson, &kAtkinsonWeights, 8, false},
    };
    std::mt19937 random(20261230);  // the generator's sequence is fixed by the standard
    for (const Method& m : methods) {
        for (int32_t trial = 0; trial < 400; ++trial) {
            const int32_t width = 1 + static_cast<int32_t>(random() % 6);
            const int32_t height = 1 + static_cast<int32_t>(random() % 4);
            GreyPicture image(width, height);
            for (int32_t y = 0; y < height; ++y)
                for (int32_t x = 0; x < width; ++x) image.at(x, y) = static_cast<float>(random() % 256);
            ASSERT_EQ(art_of(dither(image, m.method)), slow_diffusion(image, *m.weights, m.divisor, m.serpentine))
                << dither_name(m.method) << " trial " << trial << ", " << width << " x " << height;
        }
    }
}

// One share at a time, worked by hand on one row, where the lit threshold is
// 127.5. Floyd-Steinberg passes 7/16 of a dark 100 = 43.75 to the right, so
// a neighbour of 84 reaches 127.75 and lights, one of 83 does not.
TEST(ErrorDiffusionWeights, OneShareByHand) {
    struct Case {
        DitherMethod method;
        std::vector<float> row;
        std::string art;
    };
    const Case cases[] = {
        {DitherMethod::floyd_steinberg, {100, 84}, ".#"},
        {DitherMethod::floyd_steinberg, {100, 83}, ".."},
        // Atkinson: 100 passes 12.5 right; the 0 beside it stays dark and
        // passes 1/8 of its 12.5 on, so the third pixel gets 12.5 + 1.5625.
        {DitherMethod::atkinson, {100, 0, 114}, "..#"},
        {DitherMethod::atkinson, {100, 0, 113}, "..."},
    };
    for (const Case& c : cases) {
        GreyPicture image(static_cast<int32_t>(c.row.size()), 1);
        for (std::size_t x = 0; x < c.row.size(); ++x) image.at(static_cast<int32_t>(x), 0) = c.row[x];
        EXPECT_EQ(art_of(dither(image, c.method)), c.art) << dither_name(c.method) << " " << c.art;
    }
}

}  // namespace

}  // namespace quorrel
