// Owned bitmap fonts, their rules, and their binary file.
#include <quorrel/files/font_file.h>

#include <fstream>
#include <iterator>

#include <quorrel/files/atomic_file.h>
#include <quorrel/renderer/packed_layout.h>

namespace quorrel {

// The view borrows: its name, glyph table and bitmaps point into this object. It must not be used
// after the font is destroyed, or after its name or vectors are changed.
BitmapFont OwnedBitmapFont::view() const {
    BitmapFont f;
    f.name = name.c_str();
    f.line_height = line_height;
    f.ascent = ascent;
    f.descent = descent;
    f.glyph_count = static_cast<uint32_t>(glyphs.size());
    f.glyphs = glyphs.data();
    f.replacement = replacement;
    f.bitmaps = bitmaps.data();
    f.bitmap_bytes = static_cast<uint32_t>(bitmaps.size());
    return f;
}

namespace {

// Words for error messages. %04X pads to at least four digits, giving U+0041 but also U+1F600. The
// replacement is named by its role, as its code point is never checked.
std::string glyph_name(const BitmapGlyph& g, bool is_replacement) {
    if (is_replacement) return "the replacement glyph";
    char buf[32];
    std::snprintf(buf, sizeof buf, "glyph U+%04X", static_cast<unsigned>(g.code_point));
    return buf;
}

// Whether row or column `k` of the glyph's box holds ink.
bool row_has_ink(const uint8_t* bits, const BitmapGlyph& g, int64_t row) {
    // Rows follow each other without padding to whole bytes, so a pixel's bit number is row *
    // width + x: in a glyph 5 wide, row 2, column 1 is bit 11.
    for (int64_t x = 0; x < g.width; ++x)
        if (packed::get_bit(bits, row * g.width + x)) return true;
    return false;
}
// The same bit numbering, walked downwards: each step of y moves on by a whole width.
bool column_has_ink(const uint8_t* bits, const BitmapGlyph& g, int64_t col) {
    for (int64_t y = 0; y < g.height; ++y)
        if (packed::get_bit(bits, y * g.width + col)) return true;
    return false;
}

// Returns the first rule the glyph breaks, or an empty string. The order matters: the sizes and
// bounds are settled before a bitmap bit is read.
std::string check_glyph(const BitmapFont& font, const BitmapGlyph& g, bool is_replacement) {
    const std::string who = glyph_name(g, is_replacement);
    if ((g.width == 0) != (g.height == 0))
        return who + " is " + std::to_string(g.width) + " x " + std::to_string(g.height) +
               ": a box with no ink must be 0 x 0";
    if (g.width > kMaxGlyphSide || g.height > kMaxGlyphSide)
        return who + " is larger than " + std::to_string(kMaxGlyphSide) + " pixels a side";
    // A 0 x 0 glyph has no bitmap, so its offset is not examined.
    if (g.width == 0) return "";
    if (!glyph_bitmap_in_bounds(font, g)) return who + "'s bitmap lies past the end of the bitmap block";
    const uint8_t* bits = font.bitmaps + g.bitmap_offset;
    // All four edges must hold ink, so a 1 x 1 glyph must have its single pixel set.
    if (!row_has_ink(bits, g, 0) || !row_has_ink(bits, g, g.height - 1) || !column_has_ink(bits, g, 0) ||
        !column_has_ink(bits, g, g.width - 1))
        return who + "'s box is not tight: an edge row or column has no ink";
    return "";
}

}  // namespace

// The rules shared by decode_font_file and write_font_file; an empty string means that the font
// keeps them all. The replacement is checked even when the glyph table is empty.
std::string check_bitmap_font(const BitmapFont& font) {
    if (font.line_height <= 0) return "the line height is not positive";
    if (font.ascent < 0 || font.descent < 0) return "the ascent or descent is negative";
    // A null table is allowed when there are no glyphs, since the loop below then never touches
    // it.
    if (font.glyph_count > 0 && font.glyphs == nullptr) return "the glyph table is missing";
    if (font.glyph_count > kMaxFontGlyphs) return "more glyphs than there are code points";
    if (font.bitmap_bytes > kMaxFontBitmapBytes) return "the bitmap block is larger than 64 MiB";
    if (std::string why = check_glyph(font, font.replacement, true); !why.empty()) return why;
    for (uint32_t i = 0; i < font.glyph_count; ++i) {
        const BitmapGlyph& g = font.glyphs[i];
        // Surrogates, U+D800 to U+DFFF, lie within the code point range but are not characters.
        if (g.code_point > 0x10FFFF || (g.code_point >= 0xD800 && g.code_point <= 0xDFFF))
            return glyph_name(g, false) + " is not a Unicode scalar value";
        // Strictly ascending: 41, 43, 42 fails at 42, and a second 41 fails as a repeat.
        if (i > 0 && g.code_point <= font.glyphs[i - 1].code_point)
            return glyph_name(g, false) + " is out of order or repeated (glyphs must be sorted by code point)";
        if (std::string why = check_glyph(font, g, false); !why.empty()) return why;
    }
    return "";
}

namespace {

constexpr uint8_t kMagic[4] = {'Q', 'F', 'N', 'T'};
constexpr uint16_t kVersion = 1;
// Signature 4, version 2, reserved 2, three metrics of 2, name length 2, glyph count 4 and bitmap
// size 4 make 24.
constexpr std::size_t kHeaderBytes = 24;
// Two 32-bit fields, five 16-bit ones and 2 bytes of padding make 20. This must change together
// with both glyph functions below, as the size check in decode_font_file relies on it.
constexpr std::size_t kGlyphBytes = 20;

// Writes little-endian byte by byte, whatever the machine's own order: 0x1234 goes out as 34 12.
struct Writer {
    std::vector<uint8_t> out;
    void u16(uint16_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    }
    // Negative values travel as two's complement: -3 is stored as 0xFFFD.
    void i16(int16_t v) { u16(static_cast<uint16_t>(v)); }
    void u32(uint32_t v) {
        u16(static_cast<uint16_t>(v));
        u16(static_cast<uint16_t>(v >> 16));
    }
    void glyph(const BitmapGlyph& g) {
        u32(g.code_point);
        u32(g.bitmap_offset);
        u16(g.width);
        u16(g.height);
        i16(g.x_offset);
        i16(g.y_offset);
        i16(g.advance);
        u16(0);
    }
};

// Reads within the span only; the caller has checked every length first.
struct Reader {
    std::span<const uint8_t> in;
    std::size_t at = 0;
    uint16_t u16() {
        const auto v = static_cast<uint16_t>(in[at] | in[at + 1] << 8);
        at += 2;
        return v;
    }
    int16_t i16() { return static_cast<int16_t>(u16()); }
    uint32_t u32() {
        // The low half is read in a statement of its own, because the operands of | may be
        // evaluated in either order and each u16() moves `at`.
        const uint32_t lo = u16();
        return lo | uint32_t{u16()} << 16;
    }
    BitmapGlyph glyph(bool& padding_clear) {
        BitmapGlyph g;
        g.code_point = u32();
        g.bitmap_offset = u32();
        g.width = u16();
        g.height = u16();
        g.x_offset = i16();
        g.y_offset = i16();
        g.advance = i16();
        // u16() stands on the left so that the padding is consumed even once the flag is false.
        // The flag can only fall, so one test after the last glyph covers them all.
        padding_clear = u16() == 0 && padding_clear;
        return g;
    }
};

// Lets a caller set the reason and return the empty result in one statement; `why` may be null.
std::optional<OwnedBitmapFont> refuse(std::string* why, const std::string& reason) {
    if (why) *why = reason;
    return std::nullopt;
}

}  // namespace

// Checks nothing, and the casts would cut off lengths that are too large, so write_font_file
// validates first. The order of the fields must match decode_font_file.
std::vector<uint8_t> encode_font_file(const OwnedBitmapFont& font) {
    Writer w;
    w.out.assign(std::begin(kMagic), std::end(kMagic));
    w.u16(kVersion);
    w.u16(0);
    w.i16(font.line_height);
    w.i16(font.ascent);
    w.i16(font.descent);
    w.u16(static_cast<uint16_t>(font.name.size()));
    w.u32(static_cast<uint32_t>(font.glyphs.size()));
    w.u32(static_cast<uint32_t>(font.bitmaps.size()));
    w.out.insert(w.out.end(), font.name.begin(), font.name.end());
    w.glyph(font.replacement);
    for (const BitmapGlyph& g : font.glyphs) w.glyph(g);
    w.out.insert(w.out.end(), font.bitmaps.begin(), font.bitmaps.end());
    return w.out;
}

std::optional<OwnedBitmapFont> decode_font_file(std::span<const uint8_t> bytes, std::string* why) {
    // Makes the header reads below safe for Reader, which has no bounds checks of its own.
    if (bytes.size() < kHeaderBytes) return refuse(why, "too short for a font file header");
    if (!std::equal(std::begin(kMagic), std::end(kMagic), bytes.begin()))
        return refuse(why, "not a font file (no QFNT signature)");
    // Starts at 4, just past the signature compared above.
    Reader r{bytes, 4};
    const uint16_t version = r.u16();
    if (version != kVersion)
        return refuse(why, "font file version " + std::to_string(version) + " is not supported (only 1)");
    if (r.u16() != 0) return refuse(why, "the header's reserved field is not 0");
    OwnedBitmapFont font;
    font.line_height = r.i16();
    font.ascent = r.i16();
    font.descent = r.i16();
    const uint16_t name_length = r.u16();
    const uint32_t glyph_count = r.u32();
    const uint32_t bitmap_bytes = r.u32();
    if (glyph_count > kMaxFontGlyphs)
        return refuse(why, "the glyph count " + std::to_string(glyph_count) + " is too large");
    if (bitmap_bytes > kMaxFontBitmapBytes) return refuse(why, "the bitmap block is larger than 64 MiB");
    // Summed in 64 bits so that it cannot wrap. A 4-letter name, 2 glyphs and 10 bitmap bytes need
    // 24 + 4 + 20 * 3 + 10 = 98; the + 1 is the replacement.
    const uint64_t expected =
        uint64_t{kHeaderBytes} + name_length + kGlyphBytes * (uint64_t{glyph_count} + 1) + bitmap_bytes;
    // Needs an exact match. From here on the glyph reads stay inside the file, and the memory
    // reserved is in proportion to its real size.
    if (bytes.size() != expected)
        return refuse(why, std::string(bytes.size() < expected ? "truncated" : "trailing bytes") +
                               ": the header says " + std::to_string(expected) + " bytes, the file has " +
                               std::to_string(bytes.size()));
    for (uint16_t i = 0; i < name_length; ++i) {
        const uint8_t c = bytes[r.at + i];
        if (c < 0x20 || c > 0x7E) return refuse(why, "the font name is not printable ASCII");
        font.name.push_back(static_cast<char>(c));
    }
    r.at += name_length;
    bool padding_clear = true;
    font.replacement = r.glyph(padding_clear);
    font.glyphs.reserve(glyph_count);
    for (uint32_t i = 0; i < glyph_count; ++i) font.glyphs.push_back(r.glyph(padding_clear));
    if (!padding_clear) return refuse(why, "a glyph record's padding is not 0");
    // Everything left is the bitmap block, exactly bitmap_bytes long because the total size
    // matched.
    font.bitmaps.assign(bytes.begin() + static_cast<std::ptrdiff_t>(r.at), bytes.end());
    // Offsets, order and tight boxes are checked on the finished font, so a caller never receives
    // one that breaks the rules.
    if (std::string reason = check_bitmap_font(font.view()); !reason.empty()) return refuse(why, reason);
    return font;
}

std::optional<OwnedBitmapFont> read_font_file(const std::string& path, std::string* why) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return refuse(why, "cannot open " + path);
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // tellg gives -1 when the size cannot be found, as for a stream that cannot seek.
    if (size < 0) return refuse(why, "cannot read " + path);
    // The largest size a header can describe, with the longest name and full tables, so an
    // oversized file is refused before its memory is allocated.
    const uint64_t limit = kHeaderBytes + 0xFFFF + kGlyphBytes * (uint64_t{kMaxFontGlyphs} + 1) + kMaxFontBitmapBytes;
    if (static_cast<uint64_t>(size) > limit) return refuse(why, path + ": too large for a font file");
    in.seekg(0);
    std::vector<uint8_t> bytes(static_cast<std::size_t>(size));
    // Within the limit above, so the size fits a 32-bit target's streamsize too.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
        return refuse(why, "cannot read " + path);
    // A reason of its own, so that the path can be put in front of it.
    std::string reason;
    auto font = decode_font_file(bytes, &reason);
    if (!font) return refuse(why, path + ": " + reason);
    return font;
}

bool write_font_file(const std::string& path, const OwnedBitmapFont& font, std::string* why) {
    std::string reason = check_bitmap_font(font.view());
    // These lengths must fit the header's fields; a longer name would be cut to 16 bits by the
    // encoder.
    if (reason.empty() && (font.name.size() > 0xFFFF || font.glyphs.size() > kMaxFontGlyphs))
        reason = "the name or the glyph table is too long for the file";
    // Keeps an earlier reason if there is one. Bytes above 0x7E fail whether char is signed or
    // not: a negative value is below 0x20.
    for (const char c : font.name)
        if (reason.empty() && (c < 0x20 || c > 0x7E)) reason = "the font name is not printable ASCII";
    if (!reason.empty()) {
        if (why) *why = "not a valid font: " + reason;
        return false;
    }
    const std::vector<uint8_t> bytes = encode_font_file(font);
    return write_file_atomically(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                 why);
}

}  // namespace quorrel
