// A lakeside at dusk, drawn with smooth functions so that every method meets
// broad gradients (sky, water), soft edges (clouds, glow), hard edges (hills,
// tree) and fine texture (ripples, leaves).
#include "scripts/generators/dither_scene.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <quorrel/images/dither.h>

namespace quorrel {

namespace {

using quorrel::images::GreyPicture;

constexpr int32_t kWidth = 256;
constexpr int32_t kHeight = 160;  // as the header says
constexpr double kHorizon = 112;  // the lake's far shore

double smooth(double edge0, double edge1, double x) {
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Hashed noise in 0..1, fixed for a given cell.
double noise(int32_t x, int32_t y) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<double>((h ^ (h >> 16)) & 0xFFFF) / 65535.0;
}

double sky(double x, double y) {
    const double sun_x = 184, sun_y = 52;
    const double d = std::hypot(x - sun_x, y - sun_y);
    double v = 35 + 195 * smooth(-30, kHorizon, y);  // darker high up, light at the horizon
    v += 70 * std::exp(-d / 22);                     // the glow
    if (d < 11) v = 255;                             // the sun
    // Two bands of cloud, lit from below on the sun's side.
    for (const auto& [cx, cy, rx, ry] : {std::array<double, 4>{60, 34, 46, 7}, std::array<double, 4>{130, 70, 58, 6},
                                         std::array<double, 4>{225, 24, 40, 5}}) {
        const double c = std::exp(-std::pow((x - cx) / rx, 2) - std::pow((y - cy) / ry, 2));
        const double lit_edge =
            70 * smooth(cy + ry * 0.2, cy + ry, y) * std::exp(-std::hypot(x - sun_x, y - sun_y) / 80);
        v = v * (1 - 0.85 * c) + (60 + 1.6 * lit_edge) * 0.85 * c;
    }
    return v;
}

double far_hills(double x) { return kHorizon - 18 - 10 * std::sin(x * 0.045 + 0.6) - 5 * std::sin(x * 0.13 + 2.1); }
double near_hill(double x) { return kHorizon + 2 - smooth(110, 0, x) * (30 + 6 * std::sin(x * 0.09)); }

double land(double x, double y) {
    // The far hills in haze (lighter towards their foot), the near hill dark.
    if (y >= near_hill(x))
        return 12 + 30 * smooth(near_hill(x), kHorizon, y) +
               14 * noise(static_cast<int32_t>(x), static_cast<int32_t>(y));
    if (y >= far_hills(x)) return 70 + 90 * smooth(far_hills(x), kHorizon, y);
    return -1;
}

double above_water(double x, double y) {
    const double l = land(x, y);
    return l >= 0 ? l : sky(x, y);
}

double tree(double x, double y, double base) {
    // A trunk and a round crown lit from the sun's side (upper right); -1 off the tree.
    const double tx = 36, crown_y = 58, r = 26;
    if (std::abs(x - tx) < 2.5 + (y - 80) * 0.04 && y > 70 && y < base) return 28;
    const double dx = (x - tx) / r, dy = (y - crown_y) / (r * 0.9);
    const double d2 = dx * dx + dy * dy;
    const double leaves = 0.25 * noise(static_cast<int32_t>(x / 2), static_cast<int32_t>(y / 2));
    if (d2 + leaves * 0.6 > 1) return -1;
    const double z = std::sqrt(std::max(0.0, 1 - d2));
    const double lit = std::max(0.0, 0.55 * dx - 0.45 * dy + 0.7 * z);  // light from the upper right, towards us
    return 14 + 110 * lit * lit * (0.6 + 2 * leaves);
}

double scene(double x, double y) {
    if (y < kHorizon) {
        const double t = tree(x, y, kHorizon + 8);
        return t >= 0 ? t : above_water(x, y);
    }
    // The lake: the scene above mirrored, darkened with depth, broken by ripples.
    const double depth = (y - kHorizon) / (kHeight - kHorizon);
    const double ripple = 2.2 * std::sin(y * 1.7 + 3 * std::sin(x * 0.05)) * (0.3 + depth);
    const double mirror_y = std::max(0.0, 2 * kHorizon - y + ripple);
    const double t = tree(x + ripple, mirror_y, kHorizon + 8);
    const double reflected = t >= 0 ? t : above_water(x + ripple, mirror_y);
    return reflected * (0.72 - 0.4 * depth) + 6 + (y < kHorizon + 8 ? -20 * (1 - (y - kHorizon) / 8) * (x < 70) : 0);
}

}  // namespace

GreyPicture dither_scene() {
    GreyPicture image(kWidth, kHeight);
    for (int32_t y = 0; y < kHeight; ++y)
        for (int32_t x = 0; x < kWidth; ++x) {
            // Each pixel averages a 2 x 2 grid of samples: soft, photo-like edges.
            double sum = 0;
            for (const double oy : {0.25, 0.75})
                for (const double ox : {0.25, 0.75}) sum += scene(x + ox, y + oy);
            image.at(x, y) = static_cast<float>(std::round(std::clamp(sum / 4, 0.0, 255.0)));
        }
    return image;
}

std::vector<ComparisonPicture> dither_comparison() {
    using namespace quorrel::images;
    const GreyPicture picture = dither_scene();
    std::vector<ComparisonPicture> pictures;
    PanelImage greys;
    greys.width = picture.width * 2;
    greys.height = picture.height * 2;
    greys.rgba.resize(static_cast<std::size_t>(greys.width) * static_cast<std::size_t>(greys.height) * 4);
    for (int32_t y = 0; y < greys.height; ++y)
        for (int32_t x = 0; x < greys.width; ++x) {
            const auto v = static_cast<uint8_t>(picture.at(x / 2, y / 2));
            uint8_t* p = &greys.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(greys.width) +
                                      static_cast<std::size_t>(x)) *
                                     4];
            p[0] = p[1] = p[2] = v;
            p[3] = 255;
        }
    pictures.push_back({"scene.png", greys});
    PanelLook look = kPlainLook;
    look.zoom = 2;
    for (const DitherMethod m : {DitherMethod::threshold, DitherMethod::floyd_steinberg, DitherMethod::atkinson,
                                 DitherMethod::bayer4, DitherMethod::bayer8}) {
        const auto raster = dither(picture, m);
        pictures.push_back({"dither-" + std::string(dither_name(m)) + ".png",
                            to_rgba(raster.bits.data(), raster.width, raster.height, look)});
    }
    return pictures;
}

}  // namespace quorrel
