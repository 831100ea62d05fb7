// Writing a raster as C++ source.
#include <quorrel/images/c_source.h>

#include <cctype>
#include <cstdio>
#include <filesystem>

#include "files/detail/cpp_keywords.h"

namespace quorrel::images {

bool is_identifier(const std::string& name) { return detail::is_cpp_identifier(name); }

// The order matters: characters are replaced first, then the start is checked, then keywords.
// "art/2-cats.png" gives the stem "2-cats", then "2_cats", then "image_2_cats".
std::string identifier_from_path(const std::string& path) {
    std::string name = std::filesystem::path(path).stem().string();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    // The test for an empty name comes first, so name[0] is looked at only when there is a
    // character.
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) name.insert(0, "image_");
    if (detail::is_cpp_keyword(name)) name += "_image";  // int.h: int_image, not int
    return name;
}

std::string c_source(const PackedRaster& raster, const std::string& name, SourceKind kind, const std::string& origin) {
    return c_source(raster, name, kind, origin, BitMeaning::light);
}

// The meaning of the ones changes only the comment written into the output; the bytes are the
// raster's as they stand, so any inverting must be done before this call.
std::string c_source(const PackedRaster& raster, const std::string& name, SourceKind kind, const std::string& origin,
                     BitMeaning ones) {
    const std::string w = std::to_string(raster.width), h = std::to_string(raster.height);
    const std::string n = std::to_string(raster.bits.size());
    std::string s;
    s += "// " + name + ": a " + w + " x " + h + " picture, converted by quorrel_image from " + origin + ".\n";
    // For a width of 10, pixel (3, 2) is bit 2 * 10 + 3 = 23, the lowest bit of byte 2. Rows can
    // therefore start in the middle of a byte.
    s += "// Packed as the renderer's raster: pixel (x, y) is bit y * " + w +
         " + x, most significant bit first, rows unpadded.\n";
    if (ones == BitMeaning::light) {
        s += "// 1 bits are the picture's light pixels: draw_bitmap(" + name + ", x, y, " + name + "_width, " + name +
             "_height, false)\n";
        s += "// lights them, showing the picture as it is where on shows white; pass invert = true for the "
             "negative.\n";
    } else {
        s += "// 1 bits are the picture's dark pixels (converted inverted): draw_bitmap(" + name + ", x, y, " + name +
             "_width, " + name + "_height, false)\n";
        s += "// lights them, showing the picture as it is where on shows dark ink; pass invert = true where on "
             "shows white.\n";
    }
    if (kind == SourceKind::header) {
        s += "#pragma once\n\n#include <cstdint>\n\n";
        s += "constexpr int32_t " + name + "_width = " + w + ";\n";
        s += "constexpr int32_t " + name + "_height = " + h + ";\n";
        // An inline array lets several source files include the header and still share one
        // definition.
        s += "inline const uint8_t " + name + "[" + n + "] = {";
    } else {
        s += "// Declare it where it is drawn:\n";
        s += "//   extern const uint8_t " + name + "[" + n + "];\n";
        s += "//   constexpr int32_t " + name + "_width = " + w + ", " + name + "_height = " + h + ";\n";
        s += "#include <cstdint>\n\n";
        // A const array at namespace scope is private to its file in C++. Declaring it extern
        // first gives the definition below external linkage, so the declaration suggested in the
        // comment can link to it.
        s += "extern const uint8_t " + name + "[" + n + "];\n";
        s += "constexpr int32_t " + name + "_width = " + w + ";\n";
        s += "constexpr int32_t " + name + "_height = " + h + ";\n";
        s += "const uint8_t " + name + "[" + n + "] = {";
    }
    char hex[8];
    for (std::size_t i = 0; i < raster.bits.size(); ++i) {
        // Sixteen bytes go on a line, and the break at i = 0 puts the first one below the opening
        // brace.
        s += i % 16 == 0 ? "\n    " : " ";
        std::snprintf(hex, sizeof hex, "0x%02X,", raster.bits[i]);
        s += hex;
    }
    s += "\n};\n";
    return s;
}

}  // namespace quorrel::images
