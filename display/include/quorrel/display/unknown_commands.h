// What an emulated controller does with a command it does not know: it says
// so once per command code on standard error, so a driver's typo shows,
// and then carries on as the chip would (the byte is dropped).
#pragma once

#include <cstdint>

namespace quorrel::display {

class UnknownCommands {
public:
    explicit UnknownCommands(const char* controller) : controller_(controller) {}
    // Reports `code` the first time it is seen; returns true then.
    bool report(uint8_t code);
    bool seen(uint8_t code) const { return (seen_[code / 32] >> (code % 32)) & 1u; }
    int32_t count() const { return count_; }

private:
    const char* controller_;
    uint32_t seen_[8] = {};
    int32_t count_ = 0;
};

}  // namespace quorrel::display
