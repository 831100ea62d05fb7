// A temporary folder of a test's own, removed with everything in it when the
// object goes.
#pragma once

#include <string>

class TempFolder {
public:
    TempFolder();  // a new, empty folder under the system's temporary folder
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    // Writes `bytes` to file(name) and returns its path.
    std::string write(const std::string& name, const std::string& bytes) const;
    // The names of the entries in the folder, sorted.
    std::string listing() const;

private:
    std::string path_;
};

// A file's bytes ("" when it cannot be read).
std::string file_contents(const std::string& path);
