// Internal: the Stellaris (LM3S6965 / LM3S811) peripherals the firmware
// examples use, as QEMU's boards and the parts' data sheets place them.
#pragma once

#include <cstdint>

namespace quorrel::stellaris {

// A 32-bit peripheral register at an absolute address.
inline volatile uint32_t& reg(uint32_t address) { return *reinterpret_cast<volatile uint32_t*>(address); }

inline constexpr uint32_t kSysctl = 0x400FE000;  // RCGC1 +0x104 (SSI, I2C, UART), RCGC2 +0x108 (GPIO)
inline constexpr uint32_t kGpioC = 0x40006000;
inline constexpr uint32_t kGpioD = 0x40007000;
inline constexpr uint32_t kGpioE = 0x40024000;
inline constexpr uint32_t kGpioF = 0x40025000;
inline constexpr uint32_t kSsi0 = 0x40008000;   // PL022
inline constexpr uint32_t kUart0 = 0x4000C000;  // PL011
inline constexpr uint32_t kI2c0Master = 0x40020000;

// Clocks on for every peripheral used (the real parts need it; QEMU does not care).
inline void enable_clocks() {
    reg(kSysctl + 0x104) |= (1u << 0) | (1u << 4) | (1u << 12);             // UART0, SSI0, I2C0
    reg(kSysctl + 0x108) |= (1u << 2) | (1u << 3) | (1u << 4) | (1u << 5);  // GPIO C, D, E, F
}

}  // namespace quorrel::stellaris
