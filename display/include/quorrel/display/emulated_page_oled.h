// The SSD1306, SH1106 or SSD0303 as the desktop's panel: a transport that takes the
// bytes a driver sends, interprets them as the controller would and keeps
// the picture the panel would show. Page addressing (all three), horizontal and
// vertical addressing with column and page windows (SSD1306), contrast,
// inverse, entire display on, display on and off. Segment and COM
// direction, multiplex, start line and the power settings are taken and
// kept out of the picture (the panel is upright as the driver sets it up).
// Any other command is reported once on standard error and dropped.
//
// Any byte stream is safe: every write is kept inside the RAM.
#pragma once

#include <cstddef>
#include <cstdint>

#include <quorrel/display/unknown_commands.h>

namespace quorrel::display {

enum class PageOledChip : uint8_t { ssd1306, sh1106, ssd0303 };

class EmulatedPageOled {
public:
    // A panel of `width` x `height` showing RAM columns from `first_column`
    // (SH1106 panels: 2, the SSD0303's 96 x 16: 36). Sizes are cut to the
    // RAM: 128 (SSD1306) or 132 (SH1106, SSD0303) columns, 64 rows.
    EmulatedPageOled(PageOledChip chip, int32_t width, int32_t height, int32_t first_column = 0);

    // The transport side.
    void command(const uint8_t* bytes, std::size_t n);
    void data(const uint8_t* bytes, std::size_t n);
    void delay_ms(uint32_t) {}
    void reset();  // the reset pin: everything back to power-on

    // The picture: pixel (x, y) of the panel lit, after inverse, entire
    // display on and display off; false outside the panel.
    bool lit(int32_t x, int32_t y) const;
    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    uint8_t contrast() const { return contrast_; }
    bool display_on() const { return on_; }
    bool inverted() const { return inverse_; }
    // The RAM byte at (page, column), 0 outside the RAM.
    uint8_t ram(int32_t page, int32_t column) const;
    const UnknownCommands& unknown() const { return unknown_; }

private:
    void take(uint8_t b);
    void run(uint8_t op);
    void put(uint8_t b);
    int32_t ram_columns() const { return chip_ == PageOledChip::ssd1306 ? 128 : 132; }

    static constexpr int32_t max_columns = 132;
    static constexpr int32_t pages = 8;
    PageOledChip chip_;
    int32_t width_, height_, first_column_;
    uint8_t ram_[pages][max_columns] = {};
    // Parser: the command waiting for arguments, how many it needs, and them.
    uint8_t op_ = 0;
    int32_t wanted_ = 0;
    int32_t got_ = 0;
    uint8_t args_[8] = {};
    // Address pointer and windows.
    enum class Mode : uint8_t { horizontal, vertical, page } mode_ = Mode::page;
    int32_t column_ = 0, page_ = 0;
    int32_t column_start_ = 0, column_end_ = 127, page_start_ = 0, page_end_ = 7;
    uint8_t contrast_ = 0x7F;
    bool on_ = false, inverse_ = false, entire_on_ = false;
    UnknownCommands unknown_;
};

}  // namespace quorrel::display
