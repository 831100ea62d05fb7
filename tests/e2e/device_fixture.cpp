// The device host's fixture.
#include "tests/e2e/device_fixture.h"

#include <stdlib.h>

#include "host/detail/window_picture.h"
#include "tests/e2e/device_frame.h"

using namespace quorrel;

namespace fs = std::filesystem;

namespace e2e {

ScratchFolder::ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "quorrel_e2e_XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    if (!path.empty()) fs::remove_all(path, ignored);
}

std::vector<std::string> ScratchFolder::names() const {
    std::vector<std::string> all;
    for (const auto& entry : fs::directory_iterator(path)) all.push_back(entry.path().filename().string());
    return all;
}

std::unique_ptr<RunningProgram> DeviceTest::launch_device(std::vector<std::string> arguments, bool terminal) {
    LaunchOptions options;
    options.display = display.name();
    options.stdout_to_pipe = true;
    options.stdin_at_end = !terminal;
    options.arguments = std::move(arguments);
    auto program = std::make_unique<RunningProgram>(QUORREL_DEVICE_HOST_PATH, options);
    EXPECT_TRUE(program->ok()) << "could not start " << QUORREL_DEVICE_HOST_PATH;
    return program;
}

XWindow DeviceTest::wait_for_titled(const char* title, Millis timeout) {
    const XWindow window = find_window(display.connection(), title, timeout);
    EXPECT_NE(window, 0u) << "no mapped window titled " << title;
    return window;
}

std::vector<uint8_t> expected_device_window(const PanelGeometry& geometry, int32_t zoom, const PanelLook& look) {
    const std::vector<uint8_t> bits = device_raster(geometry.width, geometry.height);
    PanelLook flat = look;
    flat.zoom = 1;
    flat.grid = false;
    PanelImage picture;
    compose_window_picture(to_rgba(bits.data(), geometry.width, geometry.height, flat), geometry, zoom, look, picture);
    return picture.rgba;
}

std::string line_with(const std::string& text, const std::string& marker) {
    const auto at = text.find(marker);
    if (at == std::string::npos) return {};
    const auto start = text.rfind('\n', at);
    const auto end = text.find('\n', at);
    const auto from = start == std::string::npos ? 0 : start + 1;
    return text.substr(from, (end == std::string::npos ? text.size() : end) - from);
}

}  // namespace e2e
