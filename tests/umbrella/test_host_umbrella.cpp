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
    CommandLineBuffer line{};  // command_line.h: two letters, one erased
    int32_t length = 0;
    for (const int byte : {int{'h'}, int{'i'}, 127}) edit_command_line(line, length, byte, nullptr);
    EXPECT_STREQ(line, "h");
    EpaperPanelModel model;  // epaper_panel_model.h
    EXPECT_FALSE(model.settling(0));
}

}  // namespace

}  // namespace quorrel
