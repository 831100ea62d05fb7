// Facts of font_aztech: a squared face that leaves column 0 as its gap.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "fonts/fonts.h"
#include "tests/support/font_facts.h"
#include "tests/support/raster_art.h"

namespace {

const FontTable& kFont = font_aztech;

const std::string_view kCapitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const std::string_view kDigits = "0123456789";
const std::string_view kLowerCase = "abcdefghijklmnopqrstuvwxyz";
const std::string kCapitalsAndDigits = std::string(kCapitals) + std::string(kDigits);

const std::set<int> kBlank = {32, 126, 127};

std::set<int> codes_of(std::string_view chars) { return {chars.begin(), chars.end()}; }

std::string shown(int code) { return describe_glyph(kFont, code); }

TEST(Aztech, InksEveryColumnAndEveryRow) {
    EXPECT_EQ(ink_columns(kFont), 0b111111u);
    EXPECT_EQ(ink_rows(kFont), 0xFFu);
}

TEST(Aztech, ColumnZeroIsInkedByTwelveGlyphsAmongThemANXAndOne) {
    const std::set<int> codes = codes_inking_column(kFont, 0);
    EXPECT_EQ(codes.size(), 12u);
    for (int code : codes_of("ANX1")) EXPECT_TRUE(codes.contains(code)) << shown(code);
}

TEST(Aztech, SpaceTildeAndDeleteAreTheOnlyBlankGlyphs) { EXPECT_EQ(blank_codes(kFont), kBlank); }

TEST(Aztech, BlankCodesChangeNoPixelAndEveryOtherCodeDrawsSomething) {
    EXPECT_TRUE(DrawsExactlyTheNonBlankCodes(kFont, kBlank));
}

TEST(Aztech, CapitalsAndDigitsStandOnRowsOneToFive) {
    for (char c : kCapitalsAndDigits) {
        const InkBox box = ink_box(kFont, c);
        EXPECT_EQ(box.min_row, 1) << shown(c);
        EXPECT_EQ(box.max_row, 5) << shown(c);
    }
}

TEST(Aztech, CapitalsAndDigitsTakeColumnsOneToFiveWithTheNamedExceptions) {
    struct Span {
        std::string_view chars;
        int min_col, max_col;
    };
    const Span spans[] = {
        {"BCDEFGHJKLMOPQRSTUWYZ02456789", 1, 5},
        {"ANX", 0, 5},
        {"I", 1, 3},
        {"V3", 1, 4},
        {"1", 0, 1},
    };
    std::set<int> seen;
    for (const Span& s : spans)
        for (char c : s.chars) {
            seen.insert(c);
            const InkBox box = ink_box(kFont, c);
            EXPECT_EQ(box.min_col, s.min_col) << shown(c);
            EXPECT_EQ(box.max_col, s.max_col) << shown(c);
        }
    EXPECT_EQ(seen, codes_of(kCapitalsAndDigits));
}

// Bodies on rows 3-5; ascenders start higher, descenders run down to row 7.
TEST(Aztech, LowerCaseBodiesSitOnRowsThreeToFive) {
    const std::set<int> from_row_one = codes_of("bdiklt");
    const std::set<int> down_to_row_seven = codes_of("efgjpqsyz");
    for (char c : kLowerCase) {
        const InkBox box = ink_box(kFont, c);
        const int top = from_row_one.contains(c) ? 1 : c == 'h' ? 2 : 3;
        const int bottom = down_to_row_seven.contains(c) ? 7 : 5;
        EXPECT_EQ(box.min_row, top) << shown(c);
        EXPECT_EQ(box.max_row, bottom) << shown(c);
    }
}

TEST(Aztech, LowerCaseLettersHaveGlyphsOfTheirOwn) {
    for (char c : kLowerCase) {
        const char capital = static_cast<char>(c - 'a' + 'A');
        EXPECT_NE(glyph_of(kFont, c), glyph_of(kFont, capital)) << shown(c);
    }
}

TEST(Aztech, CapitalsAndDigitsAreAllDifferent) {
    const std::string& chars = kCapitalsAndDigits;
    for (std::size_t i = 0; i < chars.size(); ++i)
        for (std::size_t j = i + 1; j < chars.size(); ++j)
            EXPECT_NE(glyph_of(kFont, chars[i]), glyph_of(kFont, chars[j])) << shown(chars[i]) << shown(chars[j]);
}

// Only one font of the set has no repeated glyph; here the grave accent is
// the apostrophe's tick.
TEST(Aztech, GraveAccentRepeatsTheApostrophe) {
    EXPECT_EQ(glyph_of(kFont, '`'), glyph_of(kFont, '\'')) << shown('`') << shown('\'');
    EXPECT_LT(distinct_glyph_count(kFont), 93u);
}

}  // namespace
