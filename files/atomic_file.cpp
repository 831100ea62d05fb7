#include <quorrel/files/atomic_file.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

namespace quorrel {

bool write_file_through(const std::string& path, const std::function<bool(const std::string& temporary)>& write,
                        std::string* why) {
    const auto fail = [&](const char* what) {
        if (why) *why = std::string(what) + " " + path + (errno ? std::string(": ") + std::strerror(errno) : "");
        return false;
    };
    std::string pattern = path + ".tmp-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    errno = 0;
    const int fd = mkstemp(name.data());
    if (fd < 0) return fail("cannot create a file beside");
    // mkstemp makes the file private; give it the mode a new file gets.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    bool ok = ::fchmod(fd, 0666 & ~mask) == 0;
    ok = ::close(fd) == 0 && ok;
    errno = 0;
    ok = ok && write(name.data());
    if (ok && std::rename(name.data(), path.c_str()) == 0) return true;
    const int saved = errno;
    std::remove(name.data());
    errno = saved;
    return fail("cannot write");
}

bool write_file_atomically(const std::string& path, std::string_view bytes, std::string* why) {
    return write_file_through(
        path,
        [bytes](const std::string& temporary) {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            return static_cast<bool>(out.flush());
        },
        why);
}

}  // namespace quorrel
