/*
 * Renders the chosen code points of a font file through FreeType in one bit per pixel and packs
 * their ink into one shared block, which each glyph points into by byte offset. convert_font
 * drives this: it opens the font, sets the size, checks the metrics, renders the glyphs, adds a
 * replacement and checks the finished font. A face has a single glyph slot that the next load
 * overwrites, so each glyph must be taken before another is loaded. to_column_font works from the
 * converted font alone, without FreeType. Failures return nothing and leave the reason in `why`
 * when the caller passed one.
 */
#include "fonts/convert/freetype_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>

#include <cstdio>

#include <quorrel/renderer/packed_layout.h>

namespace quorrel {

namespace {

struct Library {
    FT_Library lib = nullptr;
    Library() {
        if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
    }
    ~Library() {
        if (lib) FT_Done_FreeType(lib);
    }
};

struct Face {
    FT_Face face = nullptr;
    ~Face() {
        if (face) FT_Done_Face(face);
    }
};

std::optional<OwnedBitmapFont> refuse(std::string* why, const std::string& reason) {
    if (why) *why = reason;
    return std::nullopt;
}

// Saturates where a plain cast would wrap: 40000 becomes 32767, not a negative metric.
int16_t clamp16(long v) { return static_cast<int16_t>(std::clamp<long>(v, -32768, 32767)); }

// A gzipped font (.pcf.gz, .bdf.gz) inflated once into memory, at most
// kMaxInflatedFontBytes: FreeType's own gzip stream inflates again from the
// start on every backward seek, minutes for a small hostile file. Nothing
// (with *why empty) when the file is not gzipped.
std::optional<std::string> inflated_font(const std::string& path, std::string* why) {
    std::ifstream in(path, std::ios::binary);
    char magic[2] = {};
    // A file that cannot be read also leaves here with *why empty, so the caller goes on to
    // FreeType, whose error then names the problem.
    if (!in.read(magic, 2) || magic[0] != '\x1f' || magic[1] != '\x8b') return std::nullopt;
    gzFile gz = gzopen(path.c_str(), "rb");
    if (gz == nullptr) {
        *why = path + ": cannot open the file";
        return std::nullopt;
    }
    std::string out;
    char buffer[1 << 16];
    for (;;) {
        const int n = gzread(gz, buffer, sizeof buffer);
        if (n < 0) {
            *why = path + ": damaged gzip data";
            break;
        }
        if (n == 0) break;
        out.append(buffer, static_cast<std::size_t>(n));
        // Tested after each append, so the text overshoots the limit by at most one 64 KiB buffer.
        // Failures break out of the loop rather than return, so that gzclose still runs.
        if (out.size() > kMaxInflatedFontBytes) {
            *why = path + ": inflates to more than " + std::to_string(kMaxInflatedFontBytes >> 20) + " MiB";
            break;
        }
    }
    gzclose(gz);
    // *why doubles as the failure flag, so the caller must pass a non-null, empty string; an old
    // message would be taken for a failure of this file.
    if (!why->empty()) return std::nullopt;
    return out;
}

// A glyph FreeType rendered beyond the glyph limit, named for the message.
std::string oversized(const FT_Bitmap& bm, char32_t cp) {
    if (bm.width <= kMaxGlyphSide && bm.rows <= kMaxGlyphSide) return "";
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(cp));
    return std::string("glyph ") + name + " renders " + std::to_string(bm.width) + " x " + std::to_string(bm.rows) +
           " pixels, larger than " + std::to_string(kMaxGlyphSide) + " a side";
}

// Picks the pixel size: any size of an outline font, or the strike of that
// height of a bitmap font (the sizes it has are listed when it lacks it).
std::string set_size(FT_Face face, int32_t px) {
    if (FT_IS_SCALABLE(face)) {
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(px)) != 0)
            return "FreeType refuses the size " + std::to_string(px);
        return "";
    }
    std::string sizes;
    for (FT_Int i = 0; i < face->num_fixed_sizes; ++i) {
        const FT_Bitmap_Size& s = face->available_sizes[i];
        // y_ppem is in 64ths of a pixel and is rounded to the nearest: 800 (12.5 px) gives 832 /
        // 64 = 13. A strike matches by its height or by this em size, and the first match in the
        // font's own order wins.
        if (s.height == px || (s.y_ppem + 32) / 64 == px) {
            if (FT_Select_Size(face, i) != 0)
                return "FreeType cannot select the strike of " + std::to_string(px) + " px";
            return "";
        }
        sizes += (sizes.empty() ? "" : ", ") + std::to_string(s.height);
    }
    return "this bitmap font has no " + std::to_string(px) + " px size (it has: " + (sizes.empty() ? "none" : sizes) +
           ")";
}

