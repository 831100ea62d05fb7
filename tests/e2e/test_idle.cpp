// An idle emulator costs next to nothing: it presents only when the picture
// changes, not on every pass of its loop.
#include <thread>

#include "tests/e2e/device_fixture.h"

using namespace quorrel;

namespace e2e {
namespace {

class IdleTest : public DeviceTest, public ::testing::WithParamInterface<int> {};

TEST_P(IdleTest, UsesUnderTwoPercentOfACore) {
    const std::string zoom = std::to_string(GetParam());
    // No terminal: the loop's waits are then plain sleeps, the dearer case.
    auto program = launch_device({"--zoom", zoom, "--invert", "0"}, false);
    const XWindow window = wait_for_titled("Device");
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(program->wait_for_output("open zoom " + zoom + "\n", 5s)) << program->output();

    std::this_thread::sleep_for(1000ms);  // past start-up's own costs
    const double cpu0 = program->cpu_seconds();
    const auto t0 = Clock::now();
    std::this_thread::sleep_for(3s);
    const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
    const double share = (program->cpu_seconds() - cpu0) / wall;
    RecordProperty("idle_share_of_a_core", std::to_string(share));
    std::printf("idle at zoom %s: %.2f %% of a core\n", zoom.c_str(), 100 * share);
    EXPECT_LT(share, 0.02) << "at zoom " << zoom;
}

INSTANTIATE_TEST_SUITE_P(Zooms, IdleTest, ::testing::Values(1, 4), [](const ::testing::TestParamInfo<int>& param_info) {
    return "Zoom" + std::to_string(param_info.param);
});

}  // namespace
}  // namespace e2e
