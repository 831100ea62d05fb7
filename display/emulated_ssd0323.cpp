/*
 * Interprets a command stream and a data stream into a 4-bit grey RAM and answers what the panel
 * would show. Command bytes collect in take() until the opcode has its arguments, then run()
 * changes the window, increment direction or display mode. Data bytes go through put() to the
 * current pointer, which then steps within that window. The display state is applied only on
 * reading, in level(), so switching modes leaves the RAM as it was.
 */
#include <quorrel/display/emulated_ssd0323.h>
#include "display/detail/window_counter.h"

namespace quorrel::display {

EmulatedSsd0323::EmulatedSsd0323() : unknown_("SSD0323") { reset(); }

// Restores the parser, pointer, window and mode but leaves the RAM contents, so an old picture
// reappears once the display is switched on again.
void EmulatedSsd0323::reset() {
    op_ = 0;
    wanted_ = got_ = 0;
    column_ = row_ = 0;
    column_start_ = row_start_ = 0;
    column_end_ = columns - 1;
    row_end_ = rows - 1;
    vertical_ = false;
    on_ = false;
    mode_ = 0xA4;
}

uint8_t EmulatedSsd0323::level(int32_t x, int32_t y) const {
    // Display off is tested before 0xA5, so a panel that is off stays dark even in all-on mode.
    if (x < 0 || y < 0 || x >= 128 || y >= 64 || !on_ || mode_ == 0xA6) return 0;
    if (mode_ == 0xA5) return 15;
    const uint8_t b = ram_[y][x / 2];
    const uint8_t v = static_cast<uint8_t>(x % 2 == 0 ? b >> 4 : b & 0x0F);
    return mode_ == 0xA7 ? static_cast<uint8_t>(15 - v) : v;
}

void EmulatedSsd0323::command(const uint8_t* bytes, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) take(bytes[i]);
}

void EmulatedSsd0323::data(const uint8_t* bytes, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) put(bytes[i]);
}

void EmulatedSsd0323::take(uint8_t b) {
    // Pending arguments come first: an 0xAF here is a value, not display on. The counts are
    // members, so a command may be split across calls.
    if (wanted_ > got_) {
        args_[got_++] = b;
        if (got_ == wanted_) run();
        return;
    }
    int32_t n = -1;
    if (b == 0x15 || b == 0x75)
        n = 2;
    else if (b == 0x81 || b == 0xA0 || b == 0xA1 || b == 0xA2 || b == 0xA8 || b == 0xAD || b == 0xB1 || b == 0xB2 ||
             b == 0xB3 || b == 0xBC || b == 0xBE || b == 0xBF)
        n = 1;
    else if (b == 0xB8)
        n = 8;
    else if ((b >= 0x84 && b <= 0x86) || (b >= 0xA4 && b <= 0xA7) || b == 0xAE || b == 0xAF || b == 0xE3)
        n = 0;
    if (n < 0) {
        unknown_.report(b);
        return;
    }
    op_ = b;
    wanted_ = n;
    got_ = 0;
    if (n == 0) run();
}

void EmulatedSsd0323::run() {
    wanted_ = got_ = 0;
    switch (op_) {
        case 0x15:
            column_start_ = column_ = args_[0] & 0x3F;
            column_end_ = args_[1] & 0x3F;
            break;
        case 0x75:
            // Seven bits reach 127 but the RAM has 80 rows, so 0x7F is cut to 79. Setting the
            // window also moves the pointer to its start.
            row_start_ = row_ = detail::cut(args_[0] & 0x7F, 0, rows - 1);
            row_end_ = detail::cut(args_[1] & 0x7F, 0, rows - 1);
            break;
        case 0xA0:
            vertical_ = (args_[0] & 0x04) != 0;
            break;
        case 0xA4:
        case 0xA5:
        case 0xA6:
        case 0xA7:
            mode_ = op_;
            break;
        case 0xAE:
            on_ = false;
            break;
        case 0xAF:
            on_ = true;
            break;
        default:
            break;
    }
}

void EmulatedSsd0323::put(uint8_t b) {
    ram_[row_][column_] = b;  // both kept inside the RAM by every path
    if (vertical_)
        detail::step_in_window(row_, row_start_, row_end_, column_, column_start_, column_end_);
    else
        detail::step_in_window(column_, column_start_, column_end_, row_, row_start_, row_end_);
}

}  // namespace quorrel::display
