// The .qfont file: a font survives the round trip, and every kind of damage
// is refused with a reason that says what is wrong.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include <quorrel/files/font_file.h>
#include "tests/support/art_font.h"
#include "tests/support/scratch_dir.h"

namespace quorrel {

namespace {

// Copies the glyph and bitmap arrays that the font only points at, so the result can be changed
// and outlives its source. The name must stay six bytes long, because the offsets further down
// count on it.
OwnedBitmapFont owned(const BitmapFont& f) {
    OwnedBitmapFont o;
    o.name = "layout";
    o.line_height = f.line_height;
    o.ascent = f.ascent;
    o.descent = f.descent;
    o.glyphs.assign(f.glyphs, f.glyphs + f.glyph_count);
    o.replacement = f.replacement;
    o.bitmaps.assign(f.bitmaps, f.bitmaps + f.bitmap_bytes);
    return o;
}

// Compares every field that owned() fills, so a value lost in encoding shows up here.
bool same(const OwnedBitmapFont& a, const OwnedBitmapFont& b) {
    return a.name == b.name && a.line_height == b.line_height && a.ascent == b.ascent && a.descent == b.descent &&
           a.glyphs == b.glyphs && a.replacement == b.replacement && a.bitmaps == b.bitmaps;
}

// Stores the low byte first: 0x1234 becomes 34 12. Nothing checks the range, so `at` and `at + 1`
// must lie inside the bytes.
void put16(std::vector<uint8_t>& b, std::size_t at, uint16_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}
// The low half goes first, as in put16: 0x0010FFFF becomes FF FF 10 00.
void put32(std::vector<uint8_t>& b, std::size_t at, uint32_t v) {
    put16(b, at, static_cast<uint16_t>(v));
    put16(b, at + 2, static_cast<uint16_t>(v >> 16));
}

TEST(FontFile, RoundTripsThroughBytesAndFiles) {
    const OwnedBitmapFont font = owned(layout_font().font());
    // The bytes are tried in memory first, so a failure here lies in the coding and not in the
    // file handling.
    const auto back = decode_font_file(encode_font_file(font));
    ASSERT_TRUE(back);
    EXPECT_TRUE(same(font, *back));
    ScratchDir dir;
    std::string why;
    ASSERT_TRUE(write_font_file(dir.file("f.qfont"), font, &why)) << why;
    EXPECT_EQ(dir.listing(), "f.qfont");
    const auto read = read_font_file(dir.file("f.qfont"), &why);
    ASSERT_TRUE(read) << why;
    EXPECT_TRUE(same(font, *read));
}

// Offsets into the encoded layout font: header 24, name 6, then 20-byte glyph
// records (the replacement first), then the bitmaps.
constexpr std::size_t kGlyphs = 24 + 6 + 20;
// kGlyphs is 50, just past the replacement's record, so kA is 70. Changing the layout font's
// glyphs or name moves these offsets.
constexpr std::size_t kA = kGlyphs + 20;            // ' ' sorts first, then 'A' (5 x 7, the first bitmap)
// Six glyph records follow the replacement, so the bitmaps start at 50 + 120 = 170.
constexpr std::size_t kBitmaps = kGlyphs + 20 * 6;  // 'A''s top row is bits 0-4 of this byte

TEST(FontFile, RefusesDamageWithAReason) {
    const std::vector<uint8_t> good = encode_font_file(owned(layout_font().font()));
    struct Damage {
        const char* name;
        // Changes a valid encoding in place, usually in a single field, so that one check has to
        // catch it.
        std::function<void(std::vector<uint8_t>&)> apply;
        const char* reason;  // a part of the message
    };
    // Several cases depend on their values. 0x10FFFF is a valid code point, but in the first glyph
    // it breaks the ascending order. The surrogate and the value beyond Unicode go into the last
    // glyph, where a large number can still be in order, so the range check must answer. A descent
    // of 0xFFFF reads as -1 in signed 16 bits.
    const Damage damages[] = {
        {"empty", [](auto& b) { b.clear(); }, "too short"},
        {"signature", [](auto& b) { b[0] = 'X'; }, "no QFNT signature"},
        {"version", [](auto& b) { put16(b, 4, 2); }, "version 2"},
        {"reserved", [](auto& b) { put16(b, 6, 1); }, "reserved"},
        {"truncated", [](auto& b) { b.pop_back(); }, "truncated"},
        {"trailing", [](auto& b) { b.push_back(0); }, "trailing bytes"},
        {"huge glyph count", [](auto& b) { put32(b, 16, 0xFFFFFFFF); }, "glyph count"},
        {"huge bitmap block", [](auto& b) { put32(b, 20, 0x7FFFFFFF); }, "64 MiB"},
        {"line height", [](auto& b) { put16(b, 8, 0); }, "line height"},
        {"negative descent", [](auto& b) { put16(b, 12, 0xFFFF); }, "negative"},
        {"name", [](auto& b) { b[24] = '\n'; }, "printable"},
        {"unsorted", [](auto& b) { put32(b, kGlyphs, 0x10FFFF); }, "out of order"},
        {"surrogate", [](auto& b) { put32(b, kGlyphs + 20 * 5, 0xD800); }, "not a Unicode scalar"},
        {"beyond Unicode", [](auto& b) { put32(b, kGlyphs + 20 * 5, 0x110000); }, "not a Unicode scalar"},
        {"bitmap past the block", [](auto& b) { put32(b, kA + 4, 100000); }, "past the end"},
        {"half-empty box", [](auto& b) { put16(b, kA + 8, 0); }, "must be 0 x 0"},
        {"oversized box", [](auto& b) { put16(b, kA + 10, 5000); }, "larger than 4096"},
        {"box not tight", [](auto& b) { b[kBitmaps] &= 0x07; }, "not tight"},
        {"padding", [](auto& b) { put16(b, kGlyphs + 18, 7); }, "padding"},
        {"replacement", [](auto& b) { put16(b, 24 + 6 + 8, 9); }, "replacement glyph"},
    };
    for (const Damage& d : damages) {
        // Each case starts from a fresh copy, so the damage does not add up from one case to the
        // next.
        std::vector<uint8_t> bytes = good;
        d.apply(bytes);
        std::string why;
        EXPECT_FALSE(decode_font_file(bytes, &why)) << d.name;
        // Refusal alone is not enough: the reason must match, or another check may have caught the
        // damage by chance.
        EXPECT_NE(why.find(d.reason), std::string::npos) << d.name << ": " << why;
    }
}

TEST(FontFile, ReadingMissingOrDamagedFilesSaysWhich) {
    ScratchDir dir;
    std::string why;
    EXPECT_FALSE(read_font_file(dir.file("none.qfont"), &why));
    EXPECT_NE(why.find("cannot open"), std::string::npos) << why;
    // The stream is a temporary that closes at the end of this statement, so the bytes are on file
    // before the read. They begin with the right signature, so the refusal has to come from what
    // follows.
    std::ofstream(dir.file("bad.qfont"), std::ios::binary) << "QFNT and then nonsense";
    EXPECT_FALSE(read_font_file(dir.file("bad.qfont"), &why));
    EXPECT_NE(why.find("bad.qfont"), std::string::npos) << why;
}

TEST(FontFile, WritingRefusesAnInvalidFontAndLeavesNothing) {
    ScratchDir dir;
    OwnedBitmapFont font = owned(layout_font().font());
    // Swapping two neighbours leaves both glyphs intact but breaks the ascending order. The writer
    // has to notice this itself and not leave it to a later reader.
    std::swap(font.glyphs[0], font.glyphs[1]);
    std::string why;
    EXPECT_FALSE(write_font_file(dir.file("f.qfont"), font, &why));
    EXPECT_NE(why.find("out of order"), std::string::npos) << why;
    // Now the font is valid and only the folder is missing. The empty listing below covers both
    // refusals, and shows that no part of the path was created.
    EXPECT_FALSE(write_font_file(dir.file("no/such/dir/f.qfont"), owned(layout_font().font()), &why));
    EXPECT_EQ(dir.listing(), "");
}

}  // namespace

}  // namespace quorrel
