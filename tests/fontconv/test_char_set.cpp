// The --chars language: named sets, code points in three spellings, ranges,
// merging, and the reasons for refusing.
#include <gtest/gtest.h>

#include "fonts/convert/char_set.h"

namespace quorrel {

namespace {

// Feeds texts to the character set parser and compares the resulting ranges, which are inclusive,
// sorted and merged. Accepted texts are matched range for range, refused ones must leave a reason,
// and sets taken from UTF-8 text must come out in the same form.
TEST(CharSet, ParsesAndMerges) {
    struct Case {
        const char* text;
        CharSet want;
    };
    // In the third case decimal 57 is 0x39, so one range mixes spellings, and 65, 66 and 67-70
    // join into 0x41-0x46, listed after the digits.
    const Case cases[] = {
        {"ascii", {{0x20, 0x7E}}},
        {"U+41-U+5A,0x61-0x7A", {{0x41, 0x5A}, {0x61, 0x7A}}},
        {"65,66,67-70,0x30-57", {{0x30, 0x39}, {0x41, 0x46}}},
        {"ascii,latin1,160", {{0x20, 0x7E}, {0xA0, 0xFF}}},
        {"arrows", {{0x2190, 0x2199}}},
        {"U+D7FF-U+E000", {{0xD7FF, 0xD7FF}, {0xE000, 0xE000}}},  // the surrogates are never in a set
        {"0x10FFFF", {{0x10FFFF, 0x10FFFF}}},
    };
    for (const Case& c : cases) {
        std::string why;
        const auto set = parse_char_set(c.text, &why);
        ASSERT_TRUE(set) << c.text << ": " << why;
        EXPECT_EQ(*set, c.want) << c.text;
    }
    const CharSet d = *parse_char_set("default");
    EXPECT_EQ(d, default_char_set());
    for (const char32_t cp : {U'A', U'\u00B0', U'\u00B5', U'\u2192', U'\u2500', U'\u20AC', U'\uFFFD'})
        EXPECT_TRUE(std::any_of(d.begin(), d.end(), [&](auto r) { return r.first <= cp && cp <= r.last; }))
            << uint32_t{cp};
}

TEST(CharSet, RefusesWithTheBadItem) {
    // In turn: nothing, an empty item, an unknown name, no digits, past the last code point, a
    // reversed range, trailing letters, an open range, a minus sign.
    for (const char* bad : {"", "ascii,,latin1", "greek", "U+", "0x110000", "90-65", "12a", "U+41-", "-5"}) {
        std::string why;
        EXPECT_FALSE(parse_char_set(bad, &why)) << bad;
        EXPECT_FALSE(why.empty()) << bad;
    }
    std::string why;
    parse_char_set("ascii,greek", &why);
    // rfind from position 0 is a prefix test: the reason must open with the failing item, not the
    // valid one before it.
    EXPECT_EQ(why.rfind("\"greek\"", 0), 0u) << why;
}

TEST(CharSet, OfText) {
    // The literal is split because a C straight after \xB0 would be read as another hex digit.
    EXPECT_EQ(*char_set_of_text("21.5\xC2\xB0"
                                "C"),
              (CharSet{{'.', '.'}, {'1', '2'}, {'5', '5'}, {'C', 'C'}, {0xB0, 0xB0}}));
    // C0 AF is an overlong form of '/', which is not valid UTF-8.
    EXPECT_FALSE(char_set_of_text("ok\xC0\xAF"));
}

}  // namespace

}  // namespace quorrel
