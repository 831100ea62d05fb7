// Raster to RGBA with enlargement and grid.
#include <quorrel/panel/panel_look.h>
#include <quorrel/renderer/packed_layout.h>

#include <array>
#include <cstring>

namespace quorrel {

namespace {

// Holds the named looks and expands packed rasters into RGBA. to_rgba allocates a picture of
// rgba_size bytes and to_rgba_into fills it, through a byte table at zoom 1 and block by block at
// larger zooms. Colours are put into picture byte order once per call, so each pixel written is a
// plain copy.
constexpr std::array<NamedLook, 3> kLooks{{
    {"plain", kPlainLook},
    {"epaper", kEpaperLook},
    {"oled", kOledLook},
}};

}  // namespace

std::span<const NamedLook> panel_looks() { return kLooks; }

// Names must match exactly, case included; an unknown one gives nullopt.
std::optional<PanelLook> find_panel_look(std::string_view name) {
    for (const NamedLook& l : kLooks)
        if (l.name == name) return l.look;
    return std::nullopt;
}

int32_t picture_extent(int32_t panel_pixels, const PanelLook& look) {
    // A negative side becomes 0 here, so rgba_size never converts a negative number to a huge
    // size_t.
    return panel_pixels <= 0 ? 0 : panel_pixels * look.effective_zoom();
}

std::size_t rgba_size(int32_t width, int32_t height, const PanelLook& look) {
    return static_cast<std::size_t>(picture_extent(width, look)) *
           static_cast<std::size_t>(picture_extent(height, look)) * 4;
}

namespace {

// A colour 0xRRGGBBAA as the four bytes it occupies in the picture.
uint32_t as_pixel(uint32_t colour) {
    const uint8_t bytes[4] = {static_cast<uint8_t>(colour >> 24), static_cast<uint8_t>(colour >> 16),
                              static_cast<uint8_t>(colour >> 8), static_cast<uint8_t>(colour)};
    uint32_t pixel;
    // Copying the bytes keeps red first in memory on any byte order; the word is only meant to be
    // copied out again, not read as 0xRRGGBBAA.
    std::memcpy(&pixel, bytes, 4);
    return pixel;
}

bool bit_at(const uint8_t* raster, std::size_t i) { return packed::get_bit(raster, static_cast<int64_t>(i)); }

// At zoom 1 without a grid, picture pixel j is raster pixel j whatever the
// rows, so whole raster bytes become 8 pixels each through a table.
void one_to_one(const uint8_t* raster, std::size_t pixels, uint32_t ink, uint32_t paper, uint8_t* out) {
    std::array<std::array<uint32_t, 8>, 256> eight{};
    for (unsigned byte = 0; byte < 256; ++byte)
        for (unsigned k = 0; k < 8; ++k) {
            const auto b = static_cast<uint8_t>(byte);
            // Asking get_bit for each entry keeps the table in step with the packed layout's bit
            // order.
            eight[byte][k] = packed::get_bit(&b, k) ? ink : paper;
        }
    const std::size_t whole = pixels / 8;
    for (std::size_t b = 0; b < whole; ++b) std::memcpy(out + b * 32, eight[raster[b]].data(), 32);
    // The last pixels go one by one, because a whole 32-byte entry would run past the end of out.
    // With 300 pixels, 37 bytes cover 296 and this loop writes 4.
    for (std::size_t i = whole * 8; i < pixels; ++i) std::memcpy(out + i * 4, bit_at(raster, i) ? &ink : &paper, 4);
}

}  // namespace

// Each panel row is expanded once into the picture's first row of that
// block; the other rows of the block are copies of it, except a grid row.
void to_rgba_into(const uint8_t* raster, int32_t width, int32_t height, const PanelLook& look, uint8_t* out) {
    if (width <= 0 || height <= 0) return;
    const uint32_t ink = as_pixel(look.ink), paper = as_pixel(look.paper), line = as_pixel(look.grid_color);
    const int32_t zoom = look.effective_zoom();
    const bool grid = look.grid && zoom >= 2;
    if (zoom == 1) {
        one_to_one(raster, static_cast<std::size_t>(width) * static_cast<std::size_t>(height), ink, paper, out);
        return;
    }
    const std::size_t row_bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(zoom) * 4;
    for (int32_t y = 0; y < height; ++y) {
        uint8_t* first = out + static_cast<std::size_t>(y) * static_cast<std::size_t>(zoom) * row_bytes;
        uint8_t* p = first;
        // A row can start in the middle of a byte: at width 10, row 1 starts at bit 10. Hence bits
        // are addressed by their index in the whole raster.
        const std::size_t row_start = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int32_t x = 0; x < width; ++x) {
            const uint32_t colour = bit_at(raster, row_start + static_cast<std::size_t>(x)) ? ink : paper;
            for (int32_t k = 0; k < zoom; ++k, p += 4) std::memcpy(p, grid && k == zoom - 1 ? &line : &colour, 4);
        }
        // Row 0 of the block is the one just written. With the grid at zoom 3, row 1 is a copy of
        // it and row 2 is all grid colour.
        for (int32_t k = 1; k < zoom; ++k) {
            uint8_t* row = first + static_cast<std::size_t>(k) * row_bytes;
            if (grid && k == zoom - 1)
                for (std::size_t i = 0; i < row_bytes; i += 4) std::memcpy(row + i, &line, 4);
            else
                std::memcpy(row, first, row_bytes);
        }
    }
}

uint32_t PanelImage::pixel(int32_t x, int32_t y) const {
    const uint8_t* p =
        &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
    // The casts come first because a byte promotes to int, where a high byte shifted by 24 would
    // reach the sign bit.
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
           p[3];
}

PanelImage to_rgba(const uint8_t* raster, int32_t width, int32_t height, const PanelLook& look) {
    PanelImage image;
    // One empty side leaves both sides of the result 0, with no bytes.
    if (width <= 0 || height <= 0) return image;
    image.width = picture_extent(width, look);
    image.height = picture_extent(height, look);
    image.rgba.resize(rgba_size(width, height, look));
    to_rgba_into(raster, width, height, look, image.rgba.data());
    return image;
}

}  // namespace quorrel
