// A folder of the test's own: unique under the system's temporary folder
// (so that two runs at once never meet) and removed, with all it holds, when
// the object goes.
#pragma once

#include <filesystem>
#include <string>

namespace quorrel {

class ScratchDir {
public:
    ScratchDir();  // a failure to make it fails the test
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    // Writes `bytes` to file(name) and returns its path.
    std::string write(const std::string& name, const std::string& bytes) const;
    // The names in it, sorted; for checking that a program wrote nothing else.
    std::string listing() const;

private:
    std::filesystem::path path_;
};

// A file's bytes ("" when it cannot be read).
std::string file_contents(const std::string& path);

}  // namespace quorrel
