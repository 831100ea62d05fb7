// The SSD1680 / SSD1681 e-paper controller as the desktop's panel: a
// transport that interprets what a driver sends (command bytes with D/C
// low, their parameters and the RAM bytes with D/C high) and keeps the
// picture on the glass. Modelled: software reset, the RAM windows (0x44,
// 0x45), address counters (0x4E, 0x4F) and data entry mode (0x11, all
// four directions, X or Y first), both RAMs (0x24, 0x26), the update
// sequence (0x22) and master activation (0x20): a sequence with the
// display bit puts the new RAM on the glass, as a full update (mode 1) or
// a partial one (mode 2, bit 0x08). Deep sleep (0x10) ignores everything
// until the reset pin. Known settings are taken and not modelled; any
// other command is reported once on standard error.
//
// Any byte stream is safe: every write is kept inside the RAM.
#pragma once

#include <cstddef>
#include <cstdint>

#include <quorrel/display/unknown_commands.h>

namespace quorrel::display {

class EmulatedSsd1680 {
public:
    static constexpr int32_t max_width = 200;   // sources, the SSD1681's
    static constexpr int32_t max_height = 300;  // gates
    // Sizes are cut to 1 .. max.
    EmulatedSsd1680(int32_t width, int32_t height);

    void command(const uint8_t* bytes, std::size_t n);
    void data(const uint8_t* bytes, std::size_t n);
    void delay_ms(uint32_t) {}
    bool busy() const { return false; }  // updates are instant here
    void reset();                        // the reset pin: wakes from deep sleep, registers to power-on

    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    // The glass as of the last update: pixel (x, y) on, in the raster's
    // sense, which on e-paper is ink: RAM 0 (black). False outside.
    bool lit(int32_t x, int32_t y) const;
    // A RAM bit: `which` 0x24 (new) or 0x26 (old); false elsewhere.
    bool ram_bit(uint8_t which, int32_t x, int32_t y) const;
    int32_t full_updates() const { return full_updates_; }
    int32_t partial_updates() const { return partial_updates_; }
    bool asleep() const { return asleep_; }
    const UnknownCommands& unknown() const { return unknown_; }

private:
    static constexpr int32_t row_bytes = max_width / 8;
    void start(uint8_t op);
    void parameter(uint8_t b);
    void finish();
    void store(uint8_t b);

    int32_t width_, height_;
    uint8_t bw_[max_height][row_bytes] = {};
    uint8_t red_[max_height][row_bytes] = {};
    uint8_t glass_[max_height][row_bytes] = {};
    uint8_t op_ = 0;
    int32_t wanted_ = 0, got_ = 0;
    uint8_t args_[4] = {};
    bool writing_ram_ = false;
    uint8_t entry_ = 0x03;
    int32_t x_start_ = 0, x_end_ = 0, y_start_ = 0, y_end_ = 0;  // x in bytes
    int32_t x_ = 0, y_ = 0;
    uint8_t sequence_ = 0xFF;
    bool asleep_ = false;
    int32_t full_updates_ = 0, partial_updates_ = 0;
    UnknownCommands unknown_;
};

}  // namespace quorrel::display
