// The SSD0323 (128 x 64 of a 128 x 80 RAM, 4 bits a pixel) as the desktop's
// panel: a transport that interprets what a driver sends and keeps the
// picture. Modelled: the column window (0x15, in byte columns of two
// pixels) and row window (0x75), horizontal or vertical increment (bit 2
// of 0xA0), display on and off, normal / all on / all off / inverse
// (0xA4..0xA7). Contrast, current, remap's other bits, start line, offset,
// multiplex, timing and the grey scale table are taken and not modelled:
// a pixel's level is its nibble, the left pixel in the high nibble.
// Any other command is reported once on standard error and dropped.
//
// Any byte stream is safe: every write is kept inside the RAM.
#pragma once

#include <cstddef>
#include <cstdint>

#include <quorrel/display/unknown_commands.h>

namespace quorrel::display {

class EmulatedSsd0323 {
public:
    EmulatedSsd0323();

    void command(const uint8_t* bytes, std::size_t n);
    void data(const uint8_t* bytes, std::size_t n);
    void delay_ms(uint32_t) {}
    void reset();

    int32_t width() const { return 128; }
    int32_t height() const { return 64; }
    // The grey level 0..15 shown at (x, y); 0 outside the panel.
    uint8_t level(int32_t x, int32_t y) const;
    // Lit at any level above 0.
    bool lit(int32_t x, int32_t y) const { return level(x, y) != 0; }
    const UnknownCommands& unknown() const { return unknown_; }

private:
    static constexpr int32_t columns = 64, rows = 80;
    void take(uint8_t b);
    void run();
    void put(uint8_t b);

    uint8_t ram_[rows][columns] = {};
    uint8_t op_ = 0;
    int32_t wanted_ = 0, got_ = 0;
    uint8_t args_[8] = {};
    int32_t column_ = 0, row_ = 0;
    int32_t column_start_ = 0, column_end_ = columns - 1, row_start_ = 0, row_end_ = rows - 1;
    bool vertical_ = false;
    bool on_ = false;
    uint8_t mode_ = 0xA4;  // A4 normal, A5 all on, A6 all off, A7 inverse
    UnknownCommands unknown_;
};

}  // namespace quorrel::display
