/*
 * Turns a written choice of characters, or the characters of a sample text, into a sorted list of
 * merged code point ranges. The parser and the text scan only collect raw ranges, in any order and
 * with overlaps. normalised() then clips, sorts and merges them, and the functions here that
 * return a plain or optional set all finish through it. char_set_size counts on that, since it
 * would count overlapping ranges twice.
 */
#include "fonts/convert/char_set.h"

#include <algorithm>
#include <charconv>

#include <quorrel/renderer/utf8.h>

namespace quorrel {

namespace {

struct NamedSet {
    std::string_view name;
    std::vector<CodePointRange> ranges;
};

// The static vector makes each call return the same object, which parse_char_set needs because it
// takes begin() and end() from separate calls.
const std::vector<NamedSet>& named_sets() {
    static const std::vector<NamedSet> sets = {
        {"ascii", {{0x20, 0x7E}}},
        {"latin1", {{0xA0, 0xFF}}},
        {"signs",
         {{0x2010, 0x2027},
          {0x2030, 0x2030},
          {0x2032, 0x2033},
          {0x20AC, 0x20AC},
          {0x2103, 0x2103},
          {0x2109, 0x2109},
          {0x2122, 0x2122},
          {0x2126, 0x2126},
          {0x2212, 0x2212},
          {0x221A, 0x221A},
          {0x221E, 0x221E},
          {0x2248, 0x2248},
          {0x2260, 0x2260},
          {0x2264, 0x2265},
          {0x2713, 0x2713},
          {0x2717, 0x2717},
          {0xFFFD, 0xFFFD}}},
        {"arrows", {{0x2190, 0x2199}}},
        {"box", {{0x2500, 0x25FF}}},
    };
    return sets;
}

// Accepts a number only when all of it is consumed, so "U+20AC" and "8364" both give 0x20AC, while
// "20AC" without a prefix, a sign, a bare "U+" or an overflowing number gives nothing. Surrogates
// pass here and are dropped later by normalised().
std::optional<char32_t> code_point(std::string_view s) {
    int base = 10;
    if (s.starts_with("U+") || s.starts_with("u+") || s.starts_with("0x") || s.starts_with("0X")) {
        s.remove_prefix(2);
        base = 16;
    }
    uint32_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, base);
    if (s.empty() || ec != std::errc{} || end != s.data() + s.size() || v > 0x10FFFF) return std::nullopt;
    return static_cast<char32_t>(v);
}

}  // namespace

CharSet normalised(std::vector<CodePointRange> ranges) {
    std::vector<CodePointRange> cut;
    for (CodePointRange r : ranges) {
        if (r.first > r.last || r.first > 0x10FFFF) continue;
        r.last = std::min<char32_t>(r.last, 0x10FFFF);
        // A range across the whole surrogate block is split in two: D000-E000 becomes D000-D7FF
        // and E000-E000. The cases below drop a range wholly inside the block or trim the end that
        // reaches into it.
        if (r.first < 0xD800 && r.last > 0xDFFF) {
            cut.push_back({r.first, 0xD7FF});
            cut.push_back({0xE000, r.last});
        } else if (r.first >= 0xD800 && r.last <= 0xDFFF) {
            continue;
        } else if (r.first >= 0xD800 && r.first <= 0xDFFF) {
            cut.push_back({0xE000, r.last});
        } else if (r.last >= 0xD800 && r.last <= 0xDFFF) {
            cut.push_back({r.first, 0xD7FF});
        } else {
            cut.push_back(r);
        }
    }
    std::sort(cut.begin(), cut.end(), [](auto a, auto b) { return a.first < b.first; });
    CharSet out;
    for (const CodePointRange& r : cut) {
        // Ranges that merely touch are joined too: 20-7E and 7F-80 become 20-80. The larger end is
        // kept because a range sorted later may lie inside the earlier one. Adding 1 cannot wrap,
        // as every end is at most 10FFFF by now.
        if (!out.empty() && r.first <= out.back().last + 1)
            out.back().last = std::max(out.back().last, r.last);
        else
            out.push_back(r);
    }
    return out;
}

CharSet united(const CharSet& a, const CharSet& b) {
    std::vector<CodePointRange> all(a);
    all.insert(all.end(), b.begin(), b.end());
    return normalised(std::move(all));
}

uint64_t char_set_size(const CharSet& set) {
    uint64_t n = 0;
    for (const CodePointRange& r : set) n += uint64_t{r.last} - r.first + 1;
    // Both ends count: 20-7E is 94 + 1 = 95 code points.
    return n;
}

CharSet default_char_set() {
    std::vector<CodePointRange> all;
    for (const NamedSet& s : named_sets()) all.insert(all.end(), s.ranges.begin(), s.ranges.end());
    return normalised(std::move(all));
}

std::optional<CharSet> parse_char_set(std::string_view text, std::string* why) {
    std::vector<CodePointRange> all;
    const auto fail = [&](std::string_view item, const char* reason) -> std::optional<CharSet> {
        if (why) {
            why->assign(1, '"');
            why->append(item).append("\" ").append(reason);
        }
        return std::nullopt;
    };
    if (text.empty()) return fail(text, "is empty: name a set, a code point or a range");
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        if (item == "default") {
            const CharSet d = default_char_set();
            all.insert(all.end(), d.begin(), d.end());
        } else if (const auto named = std::find_if(named_sets().begin(), named_sets().end(),
                                                   [&](const NamedSet& s) { return s.name == item; });
                   named != named_sets().end()) {
            all.insert(all.end(), named->ranges.begin(), named->ranges.end());
        } else {
            // The search starts at the second character, so a leading '-' is never the separator
            // and "-5" fails as a number. An empty item, as after a trailing comma, also ends in
            // the refusal below.
            const std::size_t dash = item.find('-', 1);
            const auto first = code_point(item.substr(0, dash));
            const auto last = dash == std::string_view::npos ? first : code_point(item.substr(dash + 1));
            if (!first || !last)
                return fail(item,
                            "is not a set name (ascii, latin1, signs, arrows, box, default), a code point "
                            "(U+20AC, 0x20AC, 8364, at most U+10FFFF) or a range of them");
            if (*first > *last) return fail(item, "is a range that runs backwards");
            all.push_back({*first, *last});
        }
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return normalised(std::move(all));
}

std::optional<CharSet> char_set_of_text(std::string_view text, std::string* why) {
    std::vector<CodePointRange> all;
    bool ok = true;
    // Repeated characters are collected as they come and merged at the end: "abca" gives the
    // single range 61-63. Empty text gives an empty set, not a failure.
    utf8::for_each_step(text, [&](const utf8::Step& s) {
        ok = ok && s.valid;
        all.push_back({s.code_point, s.code_point});
    });
    if (!ok) {
        if (why) *why = "the text is not valid UTF-8";
        return std::nullopt;
    }
    return normalised(std::move(all));
}

}  // namespace quorrel
