// Files of grey pictures: PGM for exact copies of the levels, PNG for people.
//
// A PGM (binary P5, maxval 255) holds each level as is, so 255 (ink) is white
// and 0 (paper) black: the file looks like the plain look's window, as PBM
// frames do. A PNG written in the plain look reads back as the same levels.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <quorrel/panel/grey_image.h>
#include <quorrel/files/image_limits.h>
#include <quorrel/panel/panel_look.h>

namespace quorrel {

// Writers return false, and leave no partial file, when the file cannot be
// written; readers return nothing for a missing or malformed file. Readers
// check the header as the PBM reader does (image_limits, a file long enough
// for its pixels) before allocating; the overloads taking an
// ImageReadFailure* (may be null) say why they refused.
bool write_pgm_file(const std::string& path, const GreyImage& image);
bool write_pgm_file(const std::string& path, const GreyImage& image, std::string* why);  // why it failed
// P5 with maxval 1 to 255, scaled to 255; a 16-bit PGM is refused as wrong_depth.
std::optional<GreyImage> read_pgm_file(const std::string& path);
std::optional<GreyImage> read_pgm_file(const std::string& path, ImageReadFailure* failure);
std::optional<GreyImage> read_pgm_bytes(std::string_view file, ImageReadFailure* failure);

// Chooses by the name's ending: ".pgm" writes the levels (the look is not
// used), anything else a PNG in `look`.
bool write_grey_file(const std::string& path, const GreyImage& image, const PanelLook& look = kPlainLook);
bool write_grey_file(const std::string& path, const GreyImage& image, const PanelLook& look, std::string* why);
// ".pgm" as read_pgm_file; anything else as a PNG, each pixel's level the
// mean of its red, green and blue (exact for a PNG in the plain look).
std::optional<GreyImage> read_grey_file(const std::string& path);
std::optional<GreyImage> read_grey_file(const std::string& path, ImageReadFailure* failure);

}  // namespace quorrel
