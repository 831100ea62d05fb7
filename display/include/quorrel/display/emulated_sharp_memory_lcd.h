// A Sharp memory LCD (LS027B7DH01, LS013B7DH03) as the desktop's panel: a
// transport that reads each transfer between select(true) and select(false)
// as the glass does: the mode byte (write, VCOM, clear all), then for a
// write, lines of address (bit-reversed, 1-based), pixels and a dummy byte,
// until an address that names no line. Memory is 1 white; the picture's
// lit() is ink, as the raster's 1. VCOM changes are counted, so a test can
// see that the driver keeps flipping it.
//
// Any byte stream is safe: every write is kept inside the memory.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quorrel::display {

class EmulatedSharpMemoryLcd {
public:
    static constexpr int32_t max_width = 400, max_height = 240;
    // Sizes are cut to 8 .. 400 (whole bytes) and 1 .. 240.
    EmulatedSharpMemoryLcd(int32_t width, int32_t height);

    void command(const uint8_t* bytes, std::size_t n) { data(bytes, n); }  // no D/C line: all one stream
    void data(const uint8_t* bytes, std::size_t n);
    void delay_ms(uint32_t) {}
    void select(bool on);

    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    bool lit(int32_t x, int32_t y) const;
    int32_t vcom_changes() const { return vcom_changes_; }
    int32_t lines_written() const { return lines_written_; }

private:
    void take(uint8_t b);

    int32_t width_, height_;
    uint8_t memory_[max_height][max_width / 8];
    enum class State : uint8_t { idle, mode, address, pixels, dummy, done } state_ = State::idle;
    int32_t line_ = 0, column_byte_ = 0;
    bool vcom_ = false;
    bool vcom_seen_ = false;
    int32_t vcom_changes_ = 0, lines_written_ = 0;
};

}  // namespace quorrel::display
