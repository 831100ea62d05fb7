// Writing a whole file or nothing: every file the project writes goes through
// here. The bytes go to a temporary file in the target's folder, are synced to
// the disk, and only then is the temporary renamed over the target, so a
// failed, interrupted or killed write never leaves a half-written output and
// never loses the old file.
//
// The rules, for every writer:
// - on any failure the target is untouched and the temporary removed; nothing
//   removes a path it did not create;
// - an existing target keeps its permission bits (and owner, when allowed);
// - a symbolic link is followed: the file it points to is replaced, the link
//   stays (a dangling link gets its file created);
// - a folder as the target is refused with "is a folder";
// - a target that is not a regular file (a device such as /dev/null or
//   /dev/full, a pipe) cannot be replaced, so it is written in place;
// - the reason given is the failing step's own (errno), e.g. "No space left
//   on device";
// - the temporary file has no name at all while it is written, where the
//   file system allows (Linux O_TMPFILE), so even a killed writer leaves
//   nothing behind; elsewhere it is a hidden name short enough for any target
//   name the file system accepts.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace quorrel {

// False, with the reason in *why (when given), if the file could not be
// written; the target is then untouched and no temporary file is left.
bool write_file_atomically(const std::string& path, std::string_view bytes, std::string* why = nullptr);

// The same for writers that want a file name: `write` is given the temporary
// file's name, in the target's folder, and returns whether it wrote it whole;
// only then is it synced and renamed over `path`. (A kill while `write` runs
// leaves that named temporary behind; prefer AtomicFile or the call above.)
bool write_file_through(const std::string& path, const std::function<bool(const std::string& temporary)>& write,
                        std::string* why = nullptr);

// The steps, for writers that produce a file a piece at a time:
//   AtomicFile file(path);
//   ok = file.open(&why) && file.write(a) && file.write(b) && file.commit(&why);
// Destroying it before commit() succeeds throws the temporary away.
class AtomicFile {
public:
    explicit AtomicFile(std::string path) : path_(std::move(path)) {}
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    ~AtomicFile();

    // Finds the real target and makes the temporary; `named` asks for a
    // temporary with a name (temporary_name()) even where an unnamed one is possible.
    bool open(std::string* why = nullptr, bool named = false);
    // Appends bytes; false (the reason kept for commit) on a short write.
    bool write(std::string_view bytes);
    // Syncs and renames the temporary over the target.
    bool commit(std::string* why = nullptr);

    int fd() const { return fd_; }
    int error() const { return last_error_; }                         // errno of the step that failed, 0 if none
    const std::string& temporary_name() const { return temporary_; }  // "" while unnamed

private:
    bool fail(const std::string& what, int error, std::string* why);
    void discard();

    std::string path_;    // as given, for messages
    std::string target_;  // after following symbolic links
    std::string folder_;
    std::string temporary_;
    int fd_ = -1;
    bool in_place_ = false;  // a device or pipe: written directly
    bool unnamed_ = false;
    int error_ = 0;  // errno of the first failed write()
    int last_error_ = 0;
};

}  // namespace quorrel
