// What a controller driver needs from the wires: the firmware author's own
// code, a few lines per board. A transport is any object with
//
//   void command(const uint8_t* bytes, size_t n);  // bytes the controller reads as commands
//   void data(const uint8_t* bytes, size_t n);     // bytes it reads as data
//   void delay_ms(uint32_t ms);
//
// and, where the board has the line, any of
//
//   void reset();           // pulse the controller's reset pin (and wait it out)
//   bool busy();            // the e-paper busy input: true while the panel works
//   void select(bool on);   // chip select around one transfer (Sharp memory LCDs)
//
// The optional ones are found by requires-expressions: a transport without
// busy() waits the controller's documented refresh time instead. Nothing is
// virtual, so a driver is a template over the transport and costs no table.
//
// Which bytes are which is the controller's rule and the driver follows it:
// the OLED and LCD controllers read a command's arguments as commands, the
// e-paper controllers read them as data (only the command byte has D/C low).
//
// On the wire:
// - 4-wire SPI: command() sends its bytes with D/C low, data() with D/C high.
// - I2C (SSD1306, SH1106, SSD0303): command() sends every byte after its own
//   control byte 0x80 (Co = 1, D/C = 0); data() sends 0x40 and then the bytes,
//   in one transaction. Drivers call command() once per command, so a
//   transaction per call is always safe.
// - Sharp memory LCDs have no D/C line: everything goes through data(),
//   framed by select(true) / select(false) (chip select is active high).
#pragma once

#include <cstddef>
#include <concepts>
#include <cstdint>

namespace quorrel::display {

template <class T>
concept Transport = requires(T& t, const uint8_t* bytes, std::size_t n, uint32_t ms) {
    t.command(bytes, n);
    t.data(bytes, n);
    t.delay_ms(ms);
};

template <class T>
concept HasReset = requires(T& t) {
    t.reset();
};
template <class T>
concept HasBusy = requires(T& t) {
    { t.busy() } -> std::convertible_to<bool>;
};
template <class T>
concept HasSelect = requires(T& t) {
    t.select(true);
};

// Pulses reset where the transport has the line; otherwise nothing.
template <Transport T>
void reset_if_wired(T& t) {
    if constexpr (HasReset<T>) t.reset();
}

template <Transport T>
void select_if_wired(T& t, bool on) {
    if constexpr (HasSelect<T>) t.select(on);
}

// Waits for the busy line to fall, polling every millisecond for at most
// `longest_ms`; without a busy line, waits `longest_ms` outright (the
// controller's documented worst case). Returns false when busy was still
// high at the end, so a caller can tell a stuck panel from a done one.
template <Transport T>
bool wait_while_busy(T& t, uint32_t longest_ms) {
    if constexpr (HasBusy<T>) {
        for (uint32_t waited = 0; waited < longest_ms; ++waited) {
            if (!t.busy()) return true;
            t.delay_ms(1);
        }
        return !t.busy();
    } else {
        t.delay_ms(longest_ms);
        return true;
    }
}

// A command of a few bytes, without building an array at each call site.
template <Transport T, class... Bytes>
void send_command(T& t, Bytes... bytes) {
    const uint8_t b[] = {static_cast<uint8_t>(bytes)...};
    t.command(b, sizeof...(Bytes));
}

// An e-paper command: the command byte, then its parameters as data.
template <Transport T, class... Bytes>
void send_command_data(T& t, uint8_t command, Bytes... parameters) {
    t.command(&command, 1);
    if constexpr (sizeof...(Bytes) > 0) {
        const uint8_t b[] = {static_cast<uint8_t>(parameters)...};
        t.data(b, sizeof...(Bytes));
    }
}

template <Transport T, class... Bytes>
void send_data(T& t, Bytes... bytes) {
    const uint8_t b[] = {static_cast<uint8_t>(bytes)...};
    t.data(b, sizeof...(Bytes));
}

}  // namespace quorrel::display
