// Internal: UART0 (PL011) for a line of log. QEMU's -serial takes it.
#pragma once

#include <cstdint>
#include <string_view>

#include "firmware/stellaris/registers.h"

namespace quorrel::stellaris {

class Uart0 {
public:
    Uart0() {
        reg(kUart0 + 0x30) = 0;                                  // UARTCTL off while set up
        reg(kUart0 + 0x24) = 27;                                 // 115200 Bd from 50 MHz: IBRD 27,
        reg(kUart0 + 0x28) = 8;                                  // FBRD 8
        reg(kUart0 + 0x2C) = 0x60;                               // 8 bits, no parity, one stop
        reg(kUart0 + 0x30) = (1u << 0) | (1u << 8) | (1u << 9);  // UARTEN, TXE, RXE
    }
    void put(char c) {
        while ((reg(kUart0 + 0x18) & (1u << 5)) != 0) {  // UARTFR.TXFF
        }
        reg(kUart0) = static_cast<uint8_t>(c);
    }
    void write(std::string_view text) {
        for (const char c : text) put(c);
    }
    void hex(uint32_t v) {
        for (int shift = 28; shift >= 0; shift -= 4) put("0123456789abcdef"[(v >> shift) & 0xF]);
    }
};

}  // namespace quorrel::stellaris
