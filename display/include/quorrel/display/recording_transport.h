// A transport that keeps everything a driver tells it, for tests: which
// calls came in what order with which bytes. Fixed capacity, no heap; once
// full it keeps counting but stores nothing more, and overflowed() says so
// (a test that checks the bytes fails instead of comparing a cut stream).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace quorrel::display {

enum class Call : uint8_t { command, data, delay, reset, select_on, select_off };

struct Record {
    Call call = Call::command;
    uint32_t offset = 0;  // command and data: where their bytes start in bytes()
    uint32_t length = 0;  // command and data: how many; delay: the milliseconds
};

template <std::size_t MaxRecords = 4096, std::size_t MaxBytes = 65536>
class RecordingTransport {
public:
    void command(const uint8_t* bytes, std::size_t n) { keep(Call::command, bytes, n); }
    void data(const uint8_t* bytes, std::size_t n) { keep(Call::data, bytes, n); }
    void delay_ms(uint32_t ms) { add({Call::delay, 0, ms}); }
    void reset() { add({Call::reset, 0, 0}); }
    void select(bool on) { add({on ? Call::select_on : Call::select_off, 0, 0}); }

    std::size_t size() const { return records_ < MaxRecords ? records_ : MaxRecords; }
    const Record& operator[](std::size_t i) const { return log_[i]; }
    const uint8_t* bytes() const { return pool_; }
    bool overflowed() const { return records_ > MaxRecords || overflow_; }
    void clear() {
        records_ = 0;
        used_ = 0;
        overflow_ = false;
    }

private:
    void keep(Call call, const uint8_t* bytes, std::size_t n) {
        if (used_ + n > MaxBytes) {
            overflow_ = true;
            ++records_;
            return;
        }
        if (n > 0) std::memcpy(pool_ + used_, bytes, n);
        add({call, static_cast<uint32_t>(used_), static_cast<uint32_t>(n)});
        used_ += n;
    }
    void add(const Record& r) {
        if (records_ < MaxRecords) log_[records_] = r;
        ++records_;
    }

    Record log_[MaxRecords] = {};
    uint8_t pool_[MaxBytes] = {};
    std::size_t records_ = 0;
    std::size_t used_ = 0;
    bool overflow_ = false;
};

}  // namespace quorrel::display
