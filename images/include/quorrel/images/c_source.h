// A packed raster as C++ source to compile into a program: the bytes as
// `const uint8_t NAME[]` and its size as `constexpr int32_t NAME_width,
// NAME_height`, with the ink convention in a comment.
#pragma once

#include <string>

#include <quorrel/panel/packed_raster.h>

namespace quorrel::images {

enum class SourceKind {
    header,  // .h: everything inline, to include where it is drawn
    source,  // .cpp: the bytes defined once (extern), the declarations to copy in a comment
};

// A C/C++ identifier: a letter or '_', then letters, digits and '_'.
bool is_identifier(const std::string& name);
// An identifier made from a file name: its stem, other characters as '_'.
std::string identifier_from_path(const std::string& path);

// `origin` says in the comment where the bits came from (the input and options).
std::string c_source(const PackedRaster& raster, const std::string& name, SourceKind kind, const std::string& origin);

// Which of the picture's pixels the 1 bits are, for the comment: the light
// ones (as converted by default) or the dark ones (converted inverted).
enum class BitMeaning { light, dark };
std::string c_source(const PackedRaster& raster, const std::string& name, SourceKind kind, const std::string& origin,
                     BitMeaning ones);

}  // namespace quorrel::images
