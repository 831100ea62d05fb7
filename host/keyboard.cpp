// Waiting for and reading single bytes of standard input.
#include "host/detail/keyboard.h"

#include <sys/select.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace quorrel {

namespace {

void sleep_for_us(long us) {
    timespec pause{us / 1000000, (us % 1000000) * 1000};
    nanosleep(&pause, nullptr);
}

bool is_transient(int error) { return error == EINTR || error == EAGAIN || error == EWOULDBLOCK; }

}  // namespace

int KeyboardInput::wait_for_byte(long timeout_us) {
    if (ended_) {
        sleep_for_us(timeout_us);
        return -1;
    }
    fd_set read_set;
    FD_ZERO(&read_set);
    FD_SET(fd_, &read_set);
    timeval timeout{timeout_us / 1000000, timeout_us % 1000000};
    const int ready = select(fd_ + 1, &read_set, nullptr, nullptr, &timeout);
    if (ready < 0 && !is_transient(errno)) {
        // A closed or unusable descriptor would fail at once in every pass.
        ended_ = true;
        sleep_for_us(timeout_us);
    }
    if (ready <= 0) {
        return -1;
    }
    unsigned char byte = 0;
    const ssize_t n = read(fd_, &byte, 1);
    if (n == 1) {
        return byte;
    }
    if (n == 0 || !is_transient(errno)) {
        // End of file, or a terminal that hung up: this pass keeps its pace too.
        ended_ = true;
        sleep_for_us(timeout_us);
    }
    return -1;
}

}  // namespace quorrel
