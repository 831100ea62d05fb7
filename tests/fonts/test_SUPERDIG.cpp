// Facts of font_SUPERDIG: the chunky one-case display face of the command line.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <string_view>

#include "fonts/fonts.h"
#include "tests/support/font_facts.h"
#include "tests/support/raster_art.h"

namespace {

const FontTable& kFont = font_SUPERDIG;

const std::string_view kCapitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const std::string_view kDigits = "0123456789";
const std::string kCapitalsAndDigits = std::string(kCapitals) + std::string(kDigits);

const std::set<int> kBlank = {32, 35, 37, 42, 94, 96, 123, 124, 125, 126, 127};

std::set<int> codes_of(std::string_view chars) { return {chars.begin(), chars.end()}; }

std::string shown(int code) { return describe_glyph(kFont, code); }

TEST(Superdig, InksEveryColumnAndEveryRow) {
    EXPECT_EQ(ink_columns(kFont), 0b111111u);
    EXPECT_EQ(ink_rows(kFont), 0xFFu);
}

TEST(Superdig, RowsZeroOneAndSevenAreInkedOnlyByTwelvePunctuationGlyphs) {
    std::set<int> outside;
    for (int row : {0, 1, 7}) outside.merge(codes_inking_row(kFont, row));
    EXPECT_EQ(outside.size(), 12u);
    for (int code : outside) EXPECT_TRUE(std::ispunct(code)) << shown(code);
}

TEST(Superdig, BlankGlyphsAreExactlyTheNamedEleven) { EXPECT_EQ(blank_codes(kFont), kBlank); }

TEST(Superdig, BlankCodesChangeNoPixelAndEveryOtherCodeDrawsSomething) {
    EXPECT_TRUE(DrawsExactlyTheNonBlankCodes(kFont, kBlank));
}

TEST(Superdig, CapitalsAndDigitsStandOnRowsTwoToSix) {
    for (char c : kCapitalsAndDigits) {
        const InkBox box = ink_box(kFont, c);
        EXPECT_EQ(box.min_row, 2) << shown(c);
        EXPECT_EQ(box.max_row, 6) << shown(c);
    }
}

TEST(Superdig, CapitalsAndDigitsTakeFiveColumnsOrSixOrTheirOwnWidth) {
    struct Width {
        std::string_view chars;
        int max_col;
    };
    const Width widths[] = {
        {"CDEFGJLMNOUVW0379", 5},
        {"I", 1},
        {"1", 3},
        {"ABHKPQRSTXYZ24568", 4},
    };
    std::set<int> seen;
    for (const Width& w : widths)
        for (char c : w.chars) {
            seen.insert(c);
            const InkBox box = ink_box(kFont, c);
            EXPECT_EQ(box.min_col, 0) << shown(c);
            EXPECT_EQ(box.max_col, w.max_col) << shown(c);
        }
    EXPECT_EQ(seen, codes_of(kCapitalsAndDigits));
}

TEST(Superdig, EachLowerCaseLetterIsItsCapital) {
    for (char c = 'a'; c <= 'z'; ++c) {
        const char capital = static_cast<char>(c - 'a' + 'A');
        EXPECT_EQ(glyph_of(kFont, c), glyph_of(kFont, capital)) << shown(c) << shown(capital);
    }
}

TEST(Superdig, SIsTheFiveAndZIsTheTwo) {
    for (auto [letter, digit] : {std::pair{'S', '5'}, {'s', '5'}, {'Z', '2'}, {'z', '2'}})
        EXPECT_EQ(glyph_of(kFont, letter), glyph_of(kFont, digit)) << shown(letter) << shown(digit);
}

TEST(Superdig, CapitalsAndDigitsDifferExceptSFiveAndZTwo) {
    const std::set<std::pair<char, char>> equal = {{'5', 'S'}, {'2', 'Z'}};
    const std::string& chars = kCapitalsAndDigits;
    for (std::size_t i = 0; i < chars.size(); ++i)
        for (std::size_t j = 0; j < chars.size(); ++j) {
            if (i == j || equal.contains({chars[i], chars[j]}) || equal.contains({chars[j], chars[i]})) continue;
            EXPECT_NE(glyph_of(kFont, chars[i]), glyph_of(kFont, chars[j])) << shown(chars[i]) << shown(chars[j]);
        }
}

// The command line is drawn in this font; its zero reaches into the next cell.
TEST(Superdig, ZeroDrawnAtTheOriginSetsNineteenPixelsThreeInColumnFive) {
    TestRaster raster(8, 8);
    raster.r.set_font(kFont);
    raster.r.draw_char_vcol(0, 0, '0');
    EXPECT_ART(raster, 0, 0,
               {"......",
                "......",
                "######",
                "#...##",
                "#...##",
                "#...#.",
                "#####.",
                "......"});
    EXPECT_EQ(raster.count_on(), 19);
    int in_column_five = 0;
    for (const Pixel& p : raster.on_pixels()) in_column_five += p.first == 5;
    EXPECT_EQ(in_column_five, 3);
}

TEST(Superdig, LowerAndUpperCaseDrawTheSamePixels) {
    for (char c = 'a'; c <= 'z'; ++c) {
        TestRaster lower(6, 8), upper(6, 8);
        lower.r.set_font(kFont);
        upper.r.set_font(kFont);
        lower.r.draw_char_vcol(0, 0, c);
        upper.r.draw_char_vcol(0, 0, static_cast<char>(c - 'a' + 'A'));
        EXPECT_TRUE(RastersEqual(upper, lower)) << c;
    }
}

}  // namespace
