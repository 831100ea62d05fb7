// UTF-8 decoding by the table of well-formed byte sequences: the lead byte
// fixes the length and the allowed range of the second byte (which is what
// rules out overlong forms, surrogates and code points above U+10FFFF); every
// later byte is 80..BF.
#include <quorrel/renderer/utf8.h>

namespace quorrel {

namespace utf8 {

namespace {

struct Lead {
    uint32_t length;  // 0: not a lead byte
    uint8_t second_min;
    uint8_t second_max;
    uint8_t bits;  // payload bits of the lead byte
};

constexpr Lead lead_of(uint8_t b) {
    if (b < 0x80) return {1, 0, 0, b};
    if (b < 0xC2) return {0, 0, 0, 0};  // continuation bytes, and C0/C1 (always overlong)
    if (b < 0xE0) return {2, 0x80, 0xBF, static_cast<uint8_t>(b & 0x1F)};
    if (b == 0xE0) return {3, 0xA0, 0xBF, 0x00};  // below A0 would be overlong
    if (b == 0xED) return {3, 0x80, 0x9F, 0x0D};  // above 9F would be a surrogate
    if (b < 0xF0) return {3, 0x80, 0xBF, static_cast<uint8_t>(b & 0x0F)};
    if (b == 0xF0) return {4, 0x90, 0xBF, 0x00};  // below 90 would be overlong
    if (b < 0xF4) return {4, 0x80, 0xBF, static_cast<uint8_t>(b & 0x07)};
    if (b == 0xF4) return {4, 0x80, 0x8F, 0x04};  // above 8F would pass U+10FFFF
    return {0, 0, 0, 0};                          // F5..FF never appear
}

constexpr Step invalid(uint32_t length) { return {kReplacementCharacter, length, false}; }

}  // namespace

Step decode(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<uint8_t>(text[i]); };
    const Lead lead = lead_of(byte(at));
    if (lead.length == 0) return invalid(1);
    char32_t cp = lead.bits;
    for (uint32_t k = 1; k < lead.length; ++k) {
        // Cut short by the end of the string or by a byte that cannot follow:
        // the bytes read so far are one ill-formed piece.
        if (at + k >= text.size()) return invalid(k);
        const uint8_t b = byte(at + k);
        const uint8_t lo = k == 1 ? lead.second_min : uint8_t{0x80};
        const uint8_t hi = k == 1 ? lead.second_max : uint8_t{0xBF};
        if (b < lo || b > hi) return invalid(k);
        cp = (cp << 6) | (b & 0x3Fu);
    }
    return {cp, lead.length, true};
}

}  // namespace utf8

}  // namespace quorrel
