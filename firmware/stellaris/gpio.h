// Internal: a Stellaris GPIO port (PL061). Data reads and writes are
// address-masked: the pins touched are those of bits 9..2 of the address,
// so one pin changes without a read-modify-write (offset 0 changes nothing).
#pragma once

#include "firmware/stellaris/registers.h"

namespace quorrel::stellaris {

class GpioPort {
public:
    explicit GpioPort(uint32_t base) : base_(base) {}
    void outputs(uint8_t pins) {
        reg(base_ + 0x400) |= pins;  // GPIODIR
        reg(base_ + 0x51C) |= pins;  // GPIODEN
    }
    void inputs(uint8_t pins) {
        reg(base_ + 0x400) &= ~uint32_t{pins};
        reg(base_ + 0x510) |= pins;  // GPIOPUR: buttons pull the pin low
        reg(base_ + 0x51C) |= pins;
    }
    void write(uint8_t pins, bool high) { reg(base_ + (uint32_t{pins} << 2)) = high ? pins : 0u; }
    uint8_t read(uint8_t pins) const { return static_cast<uint8_t>(reg(base_ + (uint32_t{pins} << 2))); }

private:
    uint32_t base_;
};

}  // namespace quorrel::stellaris
