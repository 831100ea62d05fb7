// font_acme_5_outlines: the default face, letters cut out of solid blocks.
// Its shared facts are in test_every_font.cpp; here its hollow style, the
// glyphs on its edge lines, and that the renderer starts with it.
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include <quorrel/fonts/fonts.h>
#include "tests/support/font_facts.h"
#include "tests/support/raster_art.h"

namespace quorrel {

namespace {

const FontTable& kFont = font_acme_5_outlines;

std::string shown(int code) { return describe_glyph(kFont, code); }

bool inks(int code, int col, int row) { return ::quorrel::inks(glyph_of(kFont, code), col, row); }

TEST(AcmeOutlines, ColumnFiveIsInkedByFourteenGlyphsAmongThemMNW) {
    const std::set<int> codes = codes_inking_column(kFont, 5);
    EXPECT_EQ(codes.size(), 14u);
    for (int code : codes_of("MNWmnw")) EXPECT_TRUE(codes.contains(code)) << shown(code);
}

TEST(AcmeOutlines, RowSevenIsInkedOnlyByElevenPunctuationGlyphs) {
    const std::set<int> codes = codes_inking_row(kFont, 7);
    EXPECT_EQ(codes.size(), 11u);
    for (int code : codes) EXPECT_TRUE(std::ispunct(code)) << shown(code);
}

TEST(AcmeOutlines, EightySevenOfTheNinetyFourNonBlankGlyphsInkRowZero) {
    EXPECT_EQ(codes_inking_row(kFont, 0).size(), 87u);
}

TEST(AcmeOutlines, TheRenderersStartingFontDrawsEveryCodeButSpaceAndDelete) {
    for (int code = 32; code <= 127; ++code) {
        TestRaster raster(6, 8);
        raster.r.draw_char_vcol(0, 0, static_cast<char>(code));  // no set_font
        if (code == 32 || code == 127)
            EXPECT_EQ(raster.count_on(), 0) << "code " << code << "\n" << raster.art();
        else
            EXPECT_EQ(raster.art(), glyph_art_of(kFont, code)) << "code " << code;
    }
}

// Hollow: the edge of a letter's block is solid ink and its stroke is clear
// inside, so the letter is read from the holes.
TEST(AcmeOutlines, LettersAndDigitsAreStrokesLeftClearInsideASolidContour) {
    for (char c : kCapitalsAndDigits) {
        const InkBox box = ink_box(kFont, c);
        int clear_inside = 0;
        for (int col = box.min_col; col <= box.max_col; ++col)
            for (int row = box.min_row; row <= box.max_row; ++row) {
                const bool edge = col == box.min_col || col == box.max_col || row == box.min_row || row == box.max_row;
                if (edge)
                    EXPECT_TRUE(inks(c, col, row)) << "column " << col << " row " << row << "\n" << shown(c);
                else
                    clear_inside += !inks(c, col, row);
            }
        EXPECT_GE(clear_inside, 5) << shown(c);
    }
}

TEST(AcmeOutlines, CapitalADrawnAtTheOriginSetsItsTwentyThreePixels) {
    TestRaster raster(8, 9);
    raster.r.draw_char_vcol(0, 0, 'A');
    EXPECT_ART(raster, 0, 0,
               // clang-format off
               {"#####",
                "#...#",
                "#.#.#",
                "#...#",
                "#.#.#",
                "#.#.#",
                "#####"});
    // clang-format on
    EXPECT_EQ(raster.count_on(), 23);
}

}  // namespace

}  // namespace quorrel
