// Frames without a window: the raster that the host would show at a given
// refresh, and files to keep it in (PNG for people, PBM for exact 1-bit copies).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/frame_info.h"
#include "app/panel_look.h"

// A packed raster that owns its bytes (layout as the renderer's).
struct PackedRaster {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> bits;  // (width * height + 7) / 8 bytes

    PackedRaster() = default;
    PackedRaster(int32_t w, int32_t h);  // all pixels off
    bool get(int32_t x, int32_t y) const;
    void set(int32_t x, int32_t y, bool on);
};

// Whether the host shows refresh `refresh_number` inverted (8-15, 24-31, ...);
// 0 and below are before the first refresh and never inverted.
bool is_inverted_refresh(int32_t refresh_number);

// The 400 x 300 raster exactly as the host makes it at that refresh: zeroed,
// drawn by `frame` (told the refresh number, the line and the inversion), then
// inverted during inverted periods.
PackedRaster render_frame(const FrameFunction& frame, int32_t refresh_number, const char* command_line = "");
// The same for the program's own demo frame.
PackedRaster render_demo_frame(int32_t refresh_number, const char* command_line = "");

// Files. Every writer returns false, and leaves no partial file, when the file
// cannot be written; every reader returns nothing for a missing or malformed file.
bool write_png_file(const std::string& path, const PanelImage& image);
std::optional<PanelImage> read_png_file(const std::string& path);  // any PNG, converted to RGBA

// Netpbm P4. PBM's 1 is black, the opposite of ours, so each bit is written
// complemented: what the window shows white (our 1) is white in the PBM (its 0),
// and the file looks like the window. Rows are padded to whole bytes as P4 asks.
bool write_pbm_file(const std::string& path, const PackedRaster& raster);
std::optional<PackedRaster> read_pbm_file(const std::string& path);  // P4 only, complemented back

// Chooses by the name's ending: ".pbm" writes the raster (the look is not
// used), anything else a PNG in `look`.
bool write_frame_file(const std::string& path, const PackedRaster& raster, const PanelLook& look = kPlainLook);
