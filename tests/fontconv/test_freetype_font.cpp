// The converter against FreeType itself: every converted glyph inks exactly
// the pixels of FreeType's own monochrome bitmap, at its place, with its
// advance; a BDF drawn here converts to known pixels and column bytes.
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <fstream>
#include <string>

#include "fonts/convert/freetype_font.h"
#include <quorrel/renderer/packed_layout.h>
#include "tests/support/scratch_dir.h"

namespace quorrel {

namespace {

// A 6 x 8 face: 'A' on the baseline, 'j' below it, '-' in a box with blank
// rows around its ink (trimmed away), and no U+FFFD.
constexpr const char* kBdf = R"(STARTFONT 2.1
FONT -quorrel-fixture-medium-r-normal--8-80-75-75-c-60-iso10646-1
SIZE 8 75 75
FONTBOUNDINGBOX 6 8 0 -1
STARTPROPERTIES 5
FONT_ASCENT 7
FONT_DESCENT 1
PIXEL_SIZE 8
CHARSET_REGISTRY "ISO10646"
CHARSET_ENCODING "1"
ENDPROPERTIES
CHARS 3
STARTCHAR A
ENCODING 65
SWIDTH 750 0
DWIDTH 6 0
BBX 5 7 0 0
BITMAP
20
50
88
88
F8
88
88
ENDCHAR
STARTCHAR j
ENCODING 106
SWIDTH 750 0
DWIDTH 6 0
BBX 3 7 1 -1
BITMAP
20
00
20
20
20
20
C0
ENDCHAR
STARTCHAR hyphen
ENCODING 45
SWIDTH 750 0
DWIDTH 6 0
BBX 6 8 0 -1
BITMAP
00
00
00
00
78
00
00
00
ENDCHAR
ENDFONT
)";

// Holds FreeType's own view of a font file, as the reference for the comparison. Callers must
// check face, which stays null when the file could not be opened.
struct FreeType {
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    FreeType(const std::string& path, int32_t px) {
        EXPECT_EQ(FT_Init_FreeType(&lib), 0);
        EXPECT_EQ(FT_New_Face(lib, path.c_str(), 0, &face), 0) << path;
        if (!face) return;
        // Makes FT_Load_Char take Unicode code points, the same keys the converted glyphs carry.
        FT_Select_Charmap(face, FT_ENCODING_UNICODE);
        // An outline face scales to the asked size. A bitmap face has only its fixed sizes, so one
        // is selected only when its height equals px exactly.
        if (FT_IS_SCALABLE(face))
            FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(px));
        else
            for (FT_Int i = 0; i < face->num_fixed_sizes; ++i)
                if (face->available_sizes[i].height == px) FT_Select_Size(face, i);
    }
    ~FreeType() {
        // The face goes first, because closing the library also destroys the faces that belong to
        // it.
        if (face) FT_Done_Face(face);
        FT_Done_FreeType(lib);
    }
};

// Takes a position relative to the pen on the baseline, with y growing downwards, and moves it
// into the glyph's box. For the '-' below, at offset (1, -3), the point (2, -3) becomes column 1
// of row 0. Positions outside the box count as blank.
bool converted_ink(const OwnedBitmapFont& f, const BitmapGlyph& g, int64_t x, int64_t y) {
    const int64_t gx = x - g.x_offset, gy = y - g.y_offset;
    if (gx < 0 || gy < 0 || gx >= g.width || gy >= g.height) return false;
    // The rows follow one another without padding, so the bit index is row * width + column from
    // the glyph's first byte.
    return packed::get_bit(f.bitmaps.data() + g.bitmap_offset, gy * g.width + gx);
}

// Every pixel of FreeType's bitmap of each glyph, relative to the pen on the
// baseline, against the converted glyph; and no converted ink outside it.
void expect_same_as_freetype(const std::string& path, int32_t px) {
    SCOPED_TRACE(path + " at " + std::to_string(px) + " px");
    std::string why;
    const auto font = convert_font({path, px, default_char_set(), "t"}, &why);
    ASSERT_TRUE(font) << why;
    FreeType ft(path, px);
    ASSERT_TRUE(ft.face);
    int64_t inked = 0;
    for (const BitmapGlyph& g : font->glyphs) {
        ASSERT_EQ(FT_Load_Char(ft.face, g.code_point, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO), 0);
        // The slot belongs to the face and the next load overwrites it, so it is read before the
        // loop moves on.
        const FT_GlyphSlot slot = ft.face->glyph;
        const FT_Bitmap& bm = slot->bitmap;
        ASSERT_EQ(bm.pixel_mode, FT_PIXEL_MODE_MONO);
        // FreeType's advance is in 1/64 pixel; adding 32 before the shift rounds to the nearest
        // pixel, so 416 (6.5 pixels) gives (416 + 32) >> 6 = 7.
        EXPECT_EQ(g.advance, (slot->advance.x + 32) >> 6) << g.code_point;
        int64_t ft_count = 0;
        for (int64_t y = 0; y < bm.rows; ++y)
            for (int64_t x = 0; x < bm.width; ++x) {
                // FreeType's rows start pitch bytes apart and may be padded, unlike the converted
                // ones, so the row moves the pointer and only x is a bit index.
                const bool on = packed::get_bit(bm.buffer + y * bm.pitch, x);
                ft_count += on;
                // bitmap_top counts upwards from the baseline, hence the minus: with a top of 7,
                // row 0 lies at y = -7.
                ASSERT_EQ(converted_ink(*font, g, slot->bitmap_left + x, -slot->bitmap_top + y), on)
                    << "U+" << std::hex << g.code_point << std::dec << " pixel " << x << "," << y;
            }
        int64_t ours = 0;
        for (int64_t i = 0; i < int64_t{g.width} * g.height; ++i)
            ours += packed::get_bit(font->bitmaps.data() + g.bitmap_offset, i);
        EXPECT_EQ(ours, ft_count) << "U+" << std::hex << g.code_point;
        inked += ours;
    }
    // Keeps the comparison from passing on a font that came out empty or nearly so.
    EXPECT_GT(inked, 1000);
}

