// The Sharp memory LCD driver against the line protocol: mode byte, 1-based
// line addresses bit-reversed for the wire, dummy bytes, VCOM flipping.
#include <gtest/gtest.h>

#include <quorrel/display/emulated_sharp_memory_lcd.h>
#include <quorrel/display/frame.h>
#include <quorrel/display/sharp_memory_lcd.h>

#include "tests/display/transcript.h"

namespace quorrel::display {
namespace {

using test::dat;
using test::Step;

const Step select_on{Call::select_on, {}, 0};
const Step select_off{Call::select_off, {}, 0};

TEST(SharpMemoryLcd, InitClearsAllAndVcomFlipsEveryTransfer) {
    auto wire = test::make_wire();
    SharpMemoryLcd lcd(*wire, ls013b7dh03);
    lcd.init();
    lcd.toggle_vcom();
    lcd.toggle_vcom();
    const std::vector<Step> expected = {select_on,  dat({0x20, 0x00}), select_off,        select_on, dat({0x40, 0x00}),
                                        select_off, select_on,         dat({0x00, 0x00}), select_off};
    EXPECT_EQ(test::steps_of(*wire), expected);
}

TEST(SharpMemoryLcd, WholeFrameAndOneLine) {
    FrameBuffers<128, 128> buffers;
    Frame frame(buffers);
    frame.renderer().set_pixel(0, 0, true);
    frame.renderer().set_pixel(127, 127, true);
    auto wire = test::make_wire();
    SharpMemoryLcd lcd(*wire, ls013b7dh03);
    frame.flush(lcd);
    auto steps = test::steps_of(*wire);
    ASSERT_EQ(steps.size(), 1u + 1u + 128u + 1u + 1u);
    EXPECT_EQ(steps[0], select_on);
    EXPECT_EQ(steps[1], dat({0x80}));
    for (std::size_t y = 0; y < 128; ++y) {
        std::vector<uint8_t> line(18, 0xFF);  // white; ink is 0
        line[0] = reversed_bits(static_cast<uint8_t>(y + 1));
        line[17] = 0x00;
        if (y == 0) line[1] = 0x7F;
        if (y == 127) line[16] = 0xFE;
        EXPECT_EQ(steps[2 + y], dat(line)) << y;
    }
    EXPECT_EQ(steps[130], dat({0x00}));
    EXPECT_EQ(steps[131], select_off);

    wire->clear();
    frame.renderer().set_pixel(9, 2, true);  // line 3: address 0b00000011 reversed
    EXPECT_EQ(frame.flush(lcd), (Region{0, 2, 128, 1}));
    std::vector<uint8_t> line(18, 0xFF);
    line[0] = 0xC0;
    line[2] = 0xBF;
    line[17] = 0x00;
    const std::vector<Step> expected = {select_on, dat({0xC0}), dat(line), dat({0x00}), select_off};
    EXPECT_EQ(test::steps_of(*wire), expected);
}

TEST(SharpMemoryLcd, WideLinesOfTheLargePanel) {
    FrameBuffers<400, 240> buffers;
    Frame frame(buffers);
    auto wire = test::make_wire();
    SharpMemoryLcd lcd(*wire, ls027b7dh01);
    frame.flush(lcd);
    const auto steps = test::steps_of(*wire);
    ASSERT_EQ(steps.size(), 4u + 240u);
    EXPECT_EQ(steps[2 + 239].bytes.size(), 52u);  // address, 50 bytes, dummy
    EXPECT_EQ(steps[2 + 239].bytes[0], reversed_bits(240));
}

TEST(SharpMemoryLcd, EveryTransferFlipsVcomOnTheGlass) {
    EmulatedSharpMemoryLcd glass(128, 128);
    SharpMemoryLcd lcd(glass, ls013b7dh03);
    FrameBuffers<128, 128> buffers;
    Frame frame(buffers);
    lcd.init();
    frame.renderer().draw_line(0, 0, 127, 127, true);
    frame.flush(lcd);
    lcd.toggle_vcom();
    lcd.toggle_vcom();
    EXPECT_EQ(glass.vcom_changes(), 3);
    EXPECT_EQ(glass.lines_written(), 128);
    EXPECT_TRUE(glass.lit(64, 64));
    EXPECT_FALSE(glass.lit(64, 65));
}

TEST(Layouts, ReversedBits) {
    EXPECT_EQ(reversed_bits(0x01), 0x80);
    EXPECT_EQ(reversed_bits(0xC5), 0xA3);
    for (int b = 0; b < 256; ++b) EXPECT_EQ(reversed_bits(reversed_bits(static_cast<uint8_t>(b))), b);
}

}  // namespace
}  // namespace quorrel::display