// The rendered glyph's ink, trimmed to its tight box and appended to the
// font's bitmaps. FreeType's monochrome rows are padded to `pitch` bytes,
// most significant bit first.
BitmapGlyph take_glyph(const FT_GlyphSlot slot, char32_t cp, std::vector<uint8_t>& bitmaps) {
    const FT_Bitmap& bm = slot->bitmap;
    // Rows top first: a negative pitch stores them bottom up.
    const int64_t stride = bm.pitch < 0 ? -int64_t{bm.pitch} : int64_t{bm.pitch};
    const auto ink = [&](int64_t x, int64_t y) {
        const uint8_t* row = bm.buffer + (bm.pitch < 0 ? int64_t{bm.rows} - 1 - y : y) * stride;
        return packed::get_bit(row, x);  // FreeType's mono rows are packed as ours are
    };
    BitmapGlyph g;
    g.code_point = cp;
    // The advance is in 64ths of a pixel, rounded to the nearest: 416 (6.5 px) gives 448 >> 6 = 7.
    // It is set before the early returns below, so a space without ink still moves the pen.
    g.advance = clamp16((slot->advance.x + 32) >> 6);
    g.bitmap_offset = static_cast<uint32_t>(bitmaps.size());
    // The box starts inside out, so the first ink pixel sets all four sides, and x1 still at -1
    // after the scan means no ink: the glyph then stays 0 x 0 and adds no bytes.
    int64_t x0 = bm.width, y0 = bm.rows, x1 = -1, y1 = -1;
    // A glyph FreeType gives no bitmap (a damaged font can) has no ink.
    if (bm.buffer == nullptr || stride < (int64_t{bm.width} + 7) / 8) return g;
    for (int64_t y = 0; y < bm.rows; ++y)
        for (int64_t x = 0; x < bm.width; ++x)
            if (ink(x, y)) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    if (x1 < 0) return g;
    g.width = static_cast<uint16_t>(x1 - x0 + 1);
    g.height = static_cast<uint16_t>(y1 - y0 + 1);
    g.x_offset = clamp16(slot->bitmap_left + x0);
    // bitmap_top counts upwards from the baseline while y_offset grows downwards, hence the sign.
    // With a top of 8 and one blank row trimmed off, the offset is -8 + 1 = -7.
    g.y_offset = clamp16(-slot->bitmap_top + y0);
    // Rows are repacked without padding, pixel (x, y) at bit y * width + x, so a 5 x 7 glyph takes
    // 35 bits in 5 bytes. The next glyph starts on a fresh byte.
    std::vector<uint8_t> bits(glyph_bitmap_bytes(g), 0);
    for (int64_t y = 0; y < g.height; ++y)
        for (int64_t x = 0; x < g.width; ++x)
            if (ink(x0 + x, y0 + y)) packed::set_bit(bits.data(), y * g.width + x, true);
    bitmaps.insert(bitmaps.end(), bits.begin(), bits.end());
    return g;
}

