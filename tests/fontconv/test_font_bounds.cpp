// The converter's bounds, met before the work they bound: metrics and glyph
// boxes beyond the glyph limit, bitmaps growing past 64 MiB, and gzipped
// fonts inflated once, with a cap. Each hostile font is a few lines made here.
#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <string>

#include "fonts/convert/freetype_font.h"
#include "tests/support/scratch_dir.h"

namespace quorrel {
namespace {

// A BDF of one 'A' of `width` x `rows.size()`, with the given ascent.
std::string bdf(long ascent, int width, const std::string& rows, int height) {
    return "STARTFONT 2.1\nFONT -quorrel-bounds-medium-r-normal--8-80-75-75-c-60-iso10646-1\nSIZE 8 75 75\n"
           "FONTBOUNDINGBOX " +
           std::to_string(width) + " " + std::to_string(height) +
           " 0 0\nSTARTPROPERTIES 5\nPIXEL_SIZE 8\nFONT_ASCENT " + std::to_string(ascent) +
           "\nFONT_DESCENT 1\nCHARSET_REGISTRY \"ISO10646\"\nCHARSET_ENCODING \"1\"\nENDPROPERTIES\nCHARS 1\n"
           "STARTCHAR A\nENCODING 65\nSWIDTH 750 0\nDWIDTH 6 0\nBBX " +
           std::to_string(width) + " " + std::to_string(height) + " 0 0\nBITMAP\n" + rows + "ENDCHAR\nENDFONT\n";
}

std::string rows_of(const std::string& row, int count) {
    std::string all;
    for (int i = 0; i < count; ++i) all += row + "\n";
    return all;
}

void write_gzip(const std::string& path, const std::string& bytes) {
    gzFile gz = gzopen(path.c_str(), "wb9");
    ASSERT_NE(gz, nullptr);
    for (std::size_t at = 0; at < bytes.size(); at += 1 << 20) {
        const std::size_t n = std::min<std::size_t>(1 << 20, bytes.size() - at);
        ASSERT_EQ(gzwrite(gz, bytes.data() + at, static_cast<unsigned>(n)), static_cast<int>(n));
    }
    gzclose(gz);
}

struct Hostile {
    const char* name;
    std::string bytes;
    bool gzipped;
    int32_t size;
    const char* reason;
};

void PrintTo(const Hostile& h, std::ostream* os) { *os << h.name; }

class HostileFont : public ::testing::TestWithParam<Hostile> {};

TEST_P(HostileFont, IsRefusedWithTheBoundItMet) {
    ScratchDir dir;
    const std::string path = dir.file(GetParam().gzipped ? "f.bdf.gz" : "f.bdf");
    if (GetParam().gzipped)
        write_gzip(path, GetParam().bytes);
    else
        dir.write("f.bdf", GetParam().bytes);
    std::string why;
    EXPECT_FALSE(convert_font({path, GetParam().size, {{0x20, 0x7E}}, "t"}, &why));
    EXPECT_NE(why.find(GetParam().reason), std::string::npos) << why;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileFont,
    ::testing::Values(
        // 700 bytes whose ascent made a 14746 x 24576 replacement box (283 MB of C++).
        Hostile{"AscentOf30000", bdf(30000, 8, rows_of("FF", 8), 8), false, 8, "beyond the 4096-pixel glyph limit"},
        Hostile{"GlyphOf8By8000", bdf(7, 8, rows_of("FF", 8000), 8000), false, 8,
                "glyph U+0041 renders 8 x 8000 pixels, larger than 4096 a side"},
        // 65 MiB of nothing gzipped to 65 KB.
        Hostile{"GzipBomb", std::string((std::size_t{65} << 20), ' '), true, 8, "inflates to more than 64 MiB"},
        Hostile{"DamagedGzip", "not really gzip", true, 8, "not a font file"}),
    [](const auto& p) { return std::string(p.param.name); });

// Found by the converter's fuzzer: a glyph whose BBX line runs into other
// text gets no bitmap from FreeType (a null buffer of a nonzero size), which
// was read through. It has no ink now, and the rest of the font converts.
TEST(FontBounds, AGlyphWithoutABitmapHasNoInk) {
    ScratchDir dir;
    std::string font = bdf(7, 5, rows_of("F8", 3), 3);
    font.replace(font.find("CHARS 1"), 7, "CHARS 2");
    font.replace(font.find("ENDFONT"), 7,
                 "STARTCHAR B\nENCODING 33\nSWIDTH 750 0\nDWIDTH 6 0\nBBX 4 2FONT -quorrel-s90\nENDCHAR\nENDFONT");
    dir.write("f.bdf", font);
    std::string why;
    const auto converted = convert_font({dir.file("f.bdf"), 8, {{0x20, 0x7E}}, "t"}, &why);
    ASSERT_TRUE(converted) << why;
    const BitmapGlyph* bang = find_glyph(converted->view(), '!');
    if (bang != nullptr) {
        EXPECT_EQ(bang->width, 0);
    }
    ASSERT_NE(find_glyph(converted->view(), 'A'), nullptr);
    EXPECT_EQ(find_glyph(converted->view(), 'A')->width, 5);
}

TEST(FontBounds, AGzippedFontConvertsAsThePlainOne) {
    ScratchDir dir;
    const std::string plain = bdf(7, 8, rows_of("81", 8), 8);
    dir.write("f.bdf", plain);
    write_gzip(dir.file("f.bdf.gz"), plain);
    std::string why;
    const auto a = convert_font({dir.file("f.bdf"), 8, {{0x20, 0x7E}}, "t"}, &why);
    ASSERT_TRUE(a) << why;
    const auto b = convert_font({dir.file("f.bdf.gz"), 8, {{0x20, 0x7E}}, "t"}, &why);
    ASSERT_TRUE(b) << why;
    EXPECT_EQ(a->glyphs, b->glyphs);
    EXPECT_EQ(a->bitmaps, b->bitmaps);
}

#ifdef QUORREL_DEJAVU_SANS
// Every code point at the largest size: refused as the bitmaps pass 64 MiB,
// not after rendering them all (412 MB and 9 s before).
TEST(FontBounds, TheBitmapLimitStopsTheRenderingAsItIsPassed) {
    std::string why;
    ConvertReport report;
    EXPECT_FALSE(convert_font({QUORREL_DEJAVU_SANS, 1024, {{0, 0x10FFFF}}, "t"}, &why, &report));
    EXPECT_EQ(why, "the converted bitmaps pass 64 MiB");
}
#endif

}  // namespace
}  // namespace quorrel
