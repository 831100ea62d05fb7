// An emulator that cannot open says why in one line and stays closed,
// without a window ever being made.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include <quorrel/host/emulator.h>

namespace quorrel {

namespace {

// DISPLAY as the test wants it, put back afterwards.
struct DisplayVariable {
    // Empty means that DISPLAY was not set at all, which differs from being set to an empty
    // string.
    std::optional<std::string> saved;
    explicit DisplayVariable(const char* value) {
        // The value is copied into a string at once, because setenv or unsetenv may invalidate the
        // pointer from getenv.
        if (const char* now = std::getenv("DISPLAY")) saved = now;
        if (value)
            setenv("DISPLAY", value, 1);
        else
            unsetenv("DISPLAY");
    }
    ~DisplayVariable() {
        if (saved)
            setenv("DISPLAY", saved->c_str(), 1);
        else
            unsetenv("DISPLAY");
    }
};

HostOptions without_terminal() {
    HostOptions options;
    options.terminal = false;
    return options;
}

TEST(EmulatorRefusals, ARefusedDescriptionNamesTheFieldUnderTheTitle) {
    PanelDescription panel;
    panel.title = "Badge";
    // The panel is refused for this value before a display matters, so the test leaves DISPLAY as
    // it is.
    panel.rotation = 45;
    ::testing::internal::CaptureStderr();
    Emulator emulator(panel, without_terminal());
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(emulator.is_open());
    EXPECT_EQ(emulator.error(), "Badge: rotation 45 is not 0, 90, 180 or 270");
    // The printed text is exactly the error and one newline. The title takes the place of the
    // program's name as the prefix; the untitled panels below get the program's name.
    EXPECT_EQ(printed, emulator.error() + "\n");
    EXPECT_EQ(emulator.refresh(), 0) << "a closed emulator does not refresh";
    EXPECT_TRUE(emulator.poll(0).empty());
}

TEST(EmulatorRefusals, NoDisplayIsOneLineWithTheProgramsPrefix) {
    // Declared before the emulator and so destroyed after it: DISPLAY stays unset for the
    // emulator's whole life.
    const DisplayVariable unset(nullptr);
    ::testing::internal::CaptureStderr();
    // A default description passes the field checks, so opening gets as far as the display.
    Emulator emulator(PanelDescription{}, without_terminal());
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(emulator.is_open());
    EXPECT_EQ(printed, "quorrel: could not open the display: DISPLAY is not set\n");
}

TEST(EmulatorRefusals, TheFrameFunctionHostReturnsOneForARefusedPanel) {
    EmulatorOptions options;
    options.panel.height = 5000;
    options.host.terminal = false;
    ::testing::internal::CaptureStderr();
    bool drew = false;
    // The callback records any call through the reference to drew. A refused panel must end with
    // status 1 and without a single frame drawn.
    const int status = run_emulator(options, [&drew](LowLevelRenderer&, const FrameInfo&) { drew = true; });
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    EXPECT_FALSE(drew);
    EXPECT_EQ(printed, "quorrel: height 5000 is outside 1 to 4096\n");
}

}  // namespace

}  // namespace quorrel
