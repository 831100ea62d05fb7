/*
 * Writes the bytes to a uniquely named file in the target's own directory, then sets its mode,
 * closes it and renames it over the target. Sharing the directory keeps the rename within one
 * filesystem. Any failed step removes the temporary file and reports through errno.
 */
#include "headless/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

bool write_file_atomically(const std::string& path, std::string_view bytes, std::string* why) {
    const auto fail = [&](const char* what) {
        if (why) *why = std::string(what) + " " + path + ": " + std::strerror(errno);
        return false;
    };
    std::string pattern = path + ".tmp-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0) return fail("cannot create a file beside");
    // A write may take only part of the bytes, so done advances by what was accepted; EINTR just
    // retries.
    bool ok = true;
    for (std::size_t done = 0; ok && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = false;
        else done += static_cast<std::size_t>(n);
    }
    // mkstemp makes the file private; give it the mode a new file gets.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ok = ok && ::fchmod(fd, 0666 & ~mask) == 0;
    // close comes first in the expression so the descriptor is released even after an earlier
    // failure.
    ok = ::close(fd) == 0 && ok;
    if (ok && std::rename(name.data(), path.c_str()) == 0) return true;
    // remove can change errno, so the cause is kept for fail to report.
    const int saved = errno;
    std::remove(name.data());
    errno = saved;
    return fail("cannot write");
}
