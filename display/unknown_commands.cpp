/*
 * A 256-bit set, one bit per command code, limits printing and counting to a code's first arrival.
 */
#include <quorrel/display/unknown_commands.h>

#include <cstdio>

namespace quorrel::display {

bool UnknownCommands::report(uint8_t code) {
    if (seen(code)) return false;
    // Code 0xE3 (227) sets bit 3 of word 7.
    seen_[code / 32] |= 1u << (code % 32);
    ++count_;
    std::fprintf(stderr, "%s (emulated): unknown command 0x%02X ignored\n", controller_, code);
    return true;
}

}  // namespace quorrel::display
