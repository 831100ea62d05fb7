// What a recording transport heard, as a list that tests compare with a
// table and print readably when it differs.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <vector>

#include <quorrel/display/recording_transport.h>

namespace quorrel::display::test {

struct Step {
    Call call = Call::command;
    std::vector<uint8_t> bytes;  // command and data
    uint32_t ms = 0;             // delay
    bool operator==(const Step&) const = default;
};

inline Step cmd(std::vector<uint8_t> b) { return {Call::command, std::move(b), 0}; }
inline Step dat(std::vector<uint8_t> b) { return {Call::data, std::move(b), 0}; }
inline Step wait(uint32_t ms) { return {Call::delay, {}, ms}; }
inline Step pulse_reset() { return {Call::reset, {}, 0}; }

using Wire = RecordingTransport<8192, 1 << 17>;
// Wires are large: keep them off the stack.
inline std::unique_ptr<Wire> make_wire() { return std::make_unique<Wire>(); }

template <class Recording>
std::vector<Step> steps_of(const Recording& r) {
    std::vector<Step> out;
    for (std::size_t i = 0; i < r.size(); ++i) {
        const Record& rec = r[i];
        Step s{rec.call, {}, 0};
        if (rec.call == Call::command || rec.call == Call::data)
            s.bytes.assign(r.bytes() + rec.offset, r.bytes() + rec.offset + rec.length);
        else if (rec.call == Call::delay)
            s.ms = rec.length;
        out.push_back(std::move(s));
    }
    return out;
}

// All the data bytes, in order: what landed in RAM.
template <class Recording>
std::vector<uint8_t> data_bytes_of(const Recording& r) {
    std::vector<uint8_t> out;
    for (const Step& s : steps_of(r))
        if (s.call == Call::data) out.insert(out.end(), s.bytes.begin(), s.bytes.end());
    return out;
}

void PrintTo(const Step& s, std::ostream* os);

}  // namespace quorrel::display::test
