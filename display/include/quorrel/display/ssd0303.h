// SSD0303: 132 x 64 page-addressed monochrome OLED controller over I2C (or
// SPI). The OSRAM 96 x 16 panel of the LM3S811 evaluation board (I2C
// address 0x3D) shows columns 36..131 of pages 0 and 1, the lowest bit of
// each byte on top. Page addressing only: the page (0xB0 + page) and the
// column (0x00 + low nibble, 0x10 + high nibble) are set for every page, and
// data stops at column 131 rather than wrapping.
//
// Over I2C every command byte takes its own 0x80 control byte, arguments
// too (transport.h): the driver sends one command per command() call.
#pragma once

#include <cstdint>

#include <quorrel/display/layouts.h>
#include <quorrel/display/region.h>
#include <quorrel/display/transport.h>

namespace quorrel::display {

struct Ssd0303Panel {
    int32_t width = 96;
    int32_t height = 16;
    int32_t first_column = 36;  // RAM column of the panel's leftmost pixel
    uint8_t multiplex = 0x0F;   // rows driven, less one
};
inline constexpr Ssd0303Panel ssd0303_96x16{};

template <Transport T>
class Ssd0303 {
public:
    explicit Ssd0303(T& transport, const Ssd0303Panel& panel = ssd0303_96x16) : t_(transport), panel_(panel) {}

    int32_t width() const { return panel_.width; }
    int32_t height() const { return panel_.height; }

    void init() {
        reset_if_wired(t_);
        send_command(t_, 0xAE);                    // display off while configuring
        send_command(t_, 0xAD, 0x8B);              // DC-DC converter on
        send_command(t_, 0xA8, panel_.multiplex);  // multiplex ratio
        send_command(t_, 0xD3, 0x00);              // display offset
        send_command(t_, 0x40);                    // start line 0
        send_command(t_, 0xA1);                    // segment remap: column 131 on the left edge's wiring
        send_command(t_, 0xC8);                    // COM scan from the last row
        send_command(t_, 0x81, 0x80);              // contrast
        send_command(t_, 0xD5, 0x50);              // display clock
        send_command(t_, 0xD8, 0x00);              // monochrome, normal power
        send_command(t_, 0xD9, 0x22);              // precharge period
        send_command(t_, 0xDA, 0x12);              // COM pins
        send_command(t_, 0xDB, 0x0F);              // VCOM deselect level
        send_command(t_, 0xA4);                    // show RAM
        send_command(t_, 0xA6);                    // normal, not inverse
        send_command(t_, 0xAF);                    // display on
    }

    // Whole pages, any columns.
    Region align(const Region& r) const { return rounded_out(r, 1, 8, panel_.width, panel_.height); }

    template <class Pixels>
    void update(const Pixels& px, const Region& r) {
        if (r.empty()) return;
        send_pages(t_, px, r, [this](int32_t page, int32_t x) {
            const int32_t column = panel_.first_column + x;
            send_command(t_, 0xB0 | (page & 0x0F));
            send_command(t_, 0x00 | (column & 0x0F));
            send_command(t_, 0x10 | ((column >> 4) & 0x0F));
        });
    }

    void set_contrast(uint8_t level) { send_command(t_, 0x81, level); }
    void set_inverted(bool on) { send_command(t_, on ? 0xA7 : 0xA6); }
    void sleep() { send_command(t_, 0xAE); }
    void wake() { send_command(t_, 0xAF); }

private:
    T& t_;
    Ssd0303Panel panel_;
};

}  // namespace quorrel::display
