// Temporary folders for tests.
#include "tests/support/temp_folder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorrel_test_XXXXXX").string();
    // A throw here means the object was never built, so its destructor does not run and no removal
    // is tried.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // Errors go into the unused code because an exception leaving a destructor would end the
    // program.
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::write(const std::string& name, const std::string& bytes) const {
    const std::string p = file(name);
    // The temporary stream is closed when the statement ends, so the file can be reopened as soon
    // as the path is returned.
    std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return p;
}

std::string TempFolder::listing() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting gives a string that a test can compare exactly.
    std::sort(names.begin(), names.end());
    std::string joined;
    for (const std::string& n : names) joined += (joined.empty() ? "" : " ") + n;
    return joined;
}

std::string file_contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Stream-buffer iterators copy every byte, whitespace included, which formatted reading would
    // skip.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
