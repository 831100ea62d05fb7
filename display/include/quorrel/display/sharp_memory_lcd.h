// Sharp memory LCDs: LS027B7DH01 (400 x 240) and LS013B7DH03 (128 x 128).
// SPI without D/C, chip select active high (the transport's select()). Each
// transfer: a mode byte (M0 write, M1 VCOM, M2 clear all), then per line
// its address (1-based), the line's pixels and a dummy byte, and a final
// dummy byte. The wire sends the mode bits and the address lowest bit
// first and the pixels in order, 1 white (the raster's ink goes as 0); bytes here are as an SPI that
// sends the highest bit first puts them out, so the mode is 0x80 for a
// write and the address is bit-reversed.
//
// VCOM must change at least once a second or the glass takes a DC bias:
// every transfer flips it, and toggle_vcom() does it on a tick with
// nothing to draw. No sleep command: the DISP pin blanks the panel.
#pragma once

#include <cstdint>

#include <quorrel/display/layouts.h>
#include <quorrel/display/region.h>
#include <quorrel/display/transport.h>

namespace quorrel::display {

struct SharpPanel {
    int32_t width = 400;
    int32_t height = 240;
};
inline constexpr SharpPanel ls027b7dh01{400, 240};
inline constexpr SharpPanel ls013b7dh03{128, 128};

template <Transport T>
class SharpMemoryLcd {
public:
    static constexpr uint8_t write_mode = 0x80;
    static constexpr uint8_t vcom_bit = 0x40;
    static constexpr uint8_t clear_mode = 0x20;

    explicit SharpMemoryLcd(T& transport, const SharpPanel& panel = ls027b7dh01) : t_(transport), panel_(panel) {}

    int32_t width() const { return panel_.width; }
    int32_t height() const { return panel_.height; }

    void init() { clear(); }

    // Whole lines.
    Region align(const Region& r) const {
        const Region c = rounded_out(r, 1, 1, panel_.width, panel_.height);
        return c.empty() ? c : Region{0, c.y, panel_.width, c.h};
    }

    template <class Pixels>
    void update(const Pixels& px, const Region& r) {
        if (r.empty()) return;
        select_if_wired(t_, true);
        send_data(t_, write_mode | vcom());
        uint8_t line[2 + 512 / 8];
        for (int32_t y = r.y; y < r.bottom(); ++y) {
            line[0] = reversed_bits(static_cast<uint8_t>(y + 1));
            const std::size_t n = row_bytes(px, y, 0, panel_.width < 512 ? panel_.width : 512, line + 1, true);
            line[1 + n] = 0x00;
            t_.data(line, n + 2);
        }
        send_data(t_, 0x00);
        select_if_wired(t_, false);
    }

    // Every pixel white (off), in one short transfer.
    void clear() { transfer(clear_mode); }
    void toggle_vcom() { transfer(0x00); }

private:
    void transfer(uint8_t mode) {
        select_if_wired(t_, true);
        send_data(t_, mode | vcom(), 0x00);
        select_if_wired(t_, false);
    }
    uint8_t vcom() {
        const uint8_t bit = vcom_ ? vcom_bit : 0;
        vcom_ = !vcom_;
        return bit;
    }

    T& t_;
    SharpPanel panel_;
    bool vcom_ = false;
};

}  // namespace quorrel::display
