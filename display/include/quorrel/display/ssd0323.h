// SSD0323: 128 x 64 OLED, 16 grey levels (4 bits a pixel), 4-wire SPI.
// The OSRAM 128 x 64 panel of the LM3S6965 evaluation board, on its SSI
// (D/C on GPIO C7, chip select on D0). RAM is 128 x 80 as 64 byte columns
// of two pixels, the left one in the high nibble; the column window (0x15)
// counts byte columns, the row window (0x75) rows, and with horizontal
// increment (0xA0 bit 2 clear) data fills the window row by row.
//
// The emulated board's controller honours only the two windows and the
// addressing bit, and ignores inverse display (0xA7), so set_inverted()
// inverts in the data instead: it takes effect with the next whole flush.
#pragma once

#include <cstdint>

#include <quorrel/display/layouts.h>
#include <quorrel/display/region.h>
#include <quorrel/display/transport.h>

namespace quorrel::display {

template <Transport T>
class Ssd0323 {
public:
    static constexpr int32_t panel_width = 128;
    static constexpr int32_t panel_height = 64;

    // `on_level`: the grey level (0..15) of a lit pixel.
    explicit Ssd0323(T& transport, uint8_t on_level = 15) : t_(transport), on_level_(on_level & 0x0F) {}

    int32_t width() const { return panel_width; }
    int32_t height() const { return panel_height; }

    void init() {
        reset_if_wired(t_);
        send_command(t_, 0xAE);              // display off while configuring
        send_command(t_, 0x15, 0x00, 0x3F);  // column window: byte columns 0..63
        send_command(t_, 0x75, 0x00, 0x3F);  // row window: rows 0..63
        send_command(t_, 0x81, 0x50);        // contrast
        send_command(t_, 0x85);              // half current range
        send_command(t_, 0xA0, 0x52);        // remap: nibble order, COM remap and split; horizontal increment
        send_command(t_, 0xA1, 0x00);        // display start line
        send_command(t_, 0xA2, 0x40);        // display offset: the panel's 64 rows sit at COM 64
        send_command(t_, 0xA4);              // normal display
        send_command(t_, 0xA8, 0x3F);        // multiplex ratio: 64 rows
        send_command(t_, 0xB1, 0x22);        // phase length
        send_command(t_, 0xB2, 0x46);        // row period
        send_command(t_, 0xB3, 0x41);        // display clock
        send_command(t_, 0xBF, 0x0D);        // segment low voltage
        send_command(t_, 0xBE, 0x02);        // VCOMH
        send_command(t_, 0xBC, 0x10);        // precharge voltage
        send_command(t_, 0xB8, 0x01, 0x11, 0x22, 0x32, 0x43, 0x54, 0x65, 0x76);  // grey scale table
        send_command(t_, 0xAD, 0x03);                                            // DC-DC converter on
        send_command(t_, 0xAF);                                                  // display on
    }

    // Whole byte columns (even x), any rows.
    Region align(const Region& r) const { return rounded_out(r, 2, 1, panel_width, panel_height); }

    template <class Pixels>
    void update(const Pixels& px, const Region& r) {
        if (r.empty()) return;
        send_command(t_, 0x15, r.x / 2, (r.right() - 1) / 2);
        send_command(t_, 0x75, r.y, r.bottom() - 1);
        uint8_t buffer[panel_width / 2];
        for (int32_t y = r.y; y < r.bottom(); ++y)
            t_.data(buffer, nibble_bytes(px, y, r.x, r.right(), buffer, on_level_, inverted_));
    }

    void set_contrast(uint8_t level) { send_command(t_, 0x81, level); }
    void set_inverted(bool on) { inverted_ = on; }
    void sleep() { send_command(t_, 0xAE); }
    void wake() { send_command(t_, 0xAF); }

private:
    T& t_;
    uint8_t on_level_;
    bool inverted_ = false;
};

}  // namespace quorrel::display
