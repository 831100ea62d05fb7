// SH1106: 132 x 64 page-addressed monochrome OLED controller driving a
// 128 x 64 panel, over I2C (control bytes per transport.h) or 4-wire SPI.
// Its RAM is 132 columns wide and the panel shows columns 2..129, so every
// column address is offset by 2. Page addressing only (no window and no
// horizontal mode): page (0xB0 + page) and column (0x00 + low nibble,
// 0x10 + high nibble) are set for every page.
#pragma once

#include <cstdint>

#include <quorrel/display/layouts.h>
#include <quorrel/display/region.h>
#include <quorrel/display/transport.h>

namespace quorrel::display {

struct Sh1106Panel {
    int32_t width = 128;
    int32_t height = 64;
    int32_t first_column = 2;  // RAM column of the panel's leftmost pixel
    uint8_t contrast = 0x80;
};
inline constexpr Sh1106Panel sh1106_128x64{};

template <Transport T>
class Sh1106 {
public:
    explicit Sh1106(T& transport, const Sh1106Panel& panel = sh1106_128x64) : t_(transport), panel_(panel) {}

    int32_t width() const { return panel_.width; }
    int32_t height() const { return panel_.height; }

    void init() {
        reset_if_wired(t_);
        send_command(t_, 0xAE);                     // display off
        send_command(t_, 0xD5, 0x80);               // clock divide and oscillator
        send_command(t_, 0xA8, panel_.height - 1);  // multiplex ratio
        send_command(t_, 0xD3, 0x00);               // display offset
        send_command(t_, 0x40);                     // start line 0
        send_command(t_, 0xAD, 0x8B);               // DC-DC converter on
        send_command(t_, 0xA1);                     // segment remap: x grows to the right
        send_command(t_, 0xC8);                     // COM scan from the last row: y grows down
        send_command(t_, 0xDA, 0x12);               // COM pins: alternate
        send_command(t_, 0x81, panel_.contrast);    // contrast
        send_command(t_, 0xD9, 0x22);               // discharge / precharge periods
        send_command(t_, 0xDB, 0x35);               // VCOM deselect level
        send_command(t_, 0x32);                     // pump voltage 8.0 V
        send_command(t_, 0xA4);                     // show RAM
        send_command(t_, 0xA6);                     // normal, not inverse
        send_command(t_, 0xAF);                     // display on
    }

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
    Sh1106Panel panel_;
};

}  // namespace quorrel::display
