// Internal: the LM3S6965EVB's five buttons, active low: port E pins 0-3 (up,
// down, left, right) and port F pin 1 (select). QEMU reads them as pressed
// until a key's first release, so a press is taken on its release edge.
#pragma once

#include <cstdint>

#include "firmware/stellaris/gpio.h"

namespace quorrel::stellaris {

enum class Button : uint8_t { none, up, down, left, right, select };

class Buttons {
public:
    Buttons() : e_(kGpioE), f_(kGpioF) {
        e_.inputs(0x0F);
        f_.inputs(0x02);
        last_ = levels();
    }
    // The button released since the last call, if any (the lowest first).
    Button released() {
        const uint8_t now = levels();
        const uint8_t rising = static_cast<uint8_t>(now & ~last_);
        last_ = now;
        for (int i = 0; i < 5; ++i)
            if ((rising >> i) & 1) return static_cast<Button>(i + 1);
        return Button::none;
    }

private:
    // Bits 0-3 up, down, left, right; bit 4 select; 1 = released.
    uint8_t levels() const {
        return static_cast<uint8_t>((e_.read(0x0F) & 0x0F) | ((f_.read(0x02) & 0x02) != 0 ? 0x10 : 0));
    }
    GpioPort e_, f_;
    uint8_t last_ = 0;
};

}  // namespace quorrel::stellaris
