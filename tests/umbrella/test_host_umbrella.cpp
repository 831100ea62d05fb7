// quorrel/host/host.h alone reaches every part of the host library.
#include <quorrel/host/host.h>

#include <gtest/gtest.h>

namespace quorrel {

namespace {

TEST(HostUmbrella, ReachesEveryHeader) {
    const PanelDescription panel;  // panel_description.h
    EXPECT_EQ(panel_problem(panel), "");
    EXPECT_STREQ(key_name(Key::enter), "enter");  // input_event.h
    InstantPanel instant;                         // panel_model.h
    EXPECT_FALSE(instant.settling(0));
    const auto run = &run_emulator;  // emulator.h
    EXPECT_NE(run, nullptr);
    EXPECT_GT(kCommandLineCapacity, 0);  // command_line.h
    EpaperPanelModel model;              // epaper_panel_model.h
    EXPECT_FALSE(model.settling(0));
}

}  // namespace

}  // namespace quorrel
