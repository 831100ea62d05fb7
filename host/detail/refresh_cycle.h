// The pace of refreshes and their count, with a clock passed in, so that
// both ways of driving the emulator share one tested rule.
#pragma once

#include <algorithm>
#include <cstdint>

#include <quorrel/host/panel_description.h>

namespace quorrel {

class RefreshCycle {
public:
    RefreshCycle(int32_t period_ms, int32_t invert_every, int64_t start_ms = 0)
        : period_ms_(period_ms), invert_every_(invert_every), last_ms_(start_ms) {}

    // The frame-function host: a refresh is due a whole period after the
    // last one began (or after the start); a late one is not made up.
    bool due(int64_t now_ms) const { return now_ms - last_ms_ >= period_ms_; }
    // Counts a refresh that begins now; returns its number (1 = first).
    int32_t begin(int64_t now_ms) {
        last_ms_ = now_ms;
        return ++count_;
    }
    // Your own loop: how much longer the busy line stays high after the
    // refresh that began last.
    int64_t busy_for(int64_t now_ms) const { return std::max<int64_t>(0, last_ms_ + period_ms_ - now_ms); }

    int32_t count() const { return count_; }
    bool inverted() const { return inverted_refresh(count_, invert_every_); }

private:
    int32_t period_ms_;
    int32_t invert_every_;
    int64_t last_ms_;
    int32_t count_ = 0;
};

}  // namespace quorrel
