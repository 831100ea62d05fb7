/*
 * Turns a byte stream into a one-bit picture with a small state machine that data() feeds one byte
 * at a time. select(true) starts a transfer at its mode byte; a write then cycles through address,
 * pixels and dummy states, line by line. The memory outlives the transfer, so lit() shows what all
 * transfers so far have left there.
 */
#include <quorrel/display/emulated_sharp_memory_lcd.h>

#include <cstring>

#include <quorrel/display/layouts.h>
#include "display/detail/window_counter.h"

namespace quorrel::display {

// Width rounds down to whole bytes, so 130 becomes 128. Memory starts as ones, which lit() reports
// as unlit.
EmulatedSharpMemoryLcd::EmulatedSharpMemoryLcd(int32_t width, int32_t height)
    : width_(detail::cut(width, 8, max_width) / 8 * 8), height_(detail::cut(height, 1, max_height)) {
    std::memset(memory_, 0xFF, sizeof memory_);
}

bool EmulatedSharpMemoryLcd::lit(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    return ((memory_[y][x / 8] >> (7 - x % 8)) & 1) == 0;
}

void EmulatedSharpMemoryLcd::select(bool on) { state_ = on ? State::mode : State::idle; }

void EmulatedSharpMemoryLcd::data(const uint8_t* bytes, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) take(bytes[i]);
}

void EmulatedSharpMemoryLcd::take(uint8_t b) {
    switch (state_) {
        case State::idle:
        case State::done:
            return;  // deselected, or past the transfer's end
        case State::mode: {
            const bool vcom = (b & 0x40) != 0;
            // The first mode byte only sets the reference level, so it is not counted as a change.
            if (vcom_seen_ && vcom != vcom_) ++vcom_changes_;
            vcom_ = vcom;
            vcom_seen_ = true;
            if (b & 0x20) {
                std::memset(memory_, 0xFF, sizeof memory_);
                state_ = State::done;
            } else {
                state_ = (b & 0x80) ? State::address : State::done;
            }
            return;
        }
        case State::address: {
            const int32_t line = reversed_bits(b);
            // 0x80 reverses to 1 and picks row 0; 0x00 stays 0 and ends the transfer.
            if (line < 1 || line > height_) {
                state_ = State::done;  // the trailing dummy, or no such line
                return;
            }
            line_ = line - 1;
            column_byte_ = 0;
            state_ = State::pixels;
            return;
        }
        case State::pixels:
            memory_[line_][column_byte_] = b;
            // Leaving this state on the row's last byte keeps column_byte_ inside the row.
            if (++column_byte_ == width_ / 8) {
                ++lines_written_;
                state_ = State::dummy;
            }
            return;
        case State::dummy:
            state_ = State::address;
            return;
    }
}

}  // namespace quorrel::display
