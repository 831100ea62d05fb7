// A window that opens says nothing it was not asked to: under Xvfb the GL
// driver cannot set vertical sync, and the note SFML prints about it on
// every start is not passed on.
#include <thread>

#include "tests/e2e/device_fixture.h"

namespace e2e {
namespace {

using QuietStartTest = DeviceTest;

TEST_F(QuietStartTest, TheProgramAndAnOwnLoopStartWithNothingOnStandardError) {
    auto device = launch_device({"--title", "Quiet"});
    ASSERT_NE(wait_for_titled("Quiet"), 0u);
    auto program = launch();
    ASSERT_NE(wait_for_window(), 0u);
    std::this_thread::sleep_for(700ms);  // past the first refreshes
    EXPECT_EQ(device->error_output(), "");
    EXPECT_EQ(program->error_output(), "");
}

}  // namespace
}  // namespace e2e