#ifdef QUORREL_DEJAVU_SANS
TEST(FreeTypeFont, OutlineGlyphsEqualFreeTypesMonochromeBitmaps) {
    for (const int32_t px : {10, 12, 16, 24, 31}) expect_same_as_freetype(QUORREL_DEJAVU_SANS, px);
}
TEST(FreeTypeFont, PcfGlyphsEqualFreeTypesMonochromeBitmaps) { expect_same_as_freetype(QUORREL_TERMINUS_16, 16); }
// A glyph that exceeds the column format's cell must fail the whole conversion with a reason,
// rather than be cut to fit.
TEST(FreeTypeFont, RefusesColumnFormatForAFaceTooLarge) {
    const auto font = convert_font({QUORREL_DEJAVU_SANS, 16, {{33, 126}}, "t"});
    ASSERT_TRUE(font);
    std::string why;
    EXPECT_FALSE(to_column_font(*font, &why));
    EXPECT_NE(why.find("does not fit the 6 x 8 cell"), std::string::npos) << why;
}
#endif

TEST(FreeTypeFont, BdfConvertsToItsPixels) {
    ScratchDir dir;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // converter opens it.
    std::ofstream(dir.file("f.bdf")) << kBdf;
    std::string why;
    ConvertReport report;
    const auto font = convert_font({dir.file("f.bdf"), 8, {{0x20, 0x7E}}, "fixture"}, &why, &report);
    ASSERT_TRUE(font) << why;
    // The face's '-', 'A' and 'j'. 0x20 to 0x7E asks for 95 code points, which leaves 92 missing,
    // and the made-up replacement box is not counted among the glyphs.
    EXPECT_EQ(font->glyphs.size(), 3u);
    EXPECT_EQ(report.asked, 95u);
    EXPECT_EQ(report.missing, 92u);
    EXPECT_TRUE(report.synthesised_replacement);
    EXPECT_EQ(font->ascent, 7);
    EXPECT_EQ(font->descent, 1);
    const BitmapFont view = font->view();
    // '-' keeps only its ink row: 4 x 1 at column 1, three rows above the baseline.
    EXPECT_EQ(*find_glyph(view, '-'), (BitmapGlyph{'-', find_glyph(view, '-')->bitmap_offset, 4, 1, 1, -3, 6}));
    // The box is 7 high and starts 1 below the baseline, so its top is 6 above it.
    EXPECT_EQ(find_glyph(view, 'j')->y_offset, -6);
    EXPECT_EQ(find_glyph(view, 'j')->height, 7);
    // Placed into the column format: 'A' from the top row, 'j' down to row 7.
    const auto column = to_column_font(*font, &why);
    ASSERT_TRUE(column) << why;
    // One byte per column, with bit 0 as the top row. The left stroke of 'A' covers rows 2 to 6,
    // which gives 0x7C. The 'j' starts at row 7 - 6 = 1, and its hook on row 7 sets 0x80.
    const uint8_t a[6] = {0x7C, 0x12, 0x11, 0x12, 0x7C, 0x00};
    const uint8_t j[6] = {0x00, 0x80, 0x80, 0x7A, 0x00, 0x00};
    const uint8_t hyphen[6] = {0x00, 0x10, 0x10, 0x10, 0x10, 0x00};
    for (int i = 0; i < 6; ++i) {
        // The table starts at the space, code 32, so a character's index is its code less 32.
        EXPECT_EQ(column->table['A' - 32][i], a[i]) << "A column " << i;
        EXPECT_EQ(column->table['j' - 32][i], j[i]) << "j column " << i;
        EXPECT_EQ(column->table['-' - 32][i], hyphen[i]) << "- column " << i;
        EXPECT_EQ(column->table['B' - 32][i], 0) << "B is not in the face";
    }
}

TEST(FreeTypeFont, RefusesWhatItCannotConvert) {
    ScratchDir dir;
    std::ofstream(dir.file("junk.ttf")) << "this is not a font at all";
    std::ofstream(dir.file("f.bdf")) << kBdf;
    struct Case {
        ConvertRequest request;
        const char* reason;
    };
    // Each request breaks one thing: a file that was never written, bytes that are no font, a size
    // the bitmap face lacks, a range it has no glyphs for, and a size of zero.
    const Case cases[] = {
        {{dir.file("missing.ttf"), 12, {{65, 90}}, "t"}, "cannot open"},
        {{dir.file("junk.ttf"), 12, {{65, 90}}, "t"}, "not a font file"},
        {{dir.file("f.bdf"), 12, {{65, 90}}, "t"}, "no 12 px size (it has: 8)"},
        {{dir.file("f.bdf"), 8, {{0x400, 0x4FF}}, "t"}, "none of the chosen code points"},
        {{dir.file("f.bdf"), 0, {{65, 90}}, "t"}, "pixel size"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(convert_font(c.request, &why)) << c.reason;
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }
}

}  // namespace

}  // namespace quorrel
