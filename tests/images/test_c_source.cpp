// The C++ source written for a raster: its bytes, size and names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <quorrel/images/c_source.h>

namespace quorrel {

namespace {

using namespace quorrel::images;

// The numbers between the array's braces.
std::vector<uint8_t> bytes_in(const std::string& source) {
    // The search starts at the initializer, so the 5 in `logo[5]` and any text above it are never
    // read as data. If no array is found, every later find gives npos, the loop does not run, and
    // the empty result fails the comparison with the sample's bits.
    const std::size_t open = source.find("] = {");
    const std::size_t close = source.find("};", open);
    std::vector<uint8_t> bytes;
    // Stepping by 2 moves past the "0x" just matched. After the last number, find gives npos or a
    // place beyond the closing brace, and either one ends the loop.
    for (std::size_t at = source.find("0x", open); at < close; at = source.find("0x", at + 2))
        bytes.push_back(static_cast<uint8_t>(std::strtoul(source.c_str() + at, nullptr, 16)));
    return bytes;
}

// The lit pixels are bits 0, 16 (1 * 11 + 5) and 32 (2 * 11 + 10), so the lone pixel of the last
// byte is set and losing that byte would show.
PackedRaster sample() {
    PackedRaster r(11, 3);  // 33 bits: five bytes, the last with one pixel
    r.set(0, 0, true);
    r.set(10, 2, true);
    r.set(5, 1, true);
    return r;
}

TEST(CSource, HeaderHoldsTheBytesTheSizeAndTheInkConvention) {
    const std::string s = c_source(sample(), "logo", SourceKind::header, "logo.png");
    EXPECT_EQ(bytes_in(s), sample().bits);
    EXPECT_NE(s.find("#pragma once"), std::string::npos);
    // `inline` lets several source files include the header without defining the array twice.
    EXPECT_NE(s.find("inline const uint8_t logo[5] = {"), std::string::npos) << s;
    EXPECT_NE(s.find("constexpr int32_t logo_width = 11;"), std::string::npos);
    EXPECT_NE(s.find("constexpr int32_t logo_height = 3;"), std::string::npos);
    EXPECT_NE(s.find("1 bits are the picture's light pixels"), std::string::npos);
    EXPECT_NE(s.find("logo.png"), std::string::npos);
}

TEST(CSource, InvertedBitsAreSaidToBeTheDarkPixels) {
    const std::string dark = c_source(sample(), "logo", SourceKind::header, "logo.png", BitMeaning::dark);
    // The meaning changes only the wording: the bytes are written as they are given, not flipped
    // here.
    EXPECT_EQ(bytes_in(dark), sample().bits);
    EXPECT_NE(dark.find("1 bits are the picture's dark pixels"), std::string::npos) << dark;
    EXPECT_EQ(dark.find("light pixels"), std::string::npos);
    // Leaving the meaning out must give the same text as asking for light.
    EXPECT_EQ(c_source(sample(), "logo", SourceKind::source, "logo.png", BitMeaning::light),
              c_source(sample(), "logo", SourceKind::source, "logo.png"));
}

TEST(CSource, SourceDefinesTheArrayOnceForOtherFilesToDeclare) {
    const std::string s = c_source(sample(), "logo", SourceKind::source, "logo.png");
    EXPECT_EQ(bytes_in(s), sample().bits);
    EXPECT_EQ(s.find("#pragma once"), std::string::npos);
    // A namespace-scope const has internal linkage in C++ unless declared extern, so without this
    // line other files could not link to the array.
    EXPECT_NE(s.find("extern const uint8_t logo[5];"), std::string::npos);
    // The leading newline pins the definition to the start of its line, with no `inline` before
    // it.
    EXPECT_NE(s.find("\nconst uint8_t logo[5] = {"), std::string::npos);
}

TEST(CSource, IdentifiersAreCheckedAndMadeFromFileNames) {
    for (const char* good : {"logo", "_x", "icon_16", "A"}) EXPECT_TRUE(is_identifier(good)) << good;
    for (const char* bad : {"", "1st", "my-logo", "a b", "x.y"}) EXPECT_FALSE(is_identifier(bad)) << bad;
    // Keywords are not names a declaration can take.
    for (const char* keyword : {"int", "class", "namespace", "and", "co_await"})
        EXPECT_FALSE(is_identifier(keyword)) << keyword;
    // `final` and `override` are special only in certain places, and keywords match whole and by
    // case.
    for (const char* name : {"final", "override", "integer", "Int"}) EXPECT_TRUE(is_identifier(name)) << name;
    // A stem that is a keyword gets a suffix, and one starting with a digit gets a prefix.
    EXPECT_EQ(identifier_from_path("pics/int.h"), "int_image");
    EXPECT_EQ(identifier_from_path("out/my-logo.h"), "my_logo");
    EXPECT_EQ(identifier_from_path("16px icon.cpp"), "image_16px_icon");
    // Nothing is left here once folder and extension go, yet the result must still be usable as a
    // name.
    EXPECT_TRUE(is_identifier(identifier_from_path("/a/.h")));
}

}  // namespace

}  // namespace quorrel
