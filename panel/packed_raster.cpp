// Owned packed rasters.
#include <quorrel/panel/packed_raster.h>

#include <quorrel/renderer/packed_layout.h>

namespace quorrel {

// Allocates the packed bytes cleared, then reads and writes single pixels through the renderer's
// layout helpers.
PackedRaster::PackedRaster(int32_t w, int32_t h) : width(w), height(h) {
    bits.assign(static_cast<std::size_t>(packed::byte_count(w, h)), 0);
}

bool PackedRaster::get(int32_t x, int32_t y) const { return packed::get_pixel(bits.data(), width, height, x, y); }

void PackedRaster::set(int32_t x, int32_t y, bool on) {
    // Without this test, x = 10 in a raster 10 wide would change the next row's first pixel.
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    packed::set_bit(bits.data(), packed::bit_index(x, y, width), on);
}

}  // namespace quorrel
