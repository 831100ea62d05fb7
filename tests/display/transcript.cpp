#include "tests/display/transcript.h"

#include <cstdio>

namespace quorrel::display::test {

void PrintTo(const Step& s, std::ostream* os) {
    static const char* const names[] = {"command", "data", "delay", "reset", "select on", "select off"};
    *os << names[static_cast<int>(s.call)];
    if (s.call == Call::delay) *os << " " << s.ms << " ms";
    for (uint8_t b : s.bytes) {
        char hex[6];
        std::snprintf(hex, sizeof hex, " %02X", b);
        *os << hex;
    }
}

}  // namespace quorrel::display::test
