// Internal: SSI0 (PL022) as a 4-wire SPI master for the OLED, with the
// data/command line on GPIO port C pin 7 and the chip select on port D pin 0
// (shared with the SD card slot; high selects the OLED).
#pragma once

#include <cstddef>
#include <cstdint>

#include "firmware/stellaris/gpio.h"
#include "firmware/stellaris/registers.h"

namespace quorrel::stellaris {

// A display transport (command / data / delay_ms) over SSI0. Each byte is
// sent and its answer drained before the next, so the receive FIFO never
// fills and the D/C line never changes under a byte in flight.
class SsiOledTransport {
public:
    SsiOledTransport() : dc_(kGpioC), cs_(kGpioD) {
        dc_.outputs(kDcPin);
        cs_.outputs(kCsPin);
        cs_.write(kCsPin, true);
        reg(kSsi0 + 0x04) = 0;     // SSICR1: off while set up
        reg(kSsi0 + 0x10) = 2;     // SSICPSR: clock prescale
        reg(kSsi0 + 0x00) = 0x07;  // SSICR0: 8-bit frames, SPI mode 0
        reg(kSsi0 + 0x04) = 0x02;  // SSICR1: SSE
    }
    void command(const uint8_t* bytes, std::size_t count) { send(false, bytes, count); }
    void data(const uint8_t* bytes, std::size_t count) { send(true, bytes, count); }
    void delay_ms(uint32_t ms) {
        // About a millisecond of loop per count at the board's 50 MHz; QEMU needs none.
        for (uint32_t i = 0; i < ms * 5000u; ++i) spin_ = i;
    }

private:
    static constexpr uint8_t kDcPin = 1u << 7;
    static constexpr uint8_t kCsPin = 1u << 0;
    void send(bool is_data, const uint8_t* bytes, std::size_t count) {
        dc_.write(kDcPin, is_data);
        for (std::size_t i = 0; i < count; ++i) {
            while ((reg(kSsi0 + 0x0C) & (1u << 1)) == 0) {  // SSISR.TNF
            }
            reg(kSsi0 + 0x08) = bytes[i];
            while ((reg(kSsi0 + 0x0C) & (1u << 2)) == 0) {  // SSISR.RNE
            }
            spin_ = reg(kSsi0 + 0x08);  // drained, or the 8-entry receive FIFO stalls the transfer
        }
    }
    GpioPort dc_, cs_;
    volatile uint32_t spin_ = 0;  // where reads and delay loops go, so neither is optimised away
};

}  // namespace quorrel::stellaris
