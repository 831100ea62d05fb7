/*
 * Keeps two RAMs and a separate glass image, and copies the first RAM to the glass only when an
 * update is activated. start() handles each command byte and decides whether the data bytes that
 * follow are parameters or RAM contents; data() routes them to parameter() or store() accordingly.
 * Windows, counters and entry mode must therefore be set before the RAM write they are meant to
 * steer, and pixels written later stay invisible to lit() until the next activation.
 */
#include <quorrel/display/emulated_ssd1680.h>

#include <cstring>
#include "display/detail/window_counter.h"

namespace quorrel::display {

EmulatedSsd1680::EmulatedSsd1680(int32_t width, int32_t height)
    : width_(detail::cut(width, 1, max_width)), height_(detail::cut(height, 1, max_height)), unknown_("SSD1680") {
    std::memset(glass_, 0xFF, sizeof glass_);  // white until the first update
    // Needs width_ and height_ already set, because the default window is computed from them.
    reset();
}

// Both RAMs, the glass and the update counts survive. This is the one place that clears asleep_,
// and start() drops 0x12 during sleep, so only a direct call wakes the controller.
void EmulatedSsd1680::reset() {
    asleep_ = false;
    op_ = 0;
    wanted_ = got_ = 0;
    writing_ram_ = false;
    entry_ = 0x03;
    x_start_ = y_start_ = 0;
    // X counts bytes, rounded up: a 122-pixel row ends at byte (122 + 7) / 8 - 1 = 15.
    x_end_ = (width_ + 7) / 8 - 1;
    y_end_ = height_ - 1;
    x_ = y_ = 0;
    sequence_ = 0xFF;
}

bool EmulatedSsd1680::lit(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    return ((glass_[y][x / 8] >> (7 - x % 8)) & 1) == 0;
}

// Returns the raw bit, so 1 is true here, whereas lit() inverts the glass bit to mean ink.
bool EmulatedSsd1680::ram_bit(uint8_t which, int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    const auto& ram = which == 0x26 ? red_ : bw_;
    if (which != 0x24 && which != 0x26) return false;
    return ((ram[y][x / 8] >> (7 - x % 8)) & 1) != 0;
}

void EmulatedSsd1680::command(const uint8_t* bytes, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) start(bytes[i]);
}

void EmulatedSsd1680::data(const uint8_t* bytes, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        // Checked for each byte because the parameter of 0x10 may put the controller to sleep in
        // the middle of this call.
        if (asleep_) return;
        if (writing_ram_)
            store(bytes[i]);
        else
            parameter(bytes[i]);
    }
}

void EmulatedSsd1680::start(uint8_t op) {
    if (asleep_) return;
    // A new command ends any RAM write and abandons incomplete parameters; a 0x44 with only one
    // byte leaves the window unchanged.
    writing_ram_ = false;
    wanted_ = got_ = 0;
    op_ = op;
    switch (op) {
        case 0x12:
            reset();
            return;  // software reset: registers, not RAM
        case 0x20:
            finish();
            return;
        case 0x24:
        case 0x26:
            writing_ram_ = true;
            return;
        case 0x10:
        case 0x11:
        case 0x18:
        case 0x22:
        case 0x3C:
        case 0x4E:
        case 0x03:
        case 0x2C:
        case 0x3F:
            wanted_ = 1;
            return;
        case 0x0C:
            wanted_ = 4;
            return;  // booster soft start: taken, not modelled
        case 0x21:
        case 0x4F:
        case 0x44:
        case 0x1A:
            wanted_ = 2;
            return;
        case 0x01:
        case 0x04:
            wanted_ = 3;
            return;
        case 0x45:
            wanted_ = 4;
            return;
        case 0x7F:
        case 0xFF:
            return;  // NOP
        default:
            unknown_.report(op);
            return;
    }
}

void EmulatedSsd1680::parameter(uint8_t b) {
    if (got_ >= wanted_) return;  // parameters beyond a command's count are dropped, as the chip does
    args_[got_++] = b;
    // Nothing takes effect until the last parameter is in.
    if (got_ < wanted_) return;
    const int32_t last_byte = (width_ + 7) / 8 - 1;
    switch (op_) {
        case 0x10:
            asleep_ = (args_[0] & 0x03) != 0;
            break;
        case 0x11:
            entry_ = args_[0] & 0x07;
            break;
        case 0x22:
            sequence_ = args_[0];
            break;
        case 0x44:
            x_start_ = detail::cut(args_[0] & 0x3F, 0, last_byte);
            x_end_ = detail::cut(args_[1] & 0x3F, 0, last_byte);
            break;
        case 0x45:
            // Rows are nine bits, low byte first: 0x27, 0x01 gives 39 + 256 = 295, then cut to the
            // panel's last row.
            y_start_ = detail::cut(args_[0] | (args_[1] & 0x01) << 8, 0, height_ - 1);
            y_end_ = detail::cut(args_[2] | (args_[3] & 0x01) << 8, 0, height_ - 1);
            break;
        case 0x4E:
            x_ = detail::cut(args_[0] & 0x3F, 0, last_byte);
            break;
        case 0x4F:
            y_ = detail::cut(args_[0] | (args_[1] & 0x01) << 8, 0, height_ - 1);
            break;
        default:
            break;
    }
}

void EmulatedSsd1680::finish() {
    if ((sequence_ & 0x04) == 0) return;  // no display step in the sequence
    // Only bw_ reaches the glass; red_ can be read back through ram_bit() alone.
    std::memcpy(glass_, bw_, sizeof glass_);
    // 0xC7 has bit 0x04 without 0x08 and counts as full; the reset value 0xFF has both and counts
    // as partial.
    if (sequence_ & 0x08)
        ++partial_updates_;
    else
        ++full_updates_;
}

void EmulatedSsd1680::store(uint8_t b) {
    auto& ram = op_ == 0x26 ? red_ : bw_;
    ram[y_][x_] = b;  // x_ and y_ are kept inside the panel by every path
    // The window's edges in the direction of travel: a counter that leaves
    // the window comes back at its other edge.
    const bool x_up = entry_ & 0x01, y_up = entry_ & 0x02, y_first = entry_ & 0x04;
    // The edges are sorted because a downward window may be given as start 295, end 0. Both
    // directions then test against the same low and high limits.
    const int32_t xa = x_start_ < x_end_ ? x_start_ : x_end_, xb = x_start_ < x_end_ ? x_end_ : x_start_;
    const int32_t ya = y_start_ < y_end_ ? y_start_ : y_end_, yb = y_start_ < y_end_ ? y_end_ : y_start_;
    auto step_x = [&] {
        x_ += x_up ? 1 : -1;
        if (x_ > xb || x_ < xa) {
            x_ = x_up ? xa : xb;
            return true;
        }
        return false;
    };
    auto step_y = [&] {
        y_ += y_up ? 1 : -1;
        if (y_ > yb || y_ < ya) {
            y_ = y_up ? ya : yb;
            return true;
        }
        return false;
    };
    // The second axis moves only when the first wraps. With entry 0x03 and bytes 0 to 15, the
    // write at byte 15 returns x_ to 0 and moves y_ down one row.
    if (y_first) {
        if (step_y()) step_x();
    } else {
        if (step_x()) step_y();
    }
    x_ = detail::cut(x_, 0, row_bytes - 1);
    y_ = detail::cut(y_, 0, max_height - 1);
}

}  // namespace quorrel::display
