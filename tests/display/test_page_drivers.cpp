// The page-addressed OLED and LCD drivers against their command tables:
// init, one whole frame, one partial window, and the small commands.
#include <gtest/gtest.h>

#include <quorrel/display/frame.h>
#include <quorrel/display/sh1106.h>
#include <quorrel/display/ssd1306.h>
#include <quorrel/display/st7565.h>

#include "tests/display/transcript.h"

namespace quorrel::display {
namespace {

using test::cmd;
using test::dat;
using test::pulse_reset;
using test::Step;
using test::wait;

std::vector<Step> ssd1306_init(uint8_t mux, uint8_t com_pins, uint8_t contrast) {
    // Here parameters travel in the same command call as their command byte, unlike the e-paper
    // drivers, whose parameters are sent as data. The three arguments are what differs between the
    // modules.
    return {pulse_reset(),         cmd({0xAE}),           cmd({0xD5, 0x80}), cmd({0xA8, mux}),  cmd({0xD3, 0x00}),
            cmd({0x40}),           cmd({0x8D, 0x14}),     cmd({0x20, 0x00}), cmd({0xA1}),       cmd({0xC8}),
            cmd({0xDA, com_pins}), cmd({0x81, contrast}), cmd({0xD9, 0xF1}), cmd({0xDB, 0x40}), cmd({0xA4}),
            cmd({0xA6}),           cmd({0x2E}),           cmd({0xAF})};
}

TEST(Ssd1306, InitForBothModuleHeights) {
    struct Case {
        Ssd1306Panel panel;
        std::vector<Step> expected;
    };
    // The first argument is the height less one: 64 - 1 = 0x3F and 32 - 1 = 0x1F.
    const Case cases[] = {{ssd1306_128x64, ssd1306_init(0x3F, 0x12, 0xCF)},
                          {ssd1306_128x32, ssd1306_init(0x1F, 0x02, 0x8F)}};
    for (const Case& c : cases) {
        auto wire = test::make_wire();
        Ssd1306 oled(*wire, c.panel);
        oled.init();
        EXPECT_EQ(test::steps_of(*wire), c.expected) << c.panel.height;
    }
}

TEST(Ssd1306, WholeFrameIsOneWindowOfPages) {
    FrameBuffers<128, 32> buffers;
    Frame frame(buffers);
    frame.renderer().set_pixel(0, 0, true);
    frame.renderer().set_pixel(1, 7, true);
    frame.renderer().set_pixel(127, 31, true);
    auto wire = test::make_wire();
    Ssd1306 oled(*wire, ssd1306_128x32);
    // The driver is not initialized first, so the transcript begins directly with the window
    // commands.
    frame.flush(oled);
    const auto steps = test::steps_of(*wire);
    ASSERT_GE(steps.size(), 2u);
    EXPECT_EQ(steps[0], cmd({0x21, 0x00, 0x7F}));
    EXPECT_EQ(steps[1], cmd({0x22, 0x00, 0x03}));
    // How the picture is split into data calls is left open. No command may come between them, and
    // the joined bytes are compared below.
    for (std::size_t i = 2; i < steps.size(); ++i) EXPECT_EQ(steps[i].call, Call::data);
    std::vector<uint8_t> ram(128 * 4, 0);
    // Each byte is eight rows of one column with the top row in bit 0, so row 0 gives 0x01 and row
    // 7 gives 0x80.
    ram[0] = 0x01;
    ram[1] = 0x80;
    // Row 31 is page 3, bit 7, so the last pixel is the top bit of the last byte.
    ram[3 * 128 + 127] = 0x80;
    EXPECT_EQ(test::data_bytes_of(*wire), ram);
}

TEST(Ssd1306, PartialWindowCoversWholePages) {
    FrameBuffers<128, 64> buffers;
    Frame frame(buffers);
    auto wire = test::make_wire();
    Ssd1306 oled(*wire);
    frame.flush(oled);
    wire->clear();
    frame.renderer().draw_line(10, 7, 10, 8, true);  // straddles pages 0 and 1
    EXPECT_EQ(frame.flush(oled), (Region{10, 0, 1, 16}));
    // The window is one column wide, so each page is a single byte. Row 7 is the top bit of page 0
    // and row 8 the lowest bit of page 1.
    const std::vector<Step> expected = {cmd({0x21, 10, 10}), cmd({0x22, 0, 1}), dat({0x80}), dat({0x01})};
    EXPECT_EQ(test::steps_of(*wire), expected);
}

TEST(Sh1106, InitAndPageWritesOffsetByTwoColumns) {
    auto wire = test::make_wire();
    Sh1106 oled(*wire);
    oled.init();
    const std::vector<Step> init = {
        pulse_reset(),     cmd({0xAE}), cmd({0xD5, 0x80}), cmd({0xA8, 0x3F}), cmd({0xD3, 0x00}), cmd({0x40}),
        cmd({0xAD, 0x8B}), cmd({0xA1}), cmd({0xC8}),       cmd({0xDA, 0x12}), cmd({0x81, 0x80}), cmd({0xD9, 0x22}),
        cmd({0xDB, 0x35}), cmd({0x32}), cmd({0xA4}),       cmd({0xA6}),       cmd({0xAF})};
    EXPECT_EQ(test::steps_of(*wire), init);

    FrameBuffers<128, 64> buffers;
    Frame frame(buffers);
    // Removes the init steps, so that the page indices below start from zero.
    wire->clear();
    frame.flush(oled);  // whole: eight pages, each addressed at column 2
    const auto steps = test::steps_of(*wire);
    // Five steps per page: the page, the low and high halves of the column, then 128 bytes in two
    // data calls of 64. The assert keeps the indexing below in range.
    ASSERT_EQ(steps.size(), 8u * 5u);
    for (std::size_t page = 0; page < 8; ++page) {
        EXPECT_EQ(steps[page * 5 + 0], cmd({static_cast<uint8_t>(0xB0 + page)}));
        EXPECT_EQ(steps[page * 5 + 1], cmd({0x02}));
        EXPECT_EQ(steps[page * 5 + 2], cmd({0x10}));
        EXPECT_EQ(steps[page * 5 + 3], dat(std::vector<uint8_t>(64, 0)));
        EXPECT_EQ(steps[page * 5 + 4], dat(std::vector<uint8_t>(64, 0)));
    }

    wire->clear();
    frame.renderer().set_pixel(100, 63, true);  // page 7, RAM column 102 = 0x66
    frame.flush(oled);
    // The column is split into nibbles, low one first: 0x66 gives 0x06 and 0x10 + 6 = 0x16. Row 63
    // is bit 7 of its page, hence 0x80.
    const std::vector<Step> partial = {cmd({0xB7}), cmd({0x06}), cmd({0x16}), dat({0x80})};
    EXPECT_EQ(test::steps_of(*wire), partial);
}

TEST(St7565, InitPowersUpInThreeSteps) {
    struct Case {
        St7565Panel panel;
        uint8_t ratio, volume;
    };
    for (const Case& c : {Case{st7565_128x64, 0x26, 0x1C}, Case{st7567_128x64, 0x25, 0x20}}) {
        auto wire = test::make_wire();
        St7565 lcd(*wire, c.panel);
        lcd.init();
        // The three power commands 0x2C, 0x2E and 0x2F each set one more bit than the one before,
        // and each is followed by its own wait. Sending just the last would skip the staged start.
        const std::vector<Step> expected = {
            pulse_reset(),         cmd({0xE2}), wait(1),     cmd({0xA2}), cmd({0xA0}), cmd({0xC8}), cmd({c.ratio}),
            cmd({0x81, c.volume}), cmd({0x2C}), wait(50),    cmd({0x2E}), wait(50),    cmd({0x2F}), wait(50),
            cmd({0x40}),           cmd({0xA6}), cmd({0xA4}), cmd({0xAF})};
        EXPECT_EQ(test::steps_of(*wire), expected);
    }
}

TEST(St7565, PartialWindowSetsHighNibbleFirstWithTheModuleOffset) {
    // A copy, so changing the offset does not touch the shared panel description.
    St7565Panel panel = st7565_128x64;
    panel.first_column = 4;
    auto wire = test::make_wire();
    St7565 lcd(*wire, panel);
    FrameBuffers<128, 64> buffers;
    Frame frame(buffers);
    frame.flush(lcd);
    wire->clear();
    frame.renderer().set_pixel(30, 20, true);  // page 2, bit 4, column 34 = 0x22
    frame.flush(lcd);
    // The column nibbles go out high one first, the reverse of the SH1106 order above: 30 + 4 =
    // 0x22 gives 0x12, then 0x02. Row 20 is 2 * 8 + 4, so the data is 1 << 4 = 0x10.
    const std::vector<Step> expected = {cmd({0xB2}), cmd({0x12}), cmd({0x02}), dat({0x10})};
    EXPECT_EQ(test::steps_of(*wire), expected);
}

TEST(PageDrivers, SmallCommands) {
    // Both drivers write to this one wire without init, so the transcript is just the small
    // commands in call order.
    auto wire = test::make_wire();
    Ssd1306 oled(*wire);
    oled.set_contrast(0x42);
    oled.set_inverted(true);
    oled.sleep();
    oled.wake();
    St7565 lcd(*wire);
    lcd.set_contrast(0xFF);  // six bits of electronic volume
    lcd.sleep();
    lcd.wake();
    // The contrast of 0xFF arrives as 0x3F, the largest six-bit value. The LCD sleeps with two
    // commands, 0xAE then 0xA5, and wakes by undoing them in reverse order, while the OLED needs
    // one command each way.
    const std::vector<Step> expected = {cmd({0x81, 0x42}), cmd({0xA7}), cmd({0xAE}), cmd({0xAF}), cmd({0x81, 0x3F}),
                                        cmd({0xAE}),       cmd({0xA5}), cmd({0xA4}), cmd({0xAF})};
    EXPECT_EQ(test::steps_of(*wire), expected);
}

}  // namespace
}  // namespace quorrel::display
