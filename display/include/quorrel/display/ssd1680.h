// SSD1680 / SSD1681: e-paper controllers, 4-wire SPI with a busy line. The
// 2.13" 250 x 122 panel (SSD1680) and the 1.54" 200 x 200 (SSD1681); native
// orientation is sources across (122 or 200 pixels, padded to whole bytes)
// and gates down. RAM is rows of bytes, the leftmost pixel in the highest
// bit, 1 white (so the raster's ink is sent as 0); the RAM window (0x44 in byte columns, 0x45 in rows) and the
// address counters (0x4E, 0x4F) are set for every write, with X then Y
// incrementing (data entry mode 0x03).
//
// Two RAMs: 0x24 holds the new picture, 0x26 the one on the glass. A full
// update (0x22 0xF7, display mode 1) flashes the whole panel; a partial one
// (0x22 0xFF, display mode 2) drives only the pixels where the two differ.
// So after every update the written region goes to 0x26 as well.
//
// update() refreshes partially when the region is less than the whole panel
// and partial updates are allowed; the whole panel always flashes in full
// (which clears the ghosting partial updates leave). Deep sleep loses the
// RAM: wake() is init() again, and the frame should be invalidated.
#pragma once

#include <cstdint>

#include <quorrel/display/layouts.h>
#include <quorrel/display/region.h>
#include <quorrel/display/transport.h>

namespace quorrel::display {

struct Ssd1680Panel {
    int32_t width = 122;             // sources
    int32_t height = 250;            // gates
    uint32_t full_update_ms = 4000;  // worst-case busy time, waited out without a busy line
    uint32_t partial_update_ms = 1000;
};
inline constexpr Ssd1680Panel ssd1680_122x250{};
inline constexpr Ssd1680Panel ssd1681_200x200{200, 200, 4000, 1000};

enum class EpaperUpdate : uint8_t { none, full, partial };

template <Transport T>
class Ssd1680 {
public:
    explicit Ssd1680(T& transport, const Ssd1680Panel& panel = ssd1680_122x250) : t_(transport), panel_(panel) {}

    int32_t width() const { return panel_.width; }
    int32_t height() const { return panel_.height; }

    // True when every busy wait ended with the panel ready.
    bool init() {
        reset_if_wired(t_);
        ready_ = wait_while_busy(t_, 100);
        send_command_data(t_, 0x12);  // software reset
        ready_ = wait_while_busy(t_, 100) && ready_;
        const int32_t last_gate = panel_.height - 1;
        send_command_data(t_, 0x01, last_gate & 0xFF, (last_gate >> 8) & 0x01, 0x00);  // gates, scan order
        send_command_data(t_, 0x11, 0x03);        // data entry: X then Y, both incrementing
        send_command_data(t_, 0x3C, 0x05);        // border waveform: follow white
        send_command_data(t_, 0x21, 0x00, 0x80);  // display update control 1: source output mode
        send_command_data(t_, 0x18, 0x80);        // the internal temperature sensor
        ready_ = wait_while_busy(t_, 100) && ready_;
        return ready_;
    }

    // Whole byte columns, any rows.
    Region align(const Region& r) const { return rounded_out(r, 8, 1, panel_.width, panel_.height); }

    template <class Pixels>
    void update(const Pixels& px, const Region& r) {
        if (r.empty()) return;
        const bool whole = r == Region{0, 0, panel_.width, panel_.height};
        const bool partial = partial_allowed_ && !whole;
        write_ram(0x24, px, r);
        if (!partial) write_ram(0x26, px, r);  // the glass will match the new picture everywhere
        send_command_data(t_, 0x22, partial ? 0xFF : 0xF7);
        send_command_data(t_, 0x20);  // master activation
        ready_ = wait_while_busy(t_, partial ? panel_.partial_update_ms : panel_.full_update_ms);
        if (partial) write_ram(0x26, px, r);
        last_ = partial ? EpaperUpdate::partial : EpaperUpdate::full;
    }

    void allow_partial(bool on) { partial_allowed_ = on; }
    EpaperUpdate last_update() const { return last_; }
    bool ready() const { return ready_; }  // false when the last busy wait ran out

    void sleep() { send_command_data(t_, 0x10, 0x01); }  // deep sleep mode 1: RAM lost
    bool wake() { return init(); }

private:
    template <class Pixels>
    void write_ram(uint8_t which, const Pixels& px, const Region& r) {
        const int32_t y1 = r.bottom() - 1;
        send_command_data(t_, 0x44, r.x / 8, (r.right() - 1) / 8);
        send_command_data(t_, 0x45, r.y & 0xFF, (r.y >> 8) & 0x01, y1 & 0xFF, (y1 >> 8) & 0x01);
        send_command_data(t_, 0x4E, r.x / 8);
        send_command_data(t_, 0x4F, r.y & 0xFF, (r.y >> 8) & 0x01);
        send_command_data(t_, which);
        send_rows(t_, px, r, true);  // RAM 1 is white, the raster's 1 is ink
    }

    T& t_;
    Ssd1680Panel panel_;
    bool partial_allowed_ = true;
    bool ready_ = true;
    EpaperUpdate last_ = EpaperUpdate::none;
};

}  // namespace quorrel::display
