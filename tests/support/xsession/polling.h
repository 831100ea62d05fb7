// Waiting for something to become true, the only way the end-to-end tests wait.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace e2e {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Millis = std::chrono::milliseconds;

// Polls `done` every `step` until it holds (true) or `timeout` passes (false).
inline bool wait_until(const std::function<bool()>& done, Millis timeout, Millis step = 20ms) {
    const auto deadline = Clock::now() + timeout;
    while (!done()) {
        if (Clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(step);
    }
    return true;
}

}  // namespace e2e
