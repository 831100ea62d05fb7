// Area-averaging resize, one axis at a time.
#include <quorrel/images/resize.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace quorrel::images {
namespace {

// Each output pixel i covers source span [i * n / m, (i + 1) * n / m): the
// source pixels it touches and how much of each (weights sum to 1).
struct Tap {
    int32_t source;
    double weight;
};

std::vector<std::vector<Tap>> taps(int32_t from, int32_t to) {
    std::vector<std::vector<Tap>> all(static_cast<std::size_t>(to));
    const double step = static_cast<double>(from) / to;
    for (int32_t i = 0; i < to; ++i) {
        const double begin = i * step;
        const double end = (i + 1) * step;
        auto& list = all[static_cast<std::size_t>(i)];
        for (auto s = static_cast<int32_t>(std::floor(begin)); s < from && s < end; ++s) {
            const double cover = std::min<double>(end, s + 1) - std::max<double>(begin, s);
            if (cover > 0) list.push_back({s, cover / step});
        }
    }
    return all;
}

}  // namespace

PictureSize fit_size(PictureSize source, const SizeRequest& request) {
    const auto scaled = [](int64_t side, int64_t to, int64_t from) {
        return std::max<int64_t>(1, (side * to + from / 2) / from);
    };
    const int64_t w = request.width, h = request.height;
    if (w <= 0 && h <= 0) return source;
    if (h <= 0) return {w, scaled(source.height, w, source.width)};
    if (w <= 0) return {scaled(source.width, h, source.height), h};
    if (!request.keep_aspect) return {w, h};
    // The box's tighter side decides: compare w / sw with h / sh exactly.
    if (w * source.height <= h * source.width) return {w, scaled(source.height, w, source.width)};
    return {scaled(source.width, h, source.height), h};
}

GreyPicture resize_area(const GreyPicture& source, int32_t width, int32_t height) {
    if (width == source.width && height == source.height) return source;
    const auto across = taps(source.width, width);
    const auto down = taps(source.height, height);
    GreyPicture wide(width, source.height);  // rows resized first
    for (int32_t y = 0; y < source.height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            double sum = 0;
            for (const Tap& t : across[static_cast<std::size_t>(x)]) sum += t.weight * source.at(t.source, y);
            wide.at(x, y) = static_cast<float>(sum);
        }
    GreyPicture out(width, height);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            double sum = 0;
            for (const Tap& t : down[static_cast<std::size_t>(y)]) sum += t.weight * wide.at(x, t.source);
            out.at(x, y) = std::clamp(static_cast<float>(sum), 0.0f, 255.0f);
        }
    return out;
}

}  // namespace quorrel::images
