// Reading standard input byte by byte: bursts, end of file, and pacing after it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>

#include "host/detail/keyboard.h"

namespace quorrel {

namespace {

using Clock = std::chrono::steady_clock;
// Serves both as the timeout passed to each wait and as the least time a wait without input must
// take.
constexpr long kWaitUs = 10000;

struct Pipe {
    int fds[2] = {-1, -1};
    Pipe() { EXPECT_EQ(pipe(fds), 0); }
    ~Pipe() {
        close_writer();
        if (fds[0] >= 0) close(fds[0]);
    }
    void write_all(const char* bytes, size_t n) { ASSERT_EQ(write(fds[1], bytes, n), static_cast<ssize_t>(n)); }
    void close_writer() {
        // Setting the descriptor to -1 lets the destructor call this again without closing a
        // number that may since have been reused.
        if (fds[1] >= 0) close(fds[1]);
        fds[1] = -1;
    }
};

TEST(KeyboardInput, BytesWrittenTogetherAreEachTakenInTurn) {
    Pipe p;
    p.write_all("xy\n\xC3", 4);
    KeyboardInput k(p.fds[0]);
    EXPECT_EQ(k.wait_for_byte(kWaitUs), 'x');
    EXPECT_EQ(k.wait_for_byte(kWaitUs), 'y');
    EXPECT_EQ(k.wait_for_byte(kWaitUs), '\n');
    EXPECT_EQ(k.wait_for_byte(kWaitUs), 0xC3);  // high bytes come as 128..255
    // The writer is still open, so -1 means here that the time ran out, and at_end() stays false.
    // The same -1 also marks the end of input; at_end() tells the two apart.
    EXPECT_EQ(k.wait_for_byte(kWaitUs), -1);
    EXPECT_FALSE(k.at_end());
}

TEST(KeyboardInput, WaitsWhenNothingIsPending) {
    Pipe p;
    KeyboardInput k(p.fds[0]);
    const auto start = Clock::now();
    EXPECT_EQ(k.wait_for_byte(kWaitUs), -1);
    EXPECT_GE(Clock::now() - start, std::chrono::microseconds(kWaitUs));
    EXPECT_FALSE(k.at_end());
}

// Each way input can end must leave the loop paced, not spinning.
TEST(KeyboardInput, AfterInputEndsEveryCallStillWaits) {
    struct Case {
        const char* name;
        bool close_descriptor;  // true: a descriptor that is not open at all
    };
    for (const Case c : {Case{"end of file", false}, Case{"closed descriptor", true}}) {
        Pipe p;
        p.write_all("z", 1);
        p.close_writer();
        int fd = p.fds[0];
        if (c.close_descriptor) {
            close(fd);
            // The descriptor was closed by hand, so the destructor must not close it again.
            p.fds[0] = -1;
        }
        KeyboardInput k(fd);
        if (!c.close_descriptor) {
            // A byte written before the writer closed is still delivered ahead of the end of file.
            EXPECT_EQ(k.wait_for_byte(kWaitUs), 'z') << c.name;
        }
        // Repeated, because a wait must keep its length on later calls too, not just on the one
        // that first meets the end.
        for (int pass = 0; pass < 3; ++pass) {
            const auto start = Clock::now();
            EXPECT_EQ(k.wait_for_byte(kWaitUs), -1) << c.name;
            EXPECT_GE(Clock::now() - start, std::chrono::microseconds(kWaitUs)) << c.name << ", pass " << pass;
            EXPECT_TRUE(k.at_end()) << c.name;
        }
    }
}

}  // namespace

}  // namespace quorrel
