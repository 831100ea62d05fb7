// The fast renderer must set exactly the pixels of the straightforward
// reference: thousands of seeded random cases per primitive, clipped and
// unclipped, partly and wholly off the raster, degenerate sizes, negative
// radii, odd raster sizes, both colours, on rasters of random content.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "fonts/fonts.h"
#include "renderer/low_level_renderer.h"
#include "tests/reference/reference_renderer.h"
#include "tests/support/raster_art.h"

namespace {

struct Size {
    int32_t w, h;
};
constexpr Size kSizes[] = {{400, 300}, {10, 3}, {37, 29}, {1, 1}, {64, 8}, {9, 40}};

class Cases {
public:
    explicit Cases(uint32_t seed) : rng(seed) {}
    int32_t in(int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(rng); }
    bool coin() { return in(0, 1) == 1; }
    int32_t x() { return in(-60, size.w + 60); }
    int32_t y() { return in(-60, size.h + 60); }
    int32_t extent() { return in(-20, 90); }
    int32_t radius() { return in(-5, 70); }

    // Draws `draw` through both renderers on one random raster and compares.
    template <class Draw>
    ::testing::AssertionResult check(Draw&& draw) {
        size = kSizes[in(0, std::size(kSizes) - 1)];
        std::vector<uint8_t> start((static_cast<std::size_t>(size.w) * size.h + 7) / 8);
        for (auto& b : start) b = static_cast<uint8_t>(in(0, 3) == 0 ? in(0, 255) : 0);
        std::vector<uint8_t> fast = start, slow = start;
        LowLevelRenderer f(fast.data(), size.w, size.h);
        ReferenceRenderer s(slow.data(), size.w, size.h);
        if (coin()) {
            const int32_t cx = in(-10, size.w + 5), cy = in(-10, size.h + 5), cw = in(-3, size.w + 20),
                          ch = in(-3, size.h + 20);
            f.set_clip_rect(cx, cy, cw, ch);
            s.set_clip_rect(cx, cy, cw, ch);
        }
        const bool text_color = coin();
        f.set_text_color(text_color);
        s.set_text_color(text_color);
        const auto& font = builtin_fonts()[in(0, 12)].table;
        f.set_font(font);
        s.set_font(font);
        const uint32_t shape_seed = static_cast<uint32_t>(rng());
        std::mt19937 saved = rng;
        rng.seed(shape_seed);
        draw(f, *this);
        rng.seed(shape_seed);
        draw(s, *this);
        rng = saved;
        if (fast == slow) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "raster " << size.w << " x " << size.h << ", shape seed "
                                             << shape_seed << ", first differing byte "
                                             << (std::mismatch(fast.begin(), fast.end(), slow.begin()).first -
                                                 fast.begin());
    }

    std::mt19937 rng;
    Size size{1, 1};
};

constexpr int kRounds = 2000;

#define DIFFERENTIAL(name, ...)                                                    \
    TEST(FastMatchesReference, name) {                                             \
        Cases cases(std::hash<std::string>{}(#name) & 0xFFFFFFFF);                 \
        for (int i = 0; i < kRounds; ++i) {                                        \
            auto result = cases.check([](auto& r, Cases& c) { __VA_ARGS__; });         \
            ASSERT_TRUE(result) << "round " << i;                                 \
        }                                                                          \
    }

DIFFERENTIAL(Lines, r.draw_line(c.x(), c.y(), c.x(), c.y(), c.coin()))
DIFFERENTIAL(Rectangles, r.draw_rectangle(c.x(), c.y(), c.extent(), c.extent(), c.coin()))
DIFFERENTIAL(FilledRectangles, r.draw_filled_rectangle(c.x(), c.y(), c.extent(), c.extent(), c.coin()))
DIFFERENTIAL(Triangles, r.draw_triangle(c.x(), c.y(), c.x(), c.y(), c.x(), c.y(), c.coin()))
DIFFERENTIAL(FilledTriangles, r.draw_filled_triangle(c.x(), c.y(), c.x(), c.y(), c.x(), c.y(), c.coin()))
DIFFERENTIAL(FlatFills, {
    const int32_t y0 = c.y(), y1 = y0 + c.in(0, 40), x0 = c.x(), x1 = c.x(), x2 = c.x();
    const bool color = c.coin();
    if (c.coin())
        r.fill_bottom_flat_triangle(x0, y0, x1, y1, x2, y1, color);
    else
        r.fill_top_flat_triangle(x0, y0, x1, y0, x2, y1, color);
})
DIFFERENTIAL(Polygons, {
    std::vector<Vertex> p(static_cast<std::size_t>(c.in(0, 9)));
    for (auto& v : p) v = {c.x(), c.y()};
    r.draw_polygon(p, c.coin());
})
DIFFERENTIAL(FilledPolygons, {
    std::vector<Vertex> p(static_cast<std::size_t>(c.in(0, 9)));
    for (auto& v : p) v = {c.x(), c.y()};
    r.draw_filled_polygon(p, c.coin());
})
DIFFERENTIAL(Circles, r.draw_circle(c.x(), c.y(), c.radius(), c.coin()))
DIFFERENTIAL(FilledCircles, r.draw_filled_circle(c.x(), c.y(), c.radius(), c.coin()))
DIFFERENTIAL(CornerArcs, r.draw_corner_arc(c.x(), c.y(), c.radius(), c.in(-1, 4), c.coin()))
DIFFERENTIAL(RoundedRectangles,
             r.draw_rounded_rectangle(c.x(), c.y(), c.extent(), c.extent(), c.in(-5, 50), c.coin()))
DIFFERENTIAL(Arcs, r.draw_arc(c.x(), c.y(), c.radius(), c.in(-800, 800), c.in(-800, 800), c.coin()))
DIFFERENTIAL(Ellipses, r.draw_ellipse(c.x(), c.y(), c.radius(), c.radius(), c.coin()))
DIFFERENTIAL(FilledEllipses, r.draw_filled_ellipse(c.x(), c.y(), c.radius(), c.radius(), c.coin()))
DIFFERENTIAL(Bitmaps, {
    const int32_t w = c.in(-2, 70), h = c.in(-2, 40);
    std::vector<uint8_t> bits(w > 0 && h > 0 ? (static_cast<std::size_t>(w) * h + 7) / 8 : 0);
    for (auto& b : bits) b = static_cast<uint8_t>(c.in(0, 255));
    r.draw_bitmap(bits.data(), c.x(), c.y(), w, h, c.coin());
})
DIFFERENTIAL(Characters, r.draw_char_vcol(c.x(), c.y(), static_cast<char>(c.in(0, 255))))
DIFFERENTIAL(ScaledCharacters, r.draw_char_scaled(c.x(), c.y(), static_cast<char>(c.in(0, 255)), c.in(-2, 9)))
DIFFERENTIAL(Strings, {
    std::string text(static_cast<std::size_t>(c.in(0, 20)), ' ');
    for (auto& ch : text) ch = static_cast<char>(c.in(0, 255));
    r.draw_string(c.x(), c.y(), text, c.in(-14, 4));
})
DIFFERENTIAL(ScaledStrings, {
    std::string text(static_cast<std::size_t>(c.in(0, 20)), ' ');
    for (auto& ch : text) ch = static_cast<char>(c.in(1, 255));
    r.draw_string_scaled(c.x(), c.y(), text.c_str(), c.in(-3, 6), c.in(-14, 4));
})

}  // namespace
