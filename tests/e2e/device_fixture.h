// The device host under test: started with a panel on its command line, its
// window found by title, its printed events and the pictures it should show.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <quorrel/panel/panel_look.h>
#include <quorrel/host/panel_description.h>
#include "tests/e2e/program_fixture.h"

namespace e2e {

// A folder of the test's own, removed with everything in it.
struct ScratchFolder {
    std::filesystem::path path;
    ScratchFolder();
    ~ScratchFolder();
    std::vector<std::string> names() const;
};

class DeviceTest : public ProgramTest {
protected:
    // device_host with `arguments`, standard output to a pipe (so lines end
    // in "\n"), standard input the terminal.
    std::unique_ptr<RunningProgram> launch_device(std::vector<std::string> arguments, bool terminal = true);
    XWindow wait_for_titled(const char* title, Millis timeout = 10s);
};

// The device frame as the window shows it for this panel, zoom and look.
std::vector<uint8_t> expected_device_window(const quorrel::PanelGeometry& geometry, int32_t zoom,
                                            const quorrel::PanelLook& look);

// The line of `text` that contains `marker`, without its end; empty if none.
std::string line_with(const std::string& text, const std::string& marker);

}  // namespace e2e
