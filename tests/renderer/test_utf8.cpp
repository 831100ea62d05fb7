// The UTF-8 decoder: well-formed sequences of every length, and each kind of
// ill-formed input split into replacement steps by the maximal-subpart rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <quorrel/renderer/utf8.h>

namespace quorrel {

namespace {

// An invalid step, apart from a well-formed U+FFFD.
constexpr char32_t R = 0xFFFFFFFF;

// The steps and lengths lists run in parallel, one entry for each step the decoder should report,
// with R marking an invalid one. The bytes are a std::string so that they can hold a NUL.
struct Case {
    const char* name;
    std::string bytes;
    std::vector<char32_t> steps;
    std::vector<uint32_t> lengths;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw
// bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::vector<Case> cases() {
    using namespace std::string_literals;
    // Bad bytes share a step only while they could still begin a well-formed sequence: E2 86 at
    // the end is one step of length 2, but E0 80 AF gives three of length 1, because 80 can't
    // follow E0. The s suffix keeps what comes after the NUL. Literals are split before 'a' and
    // 'A' because a hex escape takes in every hex digit that follows it.
    return {
        {"Empty", "", {}, {}},
        {"Ascii", "Az~", {'A', 'z', '~'}, {1, 1, 1}},
        {"NulIsACodePoint", "a\0b"s, {'a', 0, 'b'}, {1, 1, 1}},
        {"TwoBytes", "\xC2\xB0\xC3\xBF", {0xB0, 0xFF}, {2, 2}},
        {"ThreeBytes", "\xE2\x86\x92\xEF\xBF\xBD", {0x2192, 0xFFFD}, {3, 3}},
        {"FourBytes", "\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF", {0x1F600, 0x10FFFF}, {4, 4}},
        {"SmallestOfEachLength", "\xC2\x80\xE0\xA0\x80\xF0\x90\x80\x80", {0x80, 0x800, 0x10000}, {2, 3, 4}},
        {"OverlongTwoByteLeads", "\xC0\xAF\xC1\xBF", {R, R, R, R}, {1, 1, 1, 1}},
        {"OverlongThreeBytes", "\xE0\x80\xAF", {R, R, R}, {1, 1, 1}},
        {"OverlongFourBytes", "\xF0\x8F\xBF\xBF", {R, R, R, R}, {1, 1, 1, 1}},
        {"HighSurrogate", "\xED\xA0\x80", {R, R, R}, {1, 1, 1}},
        {"LowSurrogate", "\xED\xBF\xBF", {R, R, R}, {1, 1, 1}},
        {"LastBeforeSurrogates", "\xED\x9F\xBF", {0xD7FF}, {3}},
        {"AboveTheLastCodePoint", "\xF4\x90\x80\x80", {R, R, R, R}, {1, 1, 1, 1}},
        {"LeadsThatNeverAppear", "\xF5\xFE\xFF", {R, R, R}, {1, 1, 1}},
        {"StrayContinuations",
         "\x80\xBF"
         "a",
         {R, R, 'a'},
         {1, 1, 1}},
        {"TruncatedAtTheEnd", "a\xE2\x86", {'a', R}, {1, 2}},
        {"TruncatedFourByteAtTheEnd", "\xF0\x9F\x98", {R}, {3}},
        {"LoneLeadAtTheEnd", "\xC3", {R}, {1}},
        {"CutShortByAnotherCharacter",
         "\xE2\x82"
         "A\xF0\x9F"
         "\xC2\xB0",
         {R, 'A', R, 0xB0},
         {2, 1, 2, 2}},
        {"CutShortBySpace", "\xC3 ", {R, ' '}, {1, 1}},
        {"TwoLeadsInARow", "\xE2\xE2\x86\x92", {R, 0x2192}, {1, 3}},
    };
}

class Utf8Decode : public ::testing::TestWithParam<Case> {};

TEST_P(Utf8Decode, StepsAndLengths) {
    const Case& c = GetParam();
    std::vector<uint32_t> steps;
    std::vector<uint32_t> lengths;
    std::size_t total = 0;
    utf8::for_each_step(c.bytes, [&](const utf8::Step& s) {
        // An invalid step must still carry the replacement character, so only its valid flag tells
        // it from an encoded U+FFFD; R keeps the two apart in the comparison.
        if (!s.valid) {
            EXPECT_EQ(uint32_t{s.code_point}, uint32_t{utf8::kReplacementCharacter}) << "step " << steps.size();
        }
        steps.push_back(s.valid ? s.code_point : R);
        lengths.push_back(s.length);
        total += s.length;
    });
    EXPECT_EQ(steps, std::vector<uint32_t>(c.steps.begin(), c.steps.end()));
    EXPECT_EQ(lengths, c.lengths);
    // The lengths must add up to the whole input, so that no tail is left undecoded:
    // CutShortByAnotherCharacter gives 2 + 1 + 2 + 2 = 7.
    EXPECT_EQ(total, c.bytes.size());
}

INSTANTIATE_TEST_SUITE_P(Cases, Utf8Decode, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

// Every code point encodes and decodes back; no step ever reads past a
// string that ends in the middle of a sequence (the view's end is the
// only bound: the bytes after it are readable but must not be used).
TEST(Utf8, EveryScalarValueRoundTripsAndEveryCutIsOneReplacement) {
    for (char32_t cp = 0; cp <= 0x10FFFF; ++cp) {
        // Surrogates have no well-formed UTF-8 encoding, so there is nothing to round-trip.
        if (cp >= 0xD800 && cp <= 0xDFFF) continue;
        std::string s;
        if (cp < 0x80) {
            s.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            s = {static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F))};
        } else if (cp < 0x10000) {
            // For U+2192 the top four bits give E2, the middle six 86 and the low six 92.
            s = {static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
                 static_cast<char>(0x80 | (cp & 0x3F))};
        } else {
            s = {static_cast<char>(0xF0 | (cp >> 18)), static_cast<char>(0x80 | ((cp >> 12) & 0x3F)),
                 static_cast<char>(0x80 | ((cp >> 6) & 0x3F)), static_cast<char>(0x80 | (cp & 0x3F))};
        }
        const utf8::Step whole = utf8::decode(s, 0);
        ASSERT_TRUE(whole.valid && whole.code_point == cp && whole.length == s.size()) << std::hex << uint32_t{cp};
        for (std::size_t cut = 1; cut < s.size(); ++cut) {
            // s still holds the right continuation bytes after the cut, so a decoder that used
            // them would report a valid step and fail here. ASCII has no cut to try.
            const utf8::Step part = utf8::decode(std::string_view(s.data(), cut), 0);
            ASSERT_TRUE(!part.valid && part.length == cut) << std::hex << uint32_t{cp} << " cut at " << cut;
        }
    }
}

}  // namespace

}  // namespace quorrel
