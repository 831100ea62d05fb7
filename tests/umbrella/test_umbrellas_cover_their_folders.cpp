// Each component's umbrella header includes every public header of its
// folder, so "everything in one include" stays true as headers are added.
// A header that only forwards an old name to its new home is left out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string text_of(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Umbrella {
    const char* folder;  // from the source root, holding include/quorrel/<name>/
    const char* name;
    const char* header;
};

TEST(Umbrellas, EachIncludesEveryHeaderOfItsFolder) {
    const Umbrella umbrellas[] = {
        {"panel", "panel", "panel.h"},    {"files", "files", "files.h"}, {"headless", "headless", "headless.h"},
        {"images", "images", "images.h"}, {"host", "host", "host.h"},    {"display", "display", "display.h"},
    };
    for (const Umbrella& u : umbrellas) {
        const fs::path folder = fs::path(QUORREL_SOURCE_DIR) / u.folder / "include" / "quorrel" / u.name;
        const std::string umbrella = text_of(folder / u.header);
        ASSERT_FALSE(umbrella.empty()) << folder / u.header;
        int checked = 0;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string file = entry.path().filename().string();
            if (file == u.header || entry.path().extension() != ".h") continue;
            if (text_of(entry.path()).find("this name still ") != std::string::npos) continue;  // a forwarder
            const std::string include = std::string("#include <quorrel/") + u.name + "/" + file + ">";
            EXPECT_NE(umbrella.find(include), std::string::npos) << u.header << " misses " << file;
            ++checked;
        }
        EXPECT_GT(checked, 0) << folder;
    }
}

}  // namespace
