// The compile-time glyph pictures: their column bytes, and the check that
// keeps a font's codes 32..127 in order (a table failing it does not compile,
// so here the check itself is asked).
#include <gtest/gtest.h>

#include <array>

#include <quorrel/fonts/glyph_art.h>

namespace quorrel {

namespace {

using glyph_art::Glyph;

constexpr std::array<Glyph, 96> in_order() {
    std::array<Glyph, 96> glyphs{};
    for (int i = 0; i < 96; ++i) glyphs[static_cast<std::size_t>(i)].code = 32 + i;
    return glyphs;
}

// clang-format off
constexpr Glyph kCorner = QUORREL_GLYPH('A', "#....#"
                                     "......"
                                     "......"
                                     "......"
                                     "......"
                                     "......"
                                     "......"
                                     "#.....");
// clang-format on

static_assert(kCorner.code == 'A');
static_assert(kCorner.columns == glyph_art::Columns{0x81, 0x00, 0x00, 0x00, 0x00, 0x01});

static_assert(glyph_art::codes_run_from_32_to_127(in_order()));

TEST(GlyphArt, CodesOutOfOrderMissingOrExtraAreRejected) {
    constexpr auto ok = in_order();
    constexpr auto swapped = [] {
        auto g = in_order();
        std::swap(g[33].code, g[34].code);  // 'A' and 'B'
        return g;
    }();
    constexpr auto last_wrong = [] {
        auto g = in_order();
        g[95].code = 0;  // code 127 left out: a glyph was deleted above it
        return g;
    }();
    static_assert(!glyph_art::codes_run_from_32_to_127(swapped));
    static_assert(!glyph_art::codes_run_from_32_to_127(last_wrong));
    static_assert(!glyph_art::codes_run_from_32_to_127(std::span(ok).first(95)));
    const std::array<Glyph, 97> extra{};
    EXPECT_FALSE(glyph_art::codes_run_from_32_to_127(extra));
    EXPECT_TRUE(glyph_art::codes_run_from_32_to_127(ok));
}

}  // namespace

}  // namespace quorrel
