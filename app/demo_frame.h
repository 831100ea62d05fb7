// The demo frame: the typed command line at the foot, the picture over all.
#pragma once

#include <cstdint>

namespace quorrel {
class LowLevelRenderer;
struct PackedRaster;
}  // namespace quorrel

// Draws into a raster that the caller has zeroed: the command line in
// font_SUPERDIG at (10, 270), then the picture's ink as 1 bits.
void compose_demo_frame(quorrel::LowLevelRenderer& renderer, const char* command_line);

// The demo frame exactly as the program shows it at that refresh, without a
// window (for tests, tools and benchmarks).
quorrel::PackedRaster render_demo_frame(int32_t refresh_number, const char* command_line = "");
