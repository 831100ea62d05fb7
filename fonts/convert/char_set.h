// Sets of Unicode code points to convert, as sorted, merged ranges, and the
// small language of quorrel_font's --chars option.
//
//   --chars ITEM[,ITEM...]   an ITEM is a named set, a code point, or a range
//                            FIRST-LAST of code points; code points are
//                            written U+20AC, 0x20AC or 8364
//   named sets: ascii (20-7E), latin1 (A0-FF), signs (dashes, quotes, bullet,
//   ellipsis, per mille, primes, euro, degree Celsius and Fahrenheit, trade
//   mark, ohm, minus, root, infinity, approx, not equal, less/greater or
//   equal, check and cross marks), arrows (2190-2199), box (box drawing
//   2500-257F, block elements 2580-259F, geometric shapes 25A0-25FF), and
//   default = ascii,latin1,signs,arrows,box.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorrel {

struct CodePointRange {
    char32_t first;
    char32_t last;  // inclusive
    bool operator==(const CodePointRange&) const = default;
};

using CharSet = std::vector<CodePointRange>;  // sorted, disjoint, not touching

// Nothing, with the reason naming the bad item, for a malformed set.
std::optional<CharSet> parse_char_set(std::string_view text, std::string* why = nullptr);
CharSet default_char_set();
// Sorts and merges; drops surrogates and anything above U+10FFFF.
CharSet normalised(std::vector<CodePointRange> ranges);
// Every code point of a UTF-8 string (malformed pieces are refused).
std::optional<CharSet> char_set_of_text(std::string_view utf8, std::string* why = nullptr);
CharSet united(const CharSet& a, const CharSet& b);
uint64_t char_set_size(const CharSet& set);

}  // namespace quorrel
