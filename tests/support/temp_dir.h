// Test support: a fresh temporary directory of the test's own, removed with
// everything in it when the test ends.
#pragma once

#include <filesystem>
#include <string>

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    // The names of the files in it, sorted.
    std::string listing() const;

private:
    std::filesystem::path dir_;
};