// A hollow box about the height of a capital, for fonts without U+FFFD.
BitmapGlyph box_glyph(int16_t ascent, std::vector<uint8_t>& bitmaps) {
    // An ascent of 12 gives a height of 39 / 4 = 9 and a width of 31 / 5 = 6. The minimum of 3
    // keeps a hole in the middle even for a tiny, zero or negative ascent. The advance of w + 2
    // leaves a blank column on either side.
    const int h = std::max(3, (ascent * 3 + 3) / 4);
    const int w = std::max(3, (h * 3 + 4) / 5);
    BitmapGlyph g;
    g.code_point = 0xFFFD;
    g.bitmap_offset = static_cast<uint32_t>(bitmaps.size());
    g.width = static_cast<uint16_t>(w);
    g.height = static_cast<uint16_t>(h);
    g.x_offset = 1;
    g.y_offset = static_cast<int16_t>(-h);
    g.advance = static_cast<int16_t>(w + 2);
    std::vector<uint8_t> bits(glyph_bitmap_bytes(g), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (y == 0 || y == h - 1 || x == 0 || x == w - 1) packed::set_bit(bits.data(), y * w + x, true);
    bitmaps.insert(bitmaps.end(), bits.begin(), bits.end());
    return g;
}

}  // namespace

std::optional<OwnedBitmapFont> convert_font(const ConvertRequest& request, std::string* why, ConvertReport* report) {
    if (request.pixel_size < 1 || request.pixel_size > 1024)
        return refuse(why, "the pixel size must be 1 to 1024, not " + std::to_string(request.pixel_size));
    // Declared before `face` so that it is destroyed after it: FT_Done_FreeType also frees the
    // library's faces, and a later FT_Done_Face would touch freed memory.
    Library ft;
    if (!ft.lib) return refuse(why, "FreeType could not start");
    Face face;
    std::string inflate_failure;
    const auto inflated = inflated_font(request.path, &inflate_failure);
    if (!inflate_failure.empty()) return refuse(why, inflate_failure);
    const FT_Error opened = inflated ? FT_New_Memory_Face(ft.lib, reinterpret_cast<const FT_Byte*>(inflated->data()),
                                                          static_cast<FT_Long>(inflated->size()), 0, &face.face)
                                     : FT_New_Face(ft.lib, request.path.c_str(), 0, &face.face);
    if (const FT_Error e = opened; e != 0) {
        face.face = nullptr;
        return refuse(
            why, request.path + ": " +
                     (e == FT_Err_Cannot_Open_Resource ? "cannot open the file"
                                                       : "not a font file FreeType can read (TTF, OTF, BDF, PCF)"));
    }
    if (FT_Select_Charmap(face.face, FT_ENCODING_UNICODE) != 0)
        return refuse(why, request.path + ": the font has no Unicode character map");
    if (std::string e = set_size(face.face, request.pixel_size); !e.empty())
        return refuse(why, request.path + ": " + e);

    OwnedBitmapFont font;
    font.name = request.name;
    const FT_Size_Metrics& m = face.face->size->metrics;
    // Ascent and descent round up so that no partial row is lost: an ascender of 656 (10.25 px)
    // gives 11. The descender is negative below the baseline, so it is negated first: -160 (2.5
    // px) gives 3. The line height is then at least 14.
    font.ascent = clamp16((m.ascender + 63) >> 6);
    font.descent = clamp16((-m.descender + 63) >> 6);
    font.line_height = clamp16(std::max<long>((m.height + 32) >> 6, font.ascent + font.descent));
    if (font.line_height <= 0) font.line_height = static_cast<int16_t>(request.pixel_size);
    // The same limits as a .qfont file, for every output and before any
    // glyph is rendered: the metrics a glyph box (and the replacement box,
    // sized from the ascent) must fit in.
    if (font.ascent > kMaxGlyphSide || font.descent > kMaxGlyphSide)
        return refuse(why, request.path + ": an ascent of " + std::to_string(font.ascent) + " and descent of " +
                               std::to_string(font.descent) + " px, beyond the " + std::to_string(kMaxGlyphSide) +
                               "-pixel glyph limit");
    ConvertReport r;
    std::string too_big;
    // Leaves the rendered glyph in the face's slot when it returns true. False means either that
    // the glyph is missing or unusable, or that it is too big; only `too_big` tells these apart,
    // so callers must look at it before treating the glyph as missing.
    const auto load = [&](char32_t cp) -> bool {
        const FT_UInt index = FT_Get_Char_Index(face.face, cp);
        if (index == 0) return false;
        if (FT_Load_Glyph(face.face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0 ||
            face.face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_MONO)
            return false;
        if (too_big.empty()) too_big = oversized(face.face->glyph->bitmap, cp);
        return too_big.empty();
    };
    // Walks the set in order, so a normalised set yields glyphs in strictly ascending code points,
    // as find_glyph's binary search needs.
    for (const CodePointRange& range : request.chars)
        for (char32_t cp = range.first;; ++cp) {
            ++r.asked;
            if (load(cp))
                font.glyphs.push_back(take_glyph(face.face->glyph, cp, font.bitmaps));
            else
                ++r.missing;
            if (!too_big.empty()) return refuse(why, request.path + ": " + too_big);
            // Checked as they grow, so a huge request stops at the limit, not after it.
            if (font.bitmaps.size() > kMaxFontBitmapBytes) return refuse(why, "the converted bitmaps pass 64 MiB");
            // Tested after the body so that the inclusive last code point is converted too. This
            // needs first <= last in each range, which normalised() ensures.
            if (cp == range.last) break;
        }
    if (font.glyphs.empty()) return refuse(why, request.path + ": the font has none of the chosen code points");
    // Loaded apart from the set and not counted in the report. If the set holds U+FFFD as well,
    // its bitmap is stored twice.
    if (load(0xFFFD)) {
        font.replacement = take_glyph(face.face->glyph, 0xFFFD, font.bitmaps);
    } else if (!too_big.empty()) {
        return refuse(why, request.path + ": " + too_big);
    } else {
        font.replacement = box_glyph(font.ascent, font.bitmaps);
        r.synthesised_replacement = true;
    }
    // The replacement was added after the loop's last test, so the limit is tested once more.
    if (font.bitmaps.size() > kMaxFontBitmapBytes) return refuse(why, "the converted bitmaps pass 64 MiB");
    if (const std::string bad = check_bitmap_font(font.view()); !bad.empty())
        return refuse(why, request.path + ": " + bad);
    // Written only on success; after a refusal the caller's report is unchanged.
    if (report) *report = r;
    return font;
}

std::optional<ColumnFontTable> to_column_font(const OwnedBitmapFont& font, std::string* why) {
    ColumnFontTable out;
    const BitmapFont view = font.view();
    for (char32_t code = 33; code < 127; ++code) {
        const BitmapGlyph* g = find_glyph(view, code);
        if (g == nullptr || g->width == 0) continue;
        // Moves the glyph from the baseline to the cell's top: with an ascent of 7, a y_offset of
        // -7 lands on row 0. The test below keeps the column index within 0..5 and the bit shift
        // within 0..7 for the writes that follow.
        const int64_t col = g->x_offset, row = int64_t{font.ascent} + g->y_offset;
        if (col < 0 || row < 0 || col + g->width > 6 || row + g->height > 8) {
            if (why)
                *why = "glyph '" + std::string(1, static_cast<char>(code)) + "' (" + std::to_string(g->width) + " x " +
                       std::to_string(g->height) + " at column " + std::to_string(col) + ", row " +
                       std::to_string(row) + ") does not fit the 6 x 8 cell: use a smaller font or size";
            return std::nullopt;
        }
        const uint8_t* bits = font.bitmaps.data() + g->bitmap_offset;
        // Turns row-wise bits into column bytes, where bit j is row j from the top. For 'A' (65)
        // at column 0, row 1, ink at x = 1, y = 2 sets bit 3 (0x08) in table[33][1].
        for (int64_t y = 0; y < g->height; ++y)
            for (int64_t x = 0; x < g->width; ++x)
                if (packed::get_bit(bits, y * g->width + x))
                    out.table[code - 32][col + x] =
                        static_cast<uint8_t>(out.table[code - 32][col + x] | 1u << (row + y));
    }
    return out;
}

}  // namespace quorrel
