// The built-in font set as a list, and sample glyphs pinned to their bytes.
// The facts each font has are in test_every_font.cpp.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include <quorrel/fonts/fonts.h>

namespace quorrel {

namespace {

using Glyph = std::array<uint8_t, 6>;

Glyph glyph(const uint8_t (&font)[96][6], char c) {
    Glyph g;
    std::memcpy(g.data(), font[c - 32], 6);
    return g;
}

TEST(FontSet, ThirteenFontsInDeclarationOrder) {
    const auto fonts = builtin_fonts();
    ASSERT_EQ(fonts.size(), 13u);
    EXPECT_EQ(fonts[0].name, "5x5");
    EXPECT_EQ(&fonts[6].table, &font_SUPERDIG);
    EXPECT_EQ(fonts[12].name, "zxpix");
}

TEST(FontSet, SampleGlyphsAreExact) {
    EXPECT_EQ(glyph(font_acme_5_outlines, 'A'), (Glyph{0x7F, 0x41, 0x75, 0x41, 0x7F, 0x00}));
    EXPECT_EQ(glyph(font_acme_5_outlines, '0'), (Glyph{0x7F, 0x41, 0x5D, 0x41, 0x7F, 0x00}));
    EXPECT_EQ(glyph(font_acme_5_outlines, '!'), (Glyph{0x7F, 0x51, 0x7F, 0x00, 0x00, 0x00}));
    EXPECT_EQ(glyph(font_SUPERDIG, 'A'), (Glyph{0x70, 0x7C, 0x14, 0x14, 0x3C, 0x00}));
    EXPECT_EQ(glyph(font_SUPERDIG, '0'), (Glyph{0x7C, 0x44, 0x44, 0x44, 0x7C, 0x1C}));
}

}  // namespace

}  // namespace quorrel
