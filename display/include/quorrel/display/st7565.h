// ST7565 / ST7567: 132 x 65 page-addressed monochrome LCD controllers
// (128 x 64 glass), 4-wire SPI (A0 is the D/C line). Page addressing like
// the OLEDs: page 0xB0 + page, column 0x10 + high nibble, 0x00 + low nibble.
// The power circuits come up in three steps with a settling delay each;
// the bias, the regulator ratio and the contrast (electronic volume) depend
// on the glass and are in the panel description.
#pragma once

#include <cstdint>

#include <quorrel/display/layouts.h>
#include <quorrel/display/region.h>
#include <quorrel/display/transport.h>

namespace quorrel::display {

struct St7565Panel {
    int32_t width = 128;
    int32_t height = 64;
    int32_t first_column = 0;        // 4 on modules wired with the segment order reversed
    bool bias_1_7 = false;           // bias 1/9 (0xA2) or 1/7 (0xA3)
    uint8_t regulator_ratio = 0x06;  // 0x20 + ratio (0..7)
    uint8_t contrast = 0x1C;         // electronic volume, 0..63
    bool reverse_segments = false;   // 0xA1 instead of 0xA0
    bool reverse_com = true;         // 0xC8: row 0 at the top on the usual modules
};
inline constexpr St7565Panel st7565_128x64{};
inline constexpr St7565Panel st7567_128x64{128, 64, 0, false, 0x05, 0x20, false, true};

template <Transport T>
class St7565 {
public:
    explicit St7565(T& transport, const St7565Panel& panel = st7565_128x64) : t_(transport), panel_(panel) {}

    int32_t width() const { return panel_.width; }
    int32_t height() const { return panel_.height; }

    void init() {
        reset_if_wired(t_);
        send_command(t_, 0xE2);  // software reset
        t_.delay_ms(1);
        send_command(t_, panel_.bias_1_7 ? 0xA3 : 0xA2);           // LCD bias
        send_command(t_, panel_.reverse_segments ? 0xA1 : 0xA0);   // segment direction
        send_command(t_, panel_.reverse_com ? 0xC8 : 0xC0);        // COM direction
        send_command(t_, 0x20 | (panel_.regulator_ratio & 0x07));  // regulator resistor ratio
        send_command(t_, 0x81, panel_.contrast & 0x3F);            // electronic volume
        send_command(t_, 0x2C);                                    // booster on
        t_.delay_ms(50);
        send_command(t_, 0x2E);  // regulator on
        t_.delay_ms(50);
        send_command(t_, 0x2F);  // follower on
        t_.delay_ms(50);
        send_command(t_, 0x40);  // start line 0
        send_command(t_, 0xA6);  // normal, not inverse
        send_command(t_, 0xA4);  // show RAM
        send_command(t_, 0xAF);  // display on
    }

    Region align(const Region& r) const { return rounded_out(r, 1, 8, panel_.width, panel_.height); }

    template <class Pixels>
    void update(const Pixels& px, const Region& r) {
        if (r.empty()) return;
        send_pages(t_, px, r, [this](int32_t page, int32_t x) {
            const int32_t column = panel_.first_column + x;
            send_command(t_, 0xB0 | (page & 0x0F));
            send_command(t_, 0x10 | ((column >> 4) & 0x0F));
            send_command(t_, 0x00 | (column & 0x0F));
        });
    }

    void set_contrast(uint8_t level) { send_command(t_, 0x81, level & 0x3F); }
    void set_inverted(bool on) { send_command(t_, on ? 0xA7 : 0xA6); }
    // Display off, then all points on: the datasheet's power save (sleep).
    void sleep() {
        send_command(t_, 0xAE);
        send_command(t_, 0xA5);
    }
    void wake() {
        send_command(t_, 0xA4);
        send_command(t_, 0xAF);
    }

private:
    T& t_;
    St7565Panel panel_;
};

}  // namespace quorrel::display
