// UC8151 (and UC8176, uc8176.h): e-paper controllers, 4-wire SPI with a
// busy line (low while busy, inverted by the transport's busy()). The 2.9"
// 296 x 128 panel; native orientation is 128 sources across, 296 gates
// down. RAM is rows of bytes, the leftmost pixel in the highest bit; with
// the VCOM and data interval setting 0x97 (black-and-white, DDX = 01) a 1
// is white, so the raster's ink goes as 0. New data goes to DTM2 (0x13), then the display refresh (0x12).
//
// Partial update: partial-in (0x91), the partial window (0x90, x rounded
// to byte columns, the last column's low three bits set), the window's data,
// refresh, partial-out (0x92). The whole panel always refreshes in full.
// Deep sleep (0x07 0xA5) loses the RAM: wake() is init() again.
#pragma once

#include <cstdint>

#include <quorrel/display/layouts.h>
#include <quorrel/display/region.h>
#include <quorrel/display/ssd1680.h>
#include <quorrel/display/transport.h>

namespace quorrel::display {

struct Uc81xxPanel {
    int32_t width = 128;       // sources
    int32_t height = 296;      // gates
    bool wide_window = false;  // UC8176: two bytes for every window edge, sizes to 1023
    uint32_t full_update_ms = 4000;
    uint32_t partial_update_ms = 2000;
};
inline constexpr Uc81xxPanel uc8151_128x296{};

template <Transport T>
class Uc81xx {
public:
    explicit Uc81xx(T& transport, const Uc81xxPanel& panel = uc8151_128x296) : t_(transport), panel_(panel) {}

    int32_t width() const { return panel_.width; }
    int32_t height() const { return panel_.height; }

    bool init() {
        reset_if_wired(t_);
        ready_ = wait_while_busy(t_, 100);
        send_command_data(t_, 0x06, 0x17, 0x17, 0x17);  // booster soft start
        send_command_data(t_, 0x04);                    // power on
        ready_ = wait_while_busy(t_, 200) && ready_;
        send_command_data(t_, 0x00, 0x1F);  // panel setting: LUT from OTP, black-and-white, scan up, shift right
        if (panel_.wide_window)
            send_command_data(t_, 0x61, (panel_.width >> 8) & 0x03, panel_.width & 0xF8, (panel_.height >> 8) & 0x01,
                              panel_.height & 0xFF);
        else
            send_command_data(t_, 0x61, panel_.width & 0xF8, (panel_.height >> 8) & 0x01, panel_.height & 0xFF);
        send_command_data(t_, 0x50, 0x97);  // VCOM and data interval: white border, 1 is white
        return ready_;
    }

    Region align(const Region& r) const { return rounded_out(r, 8, 1, panel_.width, panel_.height); }

    template <class Pixels>
    void update(const Pixels& px, const Region& r) {
        if (r.empty()) return;
        const bool partial = partial_allowed_ && !(r == Region{0, 0, panel_.width, panel_.height});
        if (partial) {
            send_command_data(t_, 0x91);  // partial in
            window(r);
        }
        send_command_data(t_, 0x13);  // DTM2: the new picture
        send_rows(t_, px, r, true);   // RAM 1 is white, the raster's 1 is ink
        send_command_data(t_, 0x12);  // display refresh
        ready_ = wait_while_busy(t_, partial ? panel_.partial_update_ms : panel_.full_update_ms);
        if (partial) send_command_data(t_, 0x92);  // partial out
        last_ = partial ? EpaperUpdate::partial : EpaperUpdate::full;
    }

    void allow_partial(bool on) { partial_allowed_ = on; }
    EpaperUpdate last_update() const { return last_; }
    bool ready() const { return ready_; }

    void sleep() {
        send_command_data(t_, 0x02);  // power off
        ready_ = wait_while_busy(t_, 200);
        send_command_data(t_, 0x07, 0xA5);  // deep sleep (the check code)
    }
    bool wake() { return init(); }

private:
    void window(const Region& r) {
        const int32_t x1 = (r.right() - 1) | 0x07, y1 = r.bottom() - 1;
        if (panel_.wide_window)
            send_command_data(t_, 0x90, (r.x >> 8) & 0x03, r.x & 0xF8, (x1 >> 8) & 0x03, x1 & 0xFF, (r.y >> 8) & 0x03,
                              r.y & 0xFF, (y1 >> 8) & 0x03, y1 & 0xFF, 0x01);
        else
            send_command_data(t_, 0x90, r.x & 0xF8, x1 & 0xFF, (r.y >> 8) & 0x01, r.y & 0xFF, (y1 >> 8) & 0x01,
                              y1 & 0xFF, 0x01);
    }

    T& t_;
    Uc81xxPanel panel_;
    bool partial_allowed_ = true;
    bool ready_ = true;
    EpaperUpdate last_ = EpaperUpdate::none;
};

// Its own class (not an alias) so that `Uc8151 epd(spi);` deduces the transport.
template <Transport T>
class Uc8151 : public Uc81xx<T> {
public:
    explicit Uc8151(T& transport, const Uc81xxPanel& panel = uc8151_128x296) : Uc81xx<T>(transport, panel) {}
};

}  // namespace quorrel::display
