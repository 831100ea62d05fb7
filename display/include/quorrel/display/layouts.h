// The controllers' memory layouts, each written once. Every writer reads a
// panel's native pixels through `Pixels` (anything with bool get(x, y) that
// answers false outside the panel, such as NativePixels) and fills `out`
// with the bytes of one addressing unit: one page, one padded row, one line.
// A 1 in the renderer's raster is on: lit on an OLED, ink (dark) on an LCD,
// e-paper or a memory LCD; writers for controllers whose RAM holds 1 for
// white are told to invert.
#pragma once

#include <cstddef>
#include <cstdint>

#include <quorrel/display/region.h>
#include <quorrel/display/transport.h>

namespace quorrel::display {

// Page layout (SSD1306, SH1106, ST7565, SSD0303): one byte per column of an
// 8-row page, row 8 * page + k in bit k (the lowest bit on top). Columns
// x0 .. x1 - 1; returns the bytes written, x1 - x0.
template <class Pixels>
std::size_t page_bytes(const Pixels& px, int32_t page, int32_t x0, int32_t x1, uint8_t* out) {
    std::size_t n = 0;
    for (int32_t x = x0; x < x1; ++x) {
        uint8_t b = 0;
        for (int32_t k = 0; k < 8; ++k)
            if (px.get(x, page * 8 + k)) b = static_cast<uint8_t>(b | (1u << k));
        out[n++] = b;
    }
    return n;
}

// Padded-row layout (e-paper RAM, Sharp lines): row y, columns x0 .. x1 - 1
// with x0 a multiple of 8, eight pixels a byte, the leftmost in the highest
// bit; the last byte is padded with unlit bits (a 122-pixel row is 16
// bytes). `invert` flips every bit, for controllers where 1 is black.
// Returns the bytes written, (x1 - x0 + 7) / 8.
template <class Pixels>
std::size_t row_bytes(const Pixels& px, int32_t y, int32_t x0, int32_t x1, uint8_t* out, bool invert = false) {
    std::size_t n = 0;
    for (int32_t x = x0; x < x1; x += 8) {
        uint8_t b = 0;
        for (int32_t k = 0; k < 8; ++k)
            if (x + k < x1 && px.get(x + k, y)) b = static_cast<uint8_t>(b | (0x80u >> k));
        out[n++] = invert ? static_cast<uint8_t>(~b) : b;
    }
    return n;
}

// 4-bit grey (SSD0323): two pixels a byte, the left one in the high nibble;
// a lit pixel is `on_level` (0..15), an unlit one 0, or the other way round
// with `invert`. Row y, columns x0 .. x1 - 1 with x0 even; returns
// (x1 - x0 + 1) / 2.
template <class Pixels>
std::size_t nibble_bytes(const Pixels& px, int32_t y, int32_t x0, int32_t x1, uint8_t* out, uint8_t on_level = 15,
                         bool invert = false) {
    std::size_t n = 0;
    const uint8_t level = static_cast<uint8_t>(on_level & 0x0F);
    for (int32_t x = x0; x < x1; x += 2) {
        const bool left = px.get(x, y) != invert;
        const bool right = x + 1 < x1 && (px.get(x + 1, y) != invert);
        out[n++] = static_cast<uint8_t>((left ? level << 4 : 0) | (right ? level : 0));
    }
    return n;
}

// The bits of a byte in the opposite order: for wires that send the lowest
// bit first through an SPI that sends the highest first.
constexpr uint8_t reversed_bits(uint8_t b) {
    b = static_cast<uint8_t>((b & 0xF0) >> 4 | (b & 0x0F) << 4);
    b = static_cast<uint8_t>((b & 0xCC) >> 2 | (b & 0x33) << 2);
    return static_cast<uint8_t>((b & 0xAA) >> 1 | (b & 0x55) << 1);
}

// ---- Sending a region unit by unit ---------------------------------------
// Each helper converts one unit at a time into a stack buffer and hands it
// to the transport, so no frame-sized copy is ever made.

// The pages of `r` (rows rounded to pages by the caller), columns r.x ..
// r.right() - 1: `address(page, column)` sends the controller's commands that
// put its pointer there, then the page's bytes follow as data.
template <Transport T, class Pixels, class Address>
void send_pages(T& t, const Pixels& px, const Region& r, Address address) {
    uint8_t buffer[64];
    for (int32_t page = r.y / 8; page * 8 < r.bottom(); ++page) {
        address(page, r.x);
        for (int32_t x = r.x; x < r.right(); x += 64) {
            const int32_t end = x + 64 < r.right() ? x + 64 : r.right();
            t.data(buffer, page_bytes(px, page, x, end, buffer));
        }
    }
}

// The rows of `r` in the padded-row layout (r.x a multiple of 8), one data
// call per row, after the caller has opened the RAM window.
template <Transport T, class Pixels>
void send_rows(T& t, const Pixels& px, const Region& r, bool invert = false) {
    uint8_t buffer[64];
    for (int32_t y = r.y; y < r.bottom(); ++y)
        for (int32_t x = r.x; x < r.right(); x += 512) {
            const int32_t end = x + 512 < r.right() ? x + 512 : r.right();
            t.data(buffer, row_bytes(px, y, x, end, buffer, invert));
        }
}

}  // namespace quorrel::display
