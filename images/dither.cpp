// The dithering methods: threshold, error diffusion (one routine, two
// kernels) and ordered Bayer.
#include <quorrel/images/dither.h>

#include <array>
#include <span>
#include <vector>

#include <quorrel/renderer/packed_layout.h>

namespace quorrel::images {
namespace {

constexpr std::array<std::pair<DitherMethod, std::string_view>, 5> kNames = {{
    {DitherMethod::threshold, "threshold"},
    {DitherMethod::floyd_steinberg, "floyd-steinberg"},
    {DitherMethod::atkinson, "atkinson"},
    {DitherMethod::bayer4, "bayer4"},
    {DitherMethod::bayer8, "bayer8"},
}};

// Where a pixel's error goes, for a row read left to right (mirrored on
// rows read right to left), in shares of `divisor`.
struct Share {
    int32_t dx;
    int32_t dy;
    float weight;
};
struct Kernel {
    std::span<const Share> shares;
    float divisor;
    bool serpentine;
};
constexpr Share kFloydSteinberg[] = {{1, 0, 7}, {-1, 1, 3}, {0, 1, 5}, {1, 1, 1}};
constexpr Share kAtkinson[] = {{1, 0, 1}, {2, 0, 1}, {-1, 1, 1}, {0, 1, 1}, {1, 1, 1}, {0, 2, 1}};

void set(PackedRaster& out, int32_t x, int32_t y, bool on) {
    packed::set_bit(out.bits.data(), packed::bit_index(x, y, out.width), on);
}

void diffuse(const GreyPicture& image, const Kernel& kernel, PackedRaster& out) {
    // Errors for this row and the two below, with two columns of margin on
    // each side so that no share needs a bounds test.
    constexpr int32_t kMargin = 2;
    const auto stride = static_cast<std::size_t>(image.width + 2 * kMargin);
    std::array<std::vector<float>, 3> rows;
    for (auto& r : rows) r.assign(stride, 0.0f);
    for (int32_t y = 0; y < image.height; ++y) {
        const bool backwards = kernel.serpentine && y % 2 == 1;
        for (int32_t i = 0; i < image.width; ++i) {
            const int32_t x = backwards ? image.width - 1 - i : i;
            const auto at = static_cast<std::size_t>(x + kMargin);
            const float value = image.at(x, y) + rows[0][at];
            const bool on = value >= 127.5f;
            set(out, x, y, on);
            const float error = (value - (on ? 255.0f : 0.0f)) / kernel.divisor;
            for (const Share& s : kernel.shares) {
                const int32_t dx = backwards ? -s.dx : s.dx;
                rows[static_cast<std::size_t>(s.dy)][static_cast<std::size_t>(x + kMargin + dx)] += error * s.weight;
            }
        }
        std::swap(rows[0], rows[1]);
        std::swap(rows[1], rows[2]);
        rows[2].assign(stride, 0.0f);
    }
}

}  // namespace

std::string_view dither_name(DitherMethod method) {
    for (const auto& [m, name] : kNames)
        if (m == method) return name;
    return "threshold";
}

std::optional<DitherMethod> find_dither_method(std::string_view name) {
    for (const auto& [m, n] : kNames)
        if (n == name) return m;
    return std::nullopt;
}

int32_t bayer_value(int32_t n, int32_t x, int32_t y) {
    // M(2s) = {4 M(s) + 0, 4 M(s) + 2; 4 M(s) + 3, 4 M(s) + 1}: the quadrant of
    // the largest block is the least significant base-4 digit, the position
    // in the 2 x 2 block the most.
    int32_t value = 0;
    for (int32_t size = 2; size <= n; size *= 2) {
        const int32_t half = size / 2;
        const int32_t qx = (x % size) / half;
        const int32_t qy = (y % size) / half;
        value = value * 4 + (qy == 0 ? (qx == 0 ? 0 : 2) : (qx == 0 ? 3 : 1));
    }
    return value;
}

PackedRaster dither(const GreyPicture& image, DitherMethod method, float level) {
    PackedRaster out(image.width, image.height);
    switch (method) {
        case DitherMethod::threshold:
            for (int32_t y = 0; y < image.height; ++y)
                for (int32_t x = 0; x < image.width; ++x) set(out, x, y, image.at(x, y) >= level);
            break;
        case DitherMethod::floyd_steinberg:
            diffuse(image, {kFloydSteinberg, 16, true}, out);
            break;
        case DitherMethod::atkinson:
            diffuse(image, {kAtkinson, 8, false}, out);
            break;
        case DitherMethod::bayer4:
        case DitherMethod::bayer8: {
            const int32_t n = method == DitherMethod::bayer4 ? 4 : 8;
            const auto cells = static_cast<float>(n * n);
            for (int32_t y = 0; y < image.height; ++y)
                for (int32_t x = 0; x < image.width; ++x)
                    set(out, x, y, (static_cast<float>(bayer_value(n, x, y)) + 0.5f) * 255.0f < image.at(x, y) * cells);
            break;
        }
    }
    return out;
}

}  // namespace quorrel::images
