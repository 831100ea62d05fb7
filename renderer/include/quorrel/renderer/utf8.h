// A UTF-8 decoder that never reads past its string and never fails: each
// ill-formed piece decodes as one invalid step, so the caller draws one
// replacement glyph for it and carries on.
//
// Well-formed sequences are exactly those of the Unicode standard: no
// overlong forms, no surrogates (U+D800..U+DFFF), nothing above U+10FFFF.
// An ill-formed piece is the longest start of a well-formed sequence that was
// cut short, or else a single byte (the "maximal subpart" rule), so
// "\xE2\x82" followed by 'A' is one replacement and then 'A', and a stray
// continuation byte is one replacement on its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quorrel {

namespace utf8 {

constexpr char32_t kReplacementCharacter = 0xFFFD;

struct Step {
    char32_t code_point;  // kReplacementCharacter when !valid
    uint32_t length;      // bytes consumed, 1..4, never past the string
    bool valid;
};

// The step at byte `at` of `text`; `at` must be below text.size().
Step decode(std::string_view text, std::size_t at);

// Calls f(step) for every step of `text`, in order.
template <typename F>
void for_each_step(std::string_view text, F&& f) {
    for (std::size_t at = 0; at < text.size();) {
        const Step s = decode(text, at);
        f(s);
        at += s.length;
    }
}

}  // namespace utf8

}  // namespace quorrel
