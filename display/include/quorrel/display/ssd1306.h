// SSD1306: 128 x 64 monochrome OLED controller, page-addressed RAM (8
// pages of 128 column bytes, the lowest bit on top), over I2C (address 0x3C
// or 0x3D, control bytes per transport.h) or 4-wire SPI. 128 x 64 and
// 128 x 32 modules differ in the multiplex ratio and the COM pin wiring.
//
// Writes use horizontal addressing: the column window (0x21) and the page
// window (0x22) enclose the region, and its pages then follow as one stream.
#pragma once

#include <cstdint>

#include <quorrel/display/layouts.h>
#include <quorrel/display/region.h>
#include <quorrel/display/transport.h>

namespace quorrel::display {

struct Ssd1306Panel {
    int32_t width = 128;
    int32_t height = 64;
    uint8_t com_pins = 0x12;  // 0x12: alternate COM wiring (64 rows); 0x02: sequential (32 rows)
    uint8_t contrast = 0xCF;
    bool charge_pump = true;  // false when the module feeds VCC itself
};
inline constexpr Ssd1306Panel ssd1306_128x64{};
inline constexpr Ssd1306Panel ssd1306_128x32{128, 32, 0x02, 0x8F, true};

template <Transport T>
class Ssd1306 {
public:
    explicit Ssd1306(T& transport, const Ssd1306Panel& panel = ssd1306_128x64) : t_(transport), panel_(panel) {}

    int32_t width() const { return panel_.width; }
    int32_t height() const { return panel_.height; }

    void init() {
        reset_if_wired(t_);
        send_command(t_, 0xAE);                                    // display off
        send_command(t_, 0xD5, 0x80);                              // clock divide and oscillator
        send_command(t_, 0xA8, panel_.height - 1);                 // multiplex ratio
        send_command(t_, 0xD3, 0x00);                              // display offset
        send_command(t_, 0x40);                                    // start line 0
        send_command(t_, 0x8D, panel_.charge_pump ? 0x14 : 0x10);  // charge pump
        send_command(t_, 0x20, 0x00);                              // horizontal addressing
        send_command(t_, 0xA1);                                    // column 127 to SEG0: x grows to the right
        send_command(t_, 0xC8);                                    // COM scan from the last row: y grows down
        send_command(t_, 0xDA, panel_.com_pins);                   // COM pin wiring
        send_command(t_, 0x81, panel_.contrast);                   // contrast
        send_command(t_, 0xD9, panel_.charge_pump ? 0xF1 : 0x22);  // precharge periods
        send_command(t_, 0xDB, 0x40);                              // VCOMH deselect level
        send_command(t_, 0xA4);                                    // show RAM
        send_command(t_, 0xA6);                                    // normal, not inverse
        send_command(t_, 0x2E);                                    // no scrolling
        send_command(t_, 0xAF);                                    // display on
    }

    // Whole pages, any columns.
    Region align(const Region& r) const { return rounded_out(r, 1, 8, panel_.width, panel_.height); }

    template <class Pixels>
    void update(const Pixels& px, const Region& r) {
        if (r.empty()) return;
        send_command(t_, 0x21, r.x, r.right() - 1);
        send_command(t_, 0x22, r.y / 8, (r.bottom() - 1) / 8);
        send_pages(t_, px, r, [](int32_t, int32_t) {});  // the window moves the pointer itself
    }

    void set_contrast(uint8_t level) { send_command(t_, 0x81, level); }
    void set_inverted(bool on) { send_command(t_, on ? 0xA7 : 0xA6); }
    void sleep() { send_command(t_, 0xAE); }
    void wake() { send_command(t_, 0xAF); }

private:
    T& t_;
    Ssd1306Panel panel_;
};

}  // namespace quorrel::display
