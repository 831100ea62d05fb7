// The facts every built-in font has, one row of the table per font: the
// columns and rows it inks and the glyphs allowed onto its edge lines, its
// blank codes, where capitals, digits and lower case sit, which lower-case
// letters are their capitals, which glyphs repeat and the repeat it must have.
// Each face's own file keeps only what is particular to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <quorrel/fonts/fonts.h>
#include "tests/support/font_facts.h"
#include "tests/support/raster_art.h"

namespace quorrel {

// Failure messages name the font rather than dump its bytes.
void PrintTo(const NamedFont& font, std::ostream* out) { *out << font.name; }

namespace {

// Both ends count, so is(2) accepts 2 alone and within(3, 4) accepts 3 and 4. Exact and loose
// demands can therefore go through the same holds() check.
struct Range {  // closed
    int lo, hi;
    bool holds(int v) const { return lo <= v && v <= hi; }
};
constexpr Range is(int v) { return {v, v}; }
constexpr Range within(int lo, int hi) { return {lo, hi}; }
// Spans all eight rows of the cell, so it makes no demand on an inked glyph. The table uses it,
// like kAnyColumn, to list a character without pinning that edge.
constexpr Range kAnyRow = {0, 7};
constexpr Range kAnyColumn = {0, 5};

// The ink box of each of `chars`: first and last inked row, first and last column.
struct Placement {
    // The four ranges apply to each character by itself, not to the group's common box. Two
    // characters under within(3, 4) may therefore end in different columns.
    std::string_view chars;
    Range top, bottom, left, right;
};

// Exactly `codes` ink any of the rows in the `rows` mask or the columns in `columns`.
struct Reach {
    // The masks are joined: a glyph belongs to the set if it inks at least one of the chosen
    // lines. A mask of 0 chooses no line in that direction, as in {0, column(5), "_"}, which
    // speaks of column 5 alone.
    unsigned rows, columns;
    std::string_view codes;
};

// One row of the table, found by its name, which must equal the name in builtin_fonts(). Empty
// reaches or placement lists make no claim, and their tests pass without checking a glyph. An
// empty own_lower_case or shared list does make one: no lower-case letter differs from its
// capital, or nothing repeats beyond those letters.
struct FontFacts {
    std::string_view name;
    unsigned columns, rows;  // bit c: some glyph inks column c; bit r: row r
    std::set<int> blanks;
    std::vector<Reach> reaches;
    std::vector<Placement> placement;
    std::string_view own_lower_case;  // letters whose glyph is not their capital's
    // Groups of codes drawn with one glyph, beyond the lower-case letters that
    // are their capitals (those join their capital's group).
    std::vector<std::string_view> shared;
    // Follows from the other fields and has to change with them. For HISKYF21, 96 codes less 2
    // blanks leave 94; 26 lower-case letters repeat their capitals, "0O" saves one more and the
    // five codes of "^`{}~" save four, which gives 63.
    std::size_t distinct;                         // different non-blank glyphs
    // Without a value the font must have no repeat at all, so each of its non-blank codes needs a
    // glyph of its own.
    std::optional<std::pair<char, char>> repeat;  // the repeated pair the font must have
};

constexpr unsigned kAllColumns = 0x3F, kAllRows = 0xFF;
// Turns a row number into its mask bit, so that lines can be joined with |: row(6) | row(7) is
// 0x40 | 0x80 = 0xC0.
constexpr unsigned row(int r) { return 1u << r; }
constexpr unsigned column(int c) { return 1u << c; }
// Has to stay above kFacts. Objects of one source file are initialized in the order of their
// definitions, and the rows of the table copy this set while they are being built.
const std::set<int> kSpaceAndDelete = {32, 127};

// The rows stand in the order of builtin_fonts(), and a font added there needs its row at the same
// position here. Within a row, a group in shared names a capital but not the lower-case letter
// that copies it, since RepeatsExactlyTheNamedGlyphs adds that letter itself.
const FontFacts kFacts[] = {
    {"5x5",
     kAllColumns,
     kAllRows,
     kSpaceAndDelete,
     {{0, column(5), "_"}},
     {{"ABCDEFGHIJKLMNOPQRSTUVWXYZ023456789", is(2), is(6), is(0), is(4)}, {"1", is(2), is(6), is(0), is(2)}},
     "",
     {},
     68,
     {{'A', 'a'}}},
    {"7linedigital",
     0x0F,
     0x7F,
     kSpaceAndDelete,
     {},
     {},
     "abghly",
     {"!'1", ",.:;", "$5S", "9g", "N~", "/Z", ")>J]}", "2?", "I`l|", "\"X", "M^", "\\h", "*H", "(<C[{", "0O", "+T",
      "#%&8@B"},
     41,
     {{'0', 'O'}}},
    {"BMplain",
     kAllColumns,
     0x7F,
     kSpaceAndDelete,
     {{0, column(5), "%&a"}},
     {{"ABCDEFGHJKLMNOPRSTUVWXYZ023456789", is(1), is(5), is(0), is(4)},
      {"Q", is(1), is(6), is(0), is(4)},
      {"I", is(1), is(5), is(0), is(2)},
      {"1", is(1), is(5), is(0), is(1)},
      {"bdfhiklt", is(1), is(5), kAnyColumn, kAnyColumn},
      {"j", is(1), is(6), kAnyColumn, kAnyColumn},
      {"gpqy", is(2), is(6), kAnyColumn, kAnyColumn},
      {"acemnorsuvwxz", is(2), is(5), kAnyColumn, kAnyColumn}},
     kLowerCase,
     {"2Z", "5S"},
     92,
     {{'S', '5'}}},
    {"Blokus",
     kAllColumns,
     kAllRows,
     kSpaceAndDelete,
     {},
     {{"ABCDEFHIKLMNOPRTUVWXYZ", is(1), is(6), kAnyColumn, kAnyColumn},
      {"GJQ", is(1), is(7), kAnyColumn, kAnyColumn},
      {"S", is(0), is(7), kAnyColumn, kAnyColumn},
      {"01", is(3), is(6), kAnyColumn, kAnyColumn},  // old-style figures
      {"34579", is(3), is(7), kAnyColumn, kAnyColumn},
      {"268", is(1), is(6), kAnyColumn, kAnyColumn},
      {"aceimnorsuvwxz", is(3), is(6), kAnyColumn, kAnyColumn},
      {"bdfhk", is(0), is(6), kAnyColumn, kAnyColumn},
      {"lt", is(1), is(6), kAnyColumn, kAnyColumn},
      {"gjpqy", is(3), is(7), kAnyColumn, kAnyColumn}},
     kLowerCase,
     {"l|"},
     93,
     {{'|', 'l'}}},
    {"HISKYF21",
     kAllColumns,
     kAllRows,
     kSpaceAndDelete,
     {{row(0) | row(1) | row(7), 0, "$(),;[]^_`{}~"}},
     {{"CDFKNPQRTUVXYZ2345", is(2), is(6), is(0), is(4)},
      {"ABEGHJMOSW0689", is(2), is(6), is(0), is(5)},
      {"I", is(2), is(6), is(0), is(0)},
      {"L7", is(2), is(6), is(0), is(3)},
      {"1", is(2), is(6), is(0), is(1)}},
     "",
     {"0O", "^`{}~"},
     63,
     {{'0', 'O'}}},
    {"Minimum",
     kAllColumns,
     0x7E,
     kSpaceAndDelete,
     {{row(6), 0, ",;Qq"}, {0, column(5), "&@MWmw"}},
     {{"ABCDEFGHJKLNOPRSTUVXYZ023456789", is(1), is(5), is(0), within(3, 4)},
      {"Q", is(1), is(6), is(0), within(3, 4)},
      {"MW", is(1), is(5), is(0), is(5)},
      {"I", is(1), is(5), is(0), is(2)},
      {"1", is(1), is(5), is(0), is(1)}},
     "",
     {"0O"},
     67,
     {{'0', 'O'}}},
    {"SUPERDIG",
     kAllColumns,
     kAllRows,
     {32, 35, 37, 42, 94, 96, 123, 124, 125, 126, 127},
     {},
     {{"CDEFGJLMNOUVW0379", is(2), is(6), is(0), is(5)},
      {"I", is(2), is(6), is(0), is(1)},
      {"1", is(2), is(6), is(0), is(3)},
      {"ABHKPQRSTXYZ24568", is(2), is(6), is(0), is(4)}},
     "",
     {"5S", "2Z"},
     57,
     {{'S', '5'}}},
    {"acme_5_outlines",
     kAllColumns,
     kAllRows,
     kSpaceAndDelete,
     {},
     {{"MNW", is(0), is(6), is(0), is(5)},
      {"I1", is(0), is(6), is(0), is(2)},
      {"ABCDEFGHJKLOPQRSTUVXYZ023456789", is(0), is(6), is(0), is(4)}},
     "",
     {"0O", "1I", "5S"},
     65,
     {{'O', '0'}}},
    {"aztech",
     kAllColumns,
     kAllRows,
     {32, 126, 127},
     {},
     {{"BCDEFGHJKLMOPQRSTUWYZ02456789", is(1), is(5), is(1), is(5)},
      {"ANX", is(1), is(5), is(0), is(5)},
      {"I", is(1), is(5), is(1), is(3)},
      {"V3", is(1), is(5), is(1), is(4)},
      {"1", is(1), is(5), is(0), is(1)},
      {"bdiklt", is(1), is(5), kAnyColumn, kAnyColumn},
      {"h", is(2), is(5), kAnyColumn, kAnyColumn},
      {"efgjpqsyz", is(3), is(7), kAnyColumn, kAnyColumn},
      {"acmnoruvwx", is(3), is(5), kAnyColumn, kAnyColumn}},
     kLowerCase,
     {"'`"},
     92,
     {{'`', '\''}}},
    {"crackers",
     kAllColumns,
     0xFE,
     kSpaceAndDelete,
     {{row(7), 0, "$,;"}},
     {{"MOQWX07", is(1), is(6), is(0), is(5)},
      {"ABCDEFGHIJKLNPRSTUVYZ12345689", is(1), is(6), kAnyColumn, within(0, 4)},
      {kLowerCase, within(2, 6), within(2, 6), kAnyColumn, kAnyColumn}},
     kLowerCase,
     {"'`"},
     93,
     {{'`', '\''}}},
    {"haiku",
     kAllColumns,
     kAllRows,
     kSpaceAndDelete,
     {{0, column(0), "+FNXYZnvx"}},
     {{"ABDFGHIKNOPRTUWXY", is(1), is(6), kAnyColumn, kAnyColumn},
      {"CEJLMQSZ", is(1), is(7), kAnyColumn, kAnyColumn},  // swashes below the line
      {"V", is(1), is(5), kAnyColumn, kAnyColumn},
      {kDigits, is(1), is(6), kAnyColumn, kAnyColumn},
      {"bdfhiklt", is(1), is(6), kAnyColumn, kAnyColumn},
      {"cegjmpqsyz", is(3), is(7), kAnyColumn, kAnyColumn},
      {"anoruvwx", is(3), is(6), kAnyColumn, kAnyColumn}},
     kLowerCase,
     {"#%<>\\^`{}~"},
     85,
     {{'%', '#'}}},
    {"sloth",
     kAllColumns,
     kAllRows,
     kSpaceAndDelete,
     {{row(7), 0, "$?|"}},
     {{"ABCDEFGHIKLMNOPQRSTUVWXYZ", kAnyRow, kAnyRow, is(0), is(5)}, {"J", kAnyRow, kAnyRow, is(0), is(0)}},
     "abdefghiknrstuxyz",
     {"0O", "9g", "5s"},
     82,
     {{'O', '0'}}},
    {"zxpix",
     kAllColumns,
     kAllRows,
     kSpaceAndDelete,
     {{row(6) | row(7), 0, "gjpqy$_,;"}},
     {{kCapitalsAndDigits, kAnyRow, within(0, 5), kAnyColumn, kAnyColumn},
      {"abcdefhiklmnorstuvwxz", within(0, 1), is(5), kAnyColumn, kAnyColumn},
      {"gpqy", within(0, 1), is(7), kAnyColumn, kAnyColumn},
      {"j", is(0), is(6), kAnyColumn, kAnyColumn}},
     kLowerCase,
     {},
     94,
     std::nullopt},
};

const FontFacts& facts_of(std::string_view name) {
    for (const FontFacts& f : kFacts)
        if (f.name == name) return f;
    // A missing row is an exception rather than a default, because empty facts would let several
    // tests pass without checking anything.
    throw std::logic_error("no facts for font " + std::string(name));
}

// The parameterized tests start from the built-in fonts, so a row left over for a font no longer
// in the list would go unnoticed by them. Comparing the two name lists whole catches missing,
// surplus, renamed and reordered rows.
TEST(EveryFont, TheTableHasOneRowForEachBuiltinFontInOrder) {
    std::vector<std::string_view> builtin, tabled;
    for (const NamedFont& f : builtin_fonts()) builtin.push_back(f.name);
    for (const FontFacts& f : kFacts) tabled.push_back(f.name);
    EXPECT_EQ(tabled, builtin);
}

// Each test below runs once for each built-in font. The parameter carries the name and the glyph
// table, and facts() uses the name to find the expected values, so a test body never mentions a
// particular font.
class FontFactsTest : public ::testing::TestWithParam<NamedFont> {
protected:
    const FontTable& font() const { return GetParam().table; }
    const FontFacts& facts() const { return facts_of(GetParam().name); }
    std::string shown(int code) const { return describe_glyph(font(), code); }
};

TEST_P(FontFactsTest, InksExactlyItsColumnsAndRows) {
    EXPECT_EQ(ink_columns(font()), facts().columns);
    EXPECT_EQ(ink_rows(font()), facts().rows);
}

TEST_P(FontFactsTest, OnlyTheNamedGlyphsReachItsEdgeLines) {
    for (const Reach& reach : facts().reaches) {
        // Collects the glyphs of all chosen lines in one set, where a code that inks several of
        // them is kept once. In zxpix, a letter reaching both row 6 and row 7 still counts as one
        // entry of "gjpqy$_,;".
        std::set<int> codes;
        for (int r = 0; r < 8; ++r)
            if (reach.rows & row(r)) codes.merge(codes_inking_row(font(), r));
        for (int c = 0; c < 6; ++c)
            if (reach.columns & column(c)) codes.merge(codes_inking_column(font(), c));
        // Equality works both ways: a glyph that strays onto the line fails, and so does a named
        // glyph that no longer reaches it.
        EXPECT_EQ(codes, codes_of(reach.codes)) << "rows " << reach.rows << " columns " << reach.columns;
    }
}

TEST_P(FontFactsTest, ExactlyTheBlankCodesDrawNothing) {
    // Asks the table's row before the font. A row that forgot 32 or 127 would otherwise demand ink
    // for that code.
    EXPECT_TRUE(facts().blanks.contains(32) && facts().blanks.contains(127)) << "space and delete are blank";
    EXPECT_EQ(blank_codes(font()), facts().blanks);
    EXPECT_TRUE(DrawsExactlyTheNonBlankCodes(font(), facts().blanks));
}

TEST_P(FontFactsTest, CharactersSitWhereThePlacementSays) {
    for (const Placement& p : facts().placement)
        for (char c : p.chars) {
            const InkBox box = ink_box(font(), c);
            // An empty box has no edges to compare, so this is an assertion that ends the test for
            // this font instead of going on to the range checks.
            ASSERT_FALSE(box.empty) << shown(c);
            EXPECT_TRUE(p.top.holds(box.min_row)) << "top row " << box.min_row << "\n" << shown(c);
            EXPECT_TRUE(p.bottom.holds(box.max_row)) << "bottom row " << box.max_row << "\n" << shown(c);
            EXPECT_TRUE(p.left.holds(box.min_col)) << "first column " << box.min_col << "\n" << shown(c);
            EXPECT_TRUE(p.right.holds(box.max_col)) << "last column " << box.max_col << "\n" << shown(c);
        }
}

// A class the placement names at all it names whole, each character once, so
// a letter dropped from the table cannot go unchecked.
TEST_P(FontFactsTest, ThePlacementNamesWholeClassesEachCharacterOnce) {
    std::map<char, int> listed;
    for (const Placement& p : facts().placement)
        for (char c : p.chars) ++listed[c];
    for (std::string_view cls : {kCapitals, kDigits, kLowerCase}) {
        // contains() adds no entry, so asking does not disturb the counts. The 5x5 font lists
        // capitals and digits but no lower case, and its lower case is skipped here.
        const bool named = std::any_of(cls.begin(), cls.end(), [&](char c) { return listed.contains(c); });
        if (!named) continue;
        // For a character missing from the placement, operator[] creates a count of 0, which fails
        // just as a count of 2 does for a character listed twice.
        for (char c : cls) EXPECT_EQ(listed[c], 1) << "'" << c << "' in the placement table";
    }
}

TEST_P(FontFactsTest, LowerCaseIsItsCapitalSaveTheLettersOfItsOwn) {
    for (char c : kLowerCase) {
        const char capital = static_cast<char>(c - 'a' + 'A');
        const bool own = facts().own_lower_case.find(c) != std::string_view::npos;
        // Compares two truths, so it fails in both directions: a letter listed as its own that
        // copies its capital, and an unlisted one that differs from it.
        EXPECT_EQ(glyph_of(font(), c) != glyph_of(font(), capital), own) << shown(c) << shown(capital);
        if (own) continue;
        TestRaster lower(6, 8), upper(6, 8);  // and the renderer draws them alike
        // Both rasters need the font set, since a fresh renderer starts with font_acme_5_outlines
        // and would otherwise compare that font's letters.
        lower.r.set_font(font());
        upper.r.set_font(font());
        lower.r.draw_char_vcol(0, 0, c);
        upper.r.draw_char_vcol(0, 0, capital);
        EXPECT_TRUE(RastersEqual(upper, lower)) << c;
    }
}

// Every repeat is named: the table's groups, with each lower-case letter that
// is its capital joined to its capital's group; all other glyphs differ.
TEST_P(FontFactsTest, RepeatsExactlyTheNamedGlyphs) {
    // Holds strings rather than views because the groups grow below.
    std::vector<std::string> expected;
    for (std::string_view g : facts().shared) expected.emplace_back(g);
    for (char c : kLowerCase) {
        if (facts().own_lower_case.find(c) != std::string_view::npos) continue;
        const char capital = static_cast<char>(c - 'a' + 'A');
        // Looks for a group that already holds the capital. In Minimum, 'o' finds "0O" and makes
        // it "0Oo", while 'a' finds none and starts the new group "Aa".
        auto it = std::find_if(expected.begin(), expected.end(),
                               [&](const std::string& g) { return g.find(capital) != std::string::npos; });
        if (it == expected.end())
            expected.push_back({capital, c});
        else
            *it += c;
    }
    // Appending can break the order inside a group: in 7linedigital, 'j' turns ")>J]}" into
    // ")>J]}j", which sorts to ")>J]j}". The groups themselves are sorted afterwards, as their
    // strings are now final.
    for (std::string& g : expected) std::sort(g.begin(), g.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(repeated_glyph_groups(font()), expected);
    // Cross-checks the groups with a plain count, so a row whose groups and total disagree cannot
    // pass.
    EXPECT_EQ(distinct_glyph_count(font()), facts().distinct);
}

TEST_P(FontFactsTest, HasTheRepeatItNeeds) {
    // The optional is tested for holding a value, not for what the pair contains.
    if (const auto& pair = facts().repeat) {
        EXPECT_EQ(glyph_of(font(), pair->first), glyph_of(font(), pair->second))
            << shown(pair->first) << shown(pair->second);
    } else {  // every non-blank glyph its own
        // There are 96 codes from 32 to 127; for zxpix, with two blanks, 94 different glyphs are
        // required.
        EXPECT_EQ(distinct_glyph_count(font()), 96u - facts().blanks.size());
    }
}

// The last argument makes the font's name the suffix of each test name. GoogleTest accepts only
// letters, digits and underscores there and needs the names to be unique, which binds the names in
// builtin_fonts() as well. The begin and end iterators come from separate calls, so both calls
// must refer to the same sequence.
INSTANTIATE_TEST_SUITE_P(BuiltinFonts, FontFactsTest,
                         ::testing::ValuesIn(builtin_fonts().begin(), builtin_fonts().end()),
                         [](const ::testing::TestParamInfo<NamedFont>& font) { return std::string(font.param.name); });

}  // namespace

}  // namespace quorrel
