// Standard input, one byte at a time, with the loop's 10 ms wait.
#pragma once

namespace quorrel {

// Reads the descriptor itself, not the buffered stream, so that bytes which
// arrive together (a paste, an escape sequence) are each seen by the wait.
// Once input has ended (end of file, or a descriptor that cannot be read) the
// wait becomes a plain sleep, so the loop keeps its pace without spinning.
class KeyboardInput {
public:
    explicit KeyboardInput(int fd = 0) : fd_(fd) {}

    // Waits up to `timeout_us` microseconds for input and takes one byte.
    // Returns the byte (0..255), or -1 when none was taken.
    int wait_for_byte(long timeout_us);

    bool at_end() const { return ended_; }

private:
    int fd_;
    bool ended_ = false;
};

}  // namespace quorrel
