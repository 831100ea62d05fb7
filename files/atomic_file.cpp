/*
 * Replaces a regular file so that its path leads to the old contents or to the complete new ones.
 * The calls go open, write, commit: open resolves links and starts a temporary in the target's own
 * folder, write appends to it, and commit syncs it and renames it over the target. A write error
 * is kept until commit, which then refuses to replace anything. Devices and pipes are written
 * directly instead. The two free functions at the end run this sequence for a caller who has the
 * bytes or a function that writes them.
 */
#include <quorrel/files/atomic_file.h>

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

namespace quorrel {

namespace {

// Gives "." for "a.txt", "/" for "/a.txt" and "/tmp" for "/tmp/a.txt", so the result can always be
// opened as a folder.
std::string folder_of(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string name_of(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a chain of symbolic links ends at (itself when not a link); its
// stat in *st, or errno ENOENT in *missing when nothing is there yet.
std::string follow_links(std::string path, struct stat* st, bool* missing, int* error) {
    *missing = false;
    *error = 0;
    // Each pass resolves one link, so 39 links in a row still reach their file, while a longer
    // chain or a loop ends in ELOOP.
    for (int hops = 0; hops < 40; ++hops) {
        if (::lstat(path.c_str(), st) != 0) {
            if (errno == ENOENT) {
                *missing = true;
                // A dangling link ends here with the path it points to, so the new file is created
                // there and the link stays.
                return path;
            }
            *error = errno;
            return path;
        }
        if (!S_ISLNK(st->st_mode)) return path;
        std::vector<char> to(PATH_MAX + 1);
        const ssize_t n = ::readlink(path.c_str(), to.data(), PATH_MAX);
        if (n < 0) {
            *error = errno;
            return path;
        }
        // readlink adds no terminating NUL, so the length has to come from n.
        std::string next(to.data(), static_cast<std::size_t>(n));
        path = next.starts_with('/') ? next : folder_of(path) + "/" + next;
    }
    *error = ELOOP;
    return path;
}

// The hidden name a temporary takes beside `target`: the target's name cut
// so that the whole stays within any file-name limit (255 bytes).
std::string temporary_stem(const std::string& folder, const std::string& target) {
    // With mkstemp's or random_suffix's six characters the name is at most 1 + 200 + 1 + 6 = 208
    // bytes.
    return folder + "/." + name_of(target).substr(0, 200) + ".";
}

std::string random_suffix() {
    thread_local std::mt19937 random{std::random_device{}()};
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string s;
    // The - 1 keeps the array's closing NUL out of the draw, leaving 62 characters.
    for (int i = 0; i < 6; ++i) s.push_back(letters[random() % (sizeof letters - 1)]);
    return s;
}

mode_t new_file_mode() {
    // umask can only be read by setting it, so the old mask is put back at once. A mask of 022
    // gives 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

AtomicFile::~AtomicFile() { discard(); }

void AtomicFile::discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    // In place, temporary_ is the device or pipe itself and must not be unlinked. An unnamed
    // temporary has no name to remove: closing it is enough.
    if (!temporary_.empty() && !in_place_) ::unlink(temporary_.c_str());
    temporary_.clear();
}

bool AtomicFile::fail(const std::string& what, int error, std::string* why) {
    last_error_ = error;
    if (why) *why = what + " " + path_ + (error ? std::string(": ") + std::strerror(error) : "");
    // Comes after the message is built, and returns false so that callers can write "return
    // fail(...)".
    discard();
    return false;
}

bool AtomicFile::open(std::string* why, bool named) {
    struct stat st {};
    bool missing = false;
    int error = 0;
    target_ = follow_links(path_, &st, &missing, &error);
    if (error) return fail("could not write", error, why);
    if (!missing && S_ISDIR(st.st_mode)) {
        last_error_ = EISDIR;
        if (why) *why = "could not write " + path_ + ": is a folder";
        return false;
    }
    if (!missing && !S_ISREG(st.st_mode)) {
        // A device or a pipe cannot be replaced; it is written as it is.
        in_place_ = true;
        fd_ = ::open(target_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (fd_ < 0) return fail("could not write", errno, why);
        temporary_ = target_;
        return true;
    }
    folder_ = folder_of(target_);
#ifdef O_TMPFILE
    // commit gives the unnamed file its name through /proc/self/fd, so without that folder a named
    // temporary is used. A caller who needs a path to write to asks for one with `named`.
    if (!named && ::access("/proc/self/fd", X_OK) == 0) {
        fd_ = ::open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        // These three errors mean that unnamed files are not supported here, and the named way
        // below is tried; another error is final.
        if (fd_ < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return fail("could not write", errno, why);
        unnamed_ = fd_ >= 0;
    }
#endif
    if (fd_ < 0) {
        std::string pattern = temporary_stem(folder_, target_) + "XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        fd_ = ::mkstemp(name.data());
        if (fd_ < 0) return fail("could not write", errno, why);
        temporary_ = name.data();
        // mkstemp makes the file private; give it the mode a new file gets.
        if (missing && ::fchmod(fd_, new_file_mode()) != 0) return fail("could not write", errno, why);
    }
    if (!missing) {
        // The replacement keeps the old file's permissions and, where we may, its owner.
        if (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) (void)!::fchown(fd_, st.st_uid, st.st_gid);
        // Must follow fchown, which can clear the set-user-ID and set-group-ID bits.
        if (::fchmod(fd_, st.st_mode & 07777) != 0) return fail("could not write", errno, why);
    }
    return true;
}

bool AtomicFile::write(std::string_view bytes) {
    if (fd_ < 0 || error_) return false;
    while (!bytes.empty()) {
        // write may take only part: if 10 of 30 bytes go out, the next pass sends the other 20.
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error_ = n < 0 ? errno : EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool AtomicFile::commit(std::string* why) {
    if (fd_ < 0) return fail("could not write", EBADF, why);
    if (error_) return fail("could not write", error_, why);
    if (in_place_) {
        const int closed = ::close(fd_);
        fd_ = -1;
        temporary_.clear();
        return closed == 0 || fail("could not write", errno, why);
    }
    // The data must be on disk before the rename, or a crash could leave the target's name on an
    // incomplete file.
    if (::fsync(fd_) != 0) return fail("could not write", errno, why);
    if (unnamed_) {
        const std::string self = "/proc/self/fd/" + std::to_string(fd_);
        // linkat never replaces an existing file, so the temporary first gets a hidden name of its
        // own and rename does the replacing. A name already taken leads to another random one.
        for (int attempt = 0; temporary_.empty(); ++attempt) {
            const std::string name = temporary_stem(folder_, target_) + random_suffix();
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
                temporary_ = name;
            else if (errno != EEXIST || attempt > 100)
                return fail("could not write", errno, why);
        }
    }
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0) return fail("could not write", errno, why);
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0) return fail("could not write", errno, why);
    temporary_.clear();
    // The rename itself reaches the disk with the folder.
    const int folder = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The target is already replaced by now, so a failure to open or sync the folder is not
    // reported.
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

bool write_file_through(const std::string& path, const std::function<bool(const std::string& temporary)>& write,
                        std::string* why) {
    AtomicFile file(path);
    if (!file.open(why, true)) return false;
    // Cleared so that a callback failing without a system error does not report a stale one.
    errno = 0;
    if (!write(file.temporary_name())) {
        const int error = errno;
        if (why) *why = "could not write " + path + (error ? std::string(": ") + std::strerror(error) : "");
        return false;  // the file's destructor removes the temporary
    }
    return file.commit(why);
}

bool write_file_atomically(const std::string& path, std::string_view bytes, std::string* why) {
    AtomicFile file(path);
    if (!file.open(why)) return false;
    file.write(bytes);  // a failure is kept and reported by commit
    return file.commit(why);
}

}  // namespace quorrel
