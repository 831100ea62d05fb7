// Children with an address-space limit.
#include "tests/support/bounded_child.h"

#include <cstdio>
#include <new>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quorrel {

namespace {

// The process's present address space, from /proc/self/statm (in pages).
int64_t address_space_bytes() {
    long pages = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        // Only the first field, the total size, is read. If that fails, the size counts as 0 and
        // the limit becomes the headroom alone.
        if (std::fscanf(f, "%ld", &pages) != 1) pages = 0;
        std::fclose(f);
    }
    return int64_t{pages} * ::sysconf(_SC_PAGESIZE);
}

}  // namespace

int run_in_bounded_child(const std::function<int()>& body, int64_t headroom_bytes) {
    // Output still buffered at the fork would be copied into the child and could be written twice.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        // Measured in the child, so that the headroom counts from what it already has mapped: 100
        // MiB in use and 20 MiB of headroom give a limit of 120 MiB.
        const auto limit = static_cast<rlim_t>(address_space_bytes() + headroom_bytes);
        const rlimit bound{limit, limit};
        if (::setrlimit(RLIMIT_AS, &bound) != 0) ::_exit(121);
        int status = 0;
        try {
            status = body();
        } catch (const std::bad_alloc&) {
            status = kChildOutOfMemory;
        }
        ::_exit(status);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return -1;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

bool address_space_limits_work() {
#if defined(__SANITIZE_ADDRESS__)
    return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return false;
#else
    return true;
#endif
#else
    return true;
#endif
}

}  // namespace quorrel
