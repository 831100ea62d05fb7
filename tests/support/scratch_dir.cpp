/*
 * Gives a test its own folder for as long as the object lives, with helpers to fill it, list it
 * and read files back as raw bytes. The constructor sets path_ only once the folder exists, and
 * the destructor relies on that: an empty path_ means there is nothing to remove.
 */
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

namespace quorrel {

ScratchDir::ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorrel_test_XXXXXX").string();
    // mkdtemp writes the unique name over the X's in place, so it needs a writable buffer, and
    // path_ can be taken only afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "could not make a scratch folder from " << pattern;
        return;
    }
    path_ = pattern;
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

std::string ScratchDir::listing() const {
    std::vector<std::string> names;
    std::error_code ignored;
    // Entries of subfolders are listed too, by their path relative to the folder. The iteration
    // order is unspecified, hence the sort.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored))
        names.push_back(std::filesystem::relative(entry.path(), path_).string());
    std::sort(names.begin(), names.end());
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : " ") + n;
    return out;
}

std::string ScratchDir::write(const std::string& name, const std::string& bytes) const {
    const std::string p = file(name);
    // Binary mode keeps line ends as given. The unnamed stream closes at the end of this
    // statement, before the path is returned.
    std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return p;
}

std::string file_contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace quorrel
