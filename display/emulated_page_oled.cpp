/*
 * Models a page-addressed OLED controller at the level of its bytes. Command bytes are gathered
 * into an opcode with its arguments and then change the registers; data bytes go into RAM at the
 * current page and column, which then move on. lit() combines that RAM with the display registers
 * to tell whether a pixel shows. The chip type decides which commands are known, and what page
 * mode does at the last column.
 */
#include <quorrel/display/emulated_page_oled.h>
#include "display/detail/window_counter.h"

namespace quorrel::display {

EmulatedPageOled::EmulatedPageOled(PageOledChip chip, int32_t width, int32_t height, int32_t first_column)
    : chip_(chip),
      unknown_(chip == PageOledChip::sh1106    ? "SH1106"
               : chip == PageOledChip::ssd0303 ? "SSD0303"
                                               : "SSD1306") {
    // The first column is cut first because the width may only take the columns that remain to its
    // right. This keeps the index in lit() within a RAM row.
    first_column_ = detail::cut(first_column, 0, ram_columns() - 1);
    width_ = detail::cut(width, 0, ram_columns() - first_column_);
    height_ = detail::cut(height, 0, pages * 8);
    reset();
}

void EmulatedPageOled::reset() {
    // RAM survives a reset on the chip too; the registers do not.
    op_ = 0;
    // A command still waiting for arguments is dropped, so the next command byte is read as an
    // opcode.
    wanted_ = got_ = 0;
    mode_ = Mode::page;
    column_ = page_ = 0;
    column_start_ = 0;
    column_end_ = ram_columns() - 1;
    page_start_ = 0;
    page_end_ = pages - 1;
    contrast_ = 0x7F;
    on_ = inverse_ = entire_on_ = false;
}

// The parsing state lives in members, so an opcode and its arguments may arrive in separate calls.
void EmulatedPageOled::command(const uint8_t* bytes, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) take(bytes[i]);
}

void EmulatedPageOled::data(const uint8_t* bytes, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) put(bytes[i]);
}

uint8_t EmulatedPageOled::ram(int32_t page, int32_t column) const {
    if (page < 0 || page >= pages || column < 0 || column >= ram_columns()) return 0;
    return ram_[page][column];
}

// A panel that is off is dark whatever else is set, and entire-on overrides both RAM and
// inversion.
bool EmulatedPageOled::lit(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || !on_) return false;
    if (entire_on_) return true;
    // Each RAM byte is a column of 8 pixels with its lowest bit on top: y = 13 is bit 5 of page 1.
    const bool bit = ((ram_[y / 8][first_column_ + x] >> (y % 8)) & 1) != 0;
    return bit != inverse_;
}

void EmulatedPageOled::take(uint8_t b) {
    // While arguments are due, any byte counts as one, even if it equals an opcode. The last one
    // runs the command.
    if (wanted_ > got_) {
        args_[got_++] = b;
        if (got_ == wanted_) run(op_);
        return;
    }
    // How many argument bytes each command takes; -1: not this chip's.
    const bool ssd = chip_ == PageOledChip::ssd1306;
    const bool sh = chip_ == PageOledChip::sh1106;
    const bool s0303 = chip_ == PageOledChip::ssd0303;
    int32_t n = -1;
    if (b <= 0x1F || (b >= 0x40 && b <= 0x7F) || (b >= 0xB0 && b <= 0xB7) || b == 0xA0 || b == 0xA1 ||
        (b >= 0xA4 && b <= 0xA7) || b == 0xAE || b == 0xAF || b == 0xC0 || b == 0xC8 || b == 0xE3)
        n = 0;
    else if (b == 0x81 || b == 0xA8 || b == 0xD3 || b == 0xD5 || b == 0xD9 || b == 0xDA || b == 0xDB)
        n = 1;
    else if (ssd && (b == 0x20 || b == 0x8D))
        n = 1;
    else if (ssd && (b == 0x21 || b == 0x22 || b == 0xA3))
        n = 2;
    else if (ssd && (b == 0x26 || b == 0x27))
        n = 6;
    else if (ssd && (b == 0x29 || b == 0x2A))
        n = 5;
    else if (ssd && (b == 0x2E || b == 0x2F))
        n = 0;
    else if (sh && ((b >= 0x30 && b <= 0x33) || b == 0xE0 || b == 0xEE))
        n = 0;
    else if ((sh || s0303) && b == 0xAD)
        n = 1;
    else if (s0303 && (b >= 0xB8 && b <= 0xBF))  // page addresses: the low three bits count
        n = 0;
    else if (s0303 && b == 0xD8)  // area colour and power mode
        n = 1;
    // An unknown opcode is reported and skipped alone; bytes meant as its arguments are then read
    // as commands.
    if (n < 0) {
        unknown_.report(b);
        return;
    }
    op_ = b;
    wanted_ = n;
    got_ = 0;
    if (n == 0) run(b);
}

// Applies a complete command. Those that take() accepts but no branch here handles have their
// arguments consumed and change nothing else.
void EmulatedPageOled::run(uint8_t op) {
    wanted_ = got_ = 0;
    if (op <= 0x0F) {
        // The column is set in two halves: 0x05 and then 0x12 give 0x25, column 37.
        column_ = (column_ & 0xF0) | op;
    } else if (op <= 0x1F) {
        column_ = (column_ & 0x0F) | ((op & 0x0F) << 4);
    } else if (op >= 0xB0 && op <= 0xBF) {
        // The mask maps 0xB8 to 0xBF onto pages 0 to 7 as well; take() lets those through only for
        // the SSD0303.
        page_ = op & 0x07;
    } else if (op == 0x20) {
        const uint8_t m = args_[0] & 0x03;
        // The value 3 also selects page mode.
        mode_ = m == 0 ? Mode::horizontal : m == 1 ? Mode::vertical : Mode::page;
    } else if (op == 0x21) {
        column_start_ = args_[0] & 0x7F;
        column_end_ = args_[1] & 0x7F;
        // Setting a window moves the counter to its start, so the next data byte lands there.
        column_ = column_start_;
    } else if (op == 0x22) {
        page_start_ = args_[0] & 0x07;
        page_end_ = args_[1] & 0x07;
        page_ = page_start_;
    } else if (op == 0x81) {
        contrast_ = args_[0];
    } else if (op == 0xA4 || op == 0xA5) {
        entire_on_ = op == 0xA5;
    } else if (op == 0xA6 || op == 0xA7) {
        inverse_ = op == 0xA7;
    } else if (op == 0xAE || op == 0xAF) {
        on_ = op == 0xAF;
    }
}

void EmulatedPageOled::put(uint8_t b) {
    const int32_t last_column = ram_columns() - 1;
    // The column can be set beyond the RAM; such bytes are dropped.
    if (column_ <= last_column && page_ < pages) ram_[page_][column_] = b;
    if (mode_ == Mode::page) {
        // The SSD1306 wraps within the page; the SH1106 and SSD0303 stop at their last column.
        if (column_ < last_column)
            ++column_;
        else if (chip_ == PageOledChip::ssd1306)
            column_ = 0;
        else
            column_ = last_column + 1;
        return;
    }
    // Horizontal mode steps the column first and the page at the window's end. Vertical mode swaps
    // the two counters, so the page runs fastest.
    if (mode_ == Mode::horizontal)
        detail::step_in_window(column_, column_start_, column_end_, page_, page_start_, page_end_);
    else
        detail::step_in_window(page_, page_start_, page_end_, column_, column_start_, column_end_);
}

}  // namespace quorrel::display
