// A heap block of exactly n usable bytes between two fences of canary bytes.
// The fences are poisoned for AddressSanitizer, so any read or write that
// strays into them is reported at the offending instruction; their values are
// also checked after each call, which catches a stray write without ASan too.
#pragma once

#include <sanitizer/asan_interface.h>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace quorrel {

class GuardedBlock {
public:
    // 32 bytes keep the usable bytes 16-byte aligned, as new[] gives them.
    static constexpr std::size_t kFence = 32;

    explicit GuardedBlock(std::size_t n_) : n(n_), storage(new uint8_t[n_ + 2 * kFence]) {
        for (std::size_t i = 0; i < kFence; ++i) {
            storage[i] = canary(i);
            storage[kFence + n + i] = canary(kFence + i);
        }
        poison();
    }
    ~GuardedBlock() { unpoison(); }
    GuardedBlock(const GuardedBlock&) = delete;
    GuardedBlock& operator=(const GuardedBlock&) = delete;

    uint8_t* data() { return storage.get() + kFence; }
    const uint8_t* data() const { return storage.get() + kFence; }
    std::size_t size() const { return n; }

    bool fences_intact() {
        unpoison();
        bool intact = true;
        for (std::size_t i = 0; i < kFence; ++i)
            intact = intact && storage[i] == canary(i) && storage[kFence + n + i] == canary(kFence + i);
        poison();
        return intact;
    }

private:
    // Alternating 0x5A and 0xA5: every bit is 0 in one of two neighbouring
    // fence bytes and 1 in the other, so stray writes of either colour show.
    static uint8_t canary(std::size_t i) { return (i & 1) ? 0xA5 : 0x5A; }

    void poison() {
        ASAN_POISON_MEMORY_REGION(storage.get(), kFence);
        ASAN_POISON_MEMORY_REGION(storage.get() + kFence + n, kFence);
    }
    void unpoison() { ASAN_UNPOISON_MEMORY_REGION(storage.get(), n + 2 * kFence); }

    std::size_t n;
    std::unique_ptr<uint8_t[]> storage;
};

}  // namespace quorrel
