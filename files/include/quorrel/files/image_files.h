// Files to keep frames and pictures in: PNG for people, PBM for exact 1-bit
// copies.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <quorrel/panel/packed_raster.h>
#include <quorrel/files/image_limits.h>
#include <quorrel/panel/panel_look.h>

namespace quorrel {

// Files. Every writer writes whole or nothing (atomic_file.h): it returns
// false when the file cannot be written, leaving the old file as it was and
// no partial file; the overloads taking `why` say why (the system's reason,
// "No space left on device" for a full disk). every reader returns nothing for a missing or malformed file.
// Readers refuse a header beyond image_limits, or a file too short for the
// pixels its header promises, before allocating them; the overloads taking an
// ImageReadFailure* (may be null) say why. The _bytes readers take a file's
// contents.
bool write_png_file(const std::string& path, const PanelImage& image);
bool write_png_file(const std::string& path, const PanelImage& image, std::string* why);
// A PNG file's bytes (nothing, with the reason, for an image without pixels).
std::optional<std::string> png_file_bytes(const PanelImage& image, std::string* why = nullptr);
std::optional<PanelImage> read_png_file(const std::string& path);  // any PNG, converted to RGBA
std::optional<PanelImage> read_png_file(const std::string& path, ImageReadFailure* failure);
std::optional<PanelImage> read_png_bytes(std::string_view file, ImageReadFailure* failure);

// Netpbm P4. PBM's 1 is black, the opposite of ours, so each bit is written
// complemented: what the window shows white (our 1) is white in the PBM (its 0),
// and the file looks like the window. Rows are padded to whole bytes as P4 asks.
bool write_pbm_file(const std::string& path, const PackedRaster& raster);
bool write_pbm_file(const std::string& path, const PackedRaster& raster, std::string* why);
std::optional<PackedRaster> read_pbm_file(const std::string& path);  // P4 only, complemented back
std::optional<PackedRaster> read_pbm_file(const std::string& path, ImageReadFailure* failure);
std::optional<PackedRaster> read_pbm_bytes(std::string_view file, ImageReadFailure* failure);

// A whole file (unreadable, or too_large above image_limits::kMaxFileBytes).
std::optional<std::string> read_file_bytes(const std::string& path, ImageReadFailure* failure);

// Chooses by the name's ending: ".pbm" writes the raster (the look is not
// used), anything else a PNG in `look`.
bool write_frame_file(const std::string& path, const PackedRaster& raster, const PanelLook& look = kPlainLook);
bool write_frame_file(const std::string& path, const PackedRaster& raster, const PanelLook& look, std::string* why);

}  // namespace quorrel
