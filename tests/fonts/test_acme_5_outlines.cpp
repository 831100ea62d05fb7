// Facts of font_acme_5_outlines: the default face, letters cut out of solid blocks.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <string_view>

#include "fonts/fonts.h"
#include "tests/support/font_facts.h"
#include "tests/support/raster_art.h"

namespace {

const FontTable& kFont = font_acme_5_outlines;

const std::string_view kCapitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const std::string_view kDigits = "0123456789";
const std::string kCapitalsAndDigits = std::string(kCapitals) + std::string(kDigits);

std::set<int> codes_of(std::string_view chars) { return {chars.begin(), chars.end()}; }

std::string shown(int code) { return describe_glyph(kFont, code); }

bool inks(int code, int col, int row) { return (glyph_of(kFont, code)[static_cast<std::size_t>(col)] >> row) & 1; }

TEST(AcmeOutlines, InksEveryColumnAndEveryRow) {
    EXPECT_EQ(ink_columns(kFont), 0b111111u);
    EXPECT_EQ(ink_rows(kFont), 0xFFu);
}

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

TEST(AcmeOutlines, OnlySpaceAndDeleteAreBlank) { EXPECT_EQ(blank_codes(kFont), (std::set<int>{32, 127})); }

TEST(AcmeOutlines, SpaceAndDeleteChangeNoPixelAndEveryOtherCodeDrawsSomething) {
    for (int code = 32; code <= 127; ++code) {
        TestRaster raster(6, 8);
        raster.r.draw_char_vcol(0, 0, static_cast<char>(code));  // the renderer's starting font
        if (code == 32 || code == 127)
            EXPECT_EQ(raster.count_on(), 0) << "code " << code << "\n" << raster.art();
        else
            EXPECT_GT(raster.count_on(), 0) << "code " << code;
    }
}

TEST(AcmeOutlines, CapitalsAndDigitsAreBlocksOnRowsZeroToSix) {
    struct Width {
        std::string_view chars;
        int max_col;
    };
    const Width widths[] = {
        {"MNW", 5},
        {"I1", 2},
        {"ABCDEFGHJKLOPQRSTUVXYZ023456789", 4},
    };
    std::set<int> seen;
    for (const Width& w : widths)
        for (char c : w.chars) {
            seen.insert(c);
            const InkBox box = ink_box(kFont, c);
            EXPECT_EQ(box.min_col, 0) << shown(c);
            EXPECT_EQ(box.max_col, w.max_col) << shown(c);
            EXPECT_EQ(box.min_row, 0) << shown(c);
            EXPECT_EQ(box.max_row, 6) << shown(c);
        }
    EXPECT_EQ(seen, codes_of(kCapitalsAndDigits));
}

// Hollow: the edge of a letter's block is solid ink and its stroke is clear
// inside, so the letter is read from the holes.
TEST(AcmeOutlines, LettersAndDigitsAreStrokesLeftClearInsideASolidContour) {
    for (char c : kCapitalsAndDigits) {
        const InkBox box = ink_box(kFont, c);
        int clear_inside = 0;
        for (int col = box.min_col; col <= box.max_col; ++col)
            for (int row = box.min_row; row <= box.max_row; ++row) {
                const bool edge =
                    col == box.min_col || col == box.max_col || row == box.min_row || row == box.max_row;
                if (edge)
                    EXPECT_TRUE(inks(c, col, row)) << "column " << col << " row " << row << "\n" << shown(c);
                else
                    clear_inside += !inks(c, col, row);
            }
        EXPECT_GE(clear_inside, 5) << shown(c);
    }
}

TEST(AcmeOutlines, EachLowerCaseLetterIsItsCapital) {
    for (char c = 'a'; c <= 'z'; ++c) {
        const char capital = static_cast<char>(c - 'a' + 'A');
        EXPECT_EQ(glyph_of(kFont, c), glyph_of(kFont, capital)) << shown(c) << shown(capital);
    }
}

TEST(AcmeOutlines, IIsTheOneOIsTheZeroSIsTheFive) {
    const std::pair<char, char> pairs[] = {{'I', '1'}, {'i', '1'}, {'O', '0'}, {'o', '0'}, {'S', '5'}, {'s', '5'}};
    for (auto [letter, digit] : pairs)
        EXPECT_EQ(glyph_of(kFont, letter), glyph_of(kFont, digit)) << shown(letter) << shown(digit);
}

TEST(AcmeOutlines, CapitalsAndDigitsDifferExceptTheLettersThatAreDigits) {
    const std::set<std::pair<char, char>> equal = {{'1', 'I'}, {'0', 'O'}, {'5', 'S'}};
    const std::string& chars = kCapitalsAndDigits;
    for (std::size_t i = 0; i < chars.size(); ++i)
        for (std::size_t j = 0; j < chars.size(); ++j) {
            if (i == j || equal.contains({chars[i], chars[j]}) || equal.contains({chars[j], chars[i]})) continue;
            EXPECT_NE(glyph_of(kFont, chars[i]), glyph_of(kFont, chars[j])) << shown(chars[i]) << shown(chars[j]);
        }
}

TEST(AcmeOutlines, RepeatsGlyphsAmongItsNinetyFour) { EXPECT_LT(distinct_glyph_count(kFont), 94u); }

TEST(AcmeOutlines, CapitalADrawnAtTheOriginSetsItsTwentyThreePixels) {
    TestRaster raster(8, 9);
    raster.r.draw_char_vcol(0, 0, 'A');
    EXPECT_ART(raster, 0, 0,
               {"#####",
                "#...#",
                "#.#.#",
                "#...#",
                "#.#.#",
                "#.#.#",
                "#####"});
    EXPECT_EQ(raster.count_on(), 23);
}

TEST(AcmeOutlines, LowerAndUpperCaseDrawTheSamePixels) {
    for (char c = 'a'; c <= 'z'; ++c) {
        TestRaster lower(6, 8), upper(6, 8);
        lower.r.draw_char_vcol(0, 0, c);
        upper.r.draw_char_vcol(0, 0, static_cast<char>(c - 'a' + 'A'));
        EXPECT_TRUE(RastersEqual(upper, lower)) << c;
    }
}

}  // namespace
