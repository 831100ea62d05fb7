// Fuzzes bitmap-font text: the UTF-8 decoder against a slow decoder built
// the other way round (by re-encoding every candidate), and draw_text,
// draw_text_aligned, draw_text_in_box and measure_text with fonts made from
// the input itself (glyphs in any order, bitmaps partly out of bounds) on
// guarded rasters under a clip. Checked: the same steps, no write outside the
// block or the clip, and the drawn ink inside the measured box (equal to it
// when the font's boxes are tight, as the format asks).
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <quorrel/renderer/low_level_renderer.h>
#include <quorrel/renderer/utf8.h>
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/guarded_block.h"

using namespace quorrel;

namespace {

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "text_fuzzer: %s\n", what);
        std::abort();
    }
}

// The UTF-8 bytes of a scalar value.
std::string encode(uint32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

// Whether `bytes` is exactly the encoding of one scalar value: decode the
// bits whatever the lead says, then encode back and compare.
bool well_formed(const std::string& bytes) {
    const auto b0 = static_cast<uint8_t>(bytes[0]);
    const std::size_t n = b0 < 0x80 ? 1 : b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC0 ? 2 : 0;
    if (n != bytes.size()) return false;
    uint32_t cp = n == 1 ? b0 : b0 & (0x7Fu >> n);
    for (std::size_t i = 1; i < n; ++i) cp = cp << 6 | (static_cast<uint8_t>(bytes[i]) & 0x3Fu);
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    return encode(cp) == bytes;
}

// One step by brute force: the longest well-formed sequence at `at`, or else
// the longest start that some well-formed sequence has (one byte at least).
// Invalid ranges fall on whole second-byte values, so filling the rest with
// 80 or BF finds a completion whenever one exists.
utf8::Step slow_step(std::string_view text, std::size_t at) {
    for (std::size_t n = 4; n >= 1; --n)
        if (at + n <= text.size() && well_formed(std::string(text.substr(at, n)))) {
            uint32_t cp = 0;
            utf8::for_each_step(text.substr(at, n), [&](const utf8::Step& s) { cp = s.code_point; });
            return {cp, static_cast<uint32_t>(n), true};
        }
    uint32_t longest = 1;
    for (std::size_t k = 2; k <= 3 && at + k <= text.size(); ++k)
        for (std::size_t total = k + 1; total <= 4; ++total)
            for (const char fill : {'\x80', '\xBF'})
                if (well_formed(std::string(text.substr(at, k)) + std::string(total - k, fill)))
                    longest = std::max(longest, static_cast<uint32_t>(k));
    return {utf8::kReplacementCharacter, longest, false};
}

struct FuzzFont {
    std::vector<BitmapGlyph> glyphs;
    std::vector<uint8_t> bits;
    BitmapFont font;
    bool tight = true;
};

BitmapGlyph fuzz_glyph(FuzzInput& in, std::size_t bit_bytes) {
    static constexpr char32_t kCodes[] = {0x20, 'A', 'g', 'i', 0xB0, 0xB5, 0x2192, 0x2500, 0xFFFD, 0x10FFFF};
    BitmapGlyph g;
    const uint8_t c = in.byte();
    g.code_point = c < 160 ? kCodes[c % 10] : 0x20 + c % 96;
    g.width = static_cast<uint16_t>(in.in(0, 12));
    g.height = static_cast<uint16_t>(in.in(0, 12));
    g.x_offset = static_cast<int16_t>(in.small(12));
    g.y_offset = static_cast<int16_t>(in.small(14));
    g.advance = static_cast<int16_t>(in.small(16));
    g.bitmap_offset = static_cast<uint32_t>(in.in(0, static_cast<int32_t>(bit_bytes) + 8));
    return g;
}

bool glyph_tight(const BitmapFont& f, const BitmapGlyph& g) {
    if (!glyph_bitmap_in_bounds(f, g)) return true;  // drawn and measured as no ink
    const uint8_t* b = f.bitmaps + g.bitmap_offset;
    bool top = false, bottom = false, left = false, right = false;
    for (int64_t x = 0; x < g.width; ++x) {
        top = top || packed::get_bit(b, x);
        bottom = bottom || packed::get_bit(b, int64_t{g.height - 1} * g.width + x);
    }
    for (int64_t y = 0; y < g.height; ++y) {
        left = left || packed::get_bit(b, y * g.width);
        right = right || packed::get_bit(b, y * g.width + g.width - 1);
    }
    return top && bottom && left && right;
}

void make_font(FuzzInput& in, FuzzFont& f) {
    f.bits.resize(static_cast<std::size_t>(in.in(0, 64)));
    for (uint8_t& b : f.bits) b = in.byte();
    const int n = in.in(0, 8);
    for (int i = 0; i < n; ++i) f.glyphs.push_back(fuzz_glyph(in, f.bits.size()));
    if (in.flag())
        std::sort(f.glyphs.begin(), f.glyphs.end(), [](auto& a, auto& b) { return a.code_point < b.code_point; });
    f.font.line_height = static_cast<int16_t>(in.small(20));
    f.font.ascent = static_cast<int16_t>(in.small(20));
    f.font.descent = static_cast<int16_t>(in.small(20));
    f.font.glyph_count = static_cast<uint32_t>(f.glyphs.size());
    f.font.glyphs = f.glyphs.empty() && in.flag() ? nullptr : f.glyphs.data();
    f.font.replacement = fuzz_glyph(in, f.bits.size());
    f.font.bitmaps = f.bits.empty() && in.flag() ? nullptr : f.bits.data();
    f.font.bitmap_bytes = static_cast<uint32_t>(f.bits.size());
    for (const BitmapGlyph& g : f.glyphs) f.tight = f.tight && glyph_tight(f.font, g);
    f.tight = f.tight && glyph_tight(f.font, f.font.replacement);
}

// Draws at a pen well inside a raster big enough for 64 steps of at most 12
// + 16 + 12 columns, and compares the ink with the measured box.
void measure_against_drawing(const BitmapFont& font, std::string_view text, LowLevelRenderer::TextOrigin origin,
                             bool tight) {
    constexpr int32_t kW = 2 * 40 + 64 * 40, kH = 2 * 80, kX = 40 + 64 * 20, kY = 80;
    static std::vector<uint8_t> bits(static_cast<std::size_t>(packed::byte_count(kW, kH)));
    std::fill(bits.begin(), bits.end(), uint8_t{0});
    LowLevelRenderer r(bits.data(), kW, kH);
    const int32_t pen = r.draw_text(kX, kY, text, font, origin);
    const auto m = LowLevelRenderer::measure_text(text, font, origin);
    check(pen - kX == m.advance, "the returned pen differs from the measured advance");
    int32_t x0 = kW, y0 = kH, x1 = -1, y1 = -1;
    for (std::size_t i = 0; i < bits.size(); ++i) {
        if (bits[i] == 0) continue;
        for (int k = 0; k < 8; ++k) {
            const int64_t n = static_cast<int64_t>(i) * 8 + k;
            if (n >= int64_t{kW} * kH || !packed::get_bit(bits.data(), n)) continue;
            const auto x = static_cast<int32_t>(n % kW), y = static_cast<int32_t>(n / kW);
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) {
        check(!tight || m.ink_width == 0, "a measured box where nothing is drawn");
        return;
    }
    if (tight)
        check(x0 - kX == m.ink_x && y0 - kY == m.ink_y && x1 - x0 + 1 == m.ink_width && y1 - y0 + 1 == m.ink_height,
              "the measured box differs from the drawn one");
    check(
        x0 - kX >= m.ink_x && y0 - kY >= m.ink_y && x1 - kX < m.ink_x + m.ink_width && y1 - kY < m.ink_y + m.ink_height,
        "ink outside the measured box");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    FuzzFont f;
    make_font(in, f);
    const int32_t w = in.in(0, 40), h = in.in(0, 24);
    ClipRect clip{in.small(40), in.small(30), in.small(50), in.small(40)};
    const bool clipping = in.flag();
    const int32_t x = in.any(), y = in.any(), bw = in.any(), bh = in.any();
    const uint8_t how = in.byte();
    std::string text;
    while (!in.exhausted() && text.size() < 64) text.push_back(static_cast<char>(in.byte()));

    // The decoder, step by step, against the slow one.
    for (std::size_t at = 0; at < text.size();) {
        const utf8::Step fast = utf8::decode(text, at), slow = slow_step(text, at);
        check(fast.valid == slow.valid && fast.length == slow.length && fast.code_point == slow.code_point,
              "the decoder differs from the slow decoder");
        at += fast.length;
    }

    // Drawing under a clip on a guarded block: nothing outside the block,
    // nothing outside the clip.
    const std::size_t n = static_cast<std::size_t>(packed::byte_count(w, h));
    GuardedBlock block(n);
    std::memset(block.data(), 0, n);
    LowLevelRenderer r(block.data(), w, h);
    if (clipping) r.set_clip_rect(clip.x, clip.y, clip.w, clip.h);
    r.set_text_color((how & 1) == 0);
    if ((how & 1) != 0) std::memset(block.data(), 0xFF, n);
    const auto origin = (how & 2) ? LowLevelRenderer::TextOrigin::top : LowLevelRenderer::TextOrigin::baseline;
    switch ((how >> 2) % 3) {
        case 0:
            r.draw_text(x, y, text, f.font, origin);
            break;
        case 1:
            r.draw_text_aligned(x, y, text, f.font, static_cast<LowLevelRenderer::TextAlign>((how >> 4) % 3), origin);
            break;
        default:
            r.draw_text_in_box(x, y, bw, bh, text, f.font, static_cast<LowLevelRenderer::TextAlign>((how >> 4) % 3),
                               static_cast<LowLevelRenderer::TextVAlign>((how >> 6) % 3));
    }
    check(block.fences_intact(), "a write outside the raster's block");
    for (int32_t py = 0; py < h; ++py)
        for (int32_t px = 0; px < w; ++px)
            if (!r.is_point_in_clip_rect(px, py))
                check(r.get_pixel(px, py) == ((how & 1) != 0), "a pixel outside the clip changed");

    measure_against_drawing(f.font, text, origin, f.tight);
    return 0;
}
