// Internal: the I2C0 master (at 0x40020000) as a display transport for the
// LM3S811EVB's SSD0303 OLED (address 0x3D). The master does nothing until
// MCR enables it. Every command byte goes as its own transaction after the
// control byte 0x80; data goes after 0x40, in one transaction.
#pragma once

#include <cstddef>
#include <cstdint>

#include "firmware/stellaris/registers.h"

namespace quorrel::stellaris {

class I2cOledTransport {
public:
    explicit I2cOledTransport(uint8_t address = 0x3D) : address_(address) {
        reg(kI2c0Master + 0x20) = 0x10;  // I2CMCR: master function on
        reg(kI2c0Master + 0x0C) = 24;    // I2CMTPR: 100 kHz from 50 MHz
    }
    void command(const uint8_t* bytes, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            const uint8_t frame[2] = {0x80, bytes[i]};
            transaction(frame, 2, nullptr, 0);
        }
    }
    void data(const uint8_t* bytes, std::size_t count) {
        const uint8_t control = 0x40;
        transaction(&control, 1, bytes, count);
    }
    void delay_ms(uint32_t ms) {
        for (uint32_t i = 0; i < ms * 5000u; ++i) spin_ = i;
    }

private:
    // One write transaction: START, the address, `a` then `b`, STOP.
    void transaction(const uint8_t* a, std::size_t na, const uint8_t* b, std::size_t nb) {
        reg(kI2c0Master + 0x00) = uint32_t{address_} << 1;  // I2CMSA: write
        const std::size_t total = na + nb;
        for (std::size_t i = 0; i < total; ++i) {
            reg(kI2c0Master + 0x08) = i < na ? a[i] : b[i - na];  // I2CMDR
            uint32_t control = 0x1;                               // RUN
            if (i == 0) control |= 0x2;                           // START
            if (i + 1 == total) control |= 0x4;                   // STOP
            reg(kI2c0Master + 0x04) = control;                    // I2CMCS
            while ((reg(kI2c0Master + 0x04) & 0x1) != 0) {        // BUSY
            }
        }
    }
    uint8_t address_;
    volatile uint32_t spin_ = 0;
};

}  // namespace quorrel::stellaris
