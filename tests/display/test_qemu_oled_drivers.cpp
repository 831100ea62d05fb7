// The two OLED controllers of the emulated Stellaris boards, against the
// byte streams of their command tables: init, a whole frame, a window.
#include <gtest/gtest.h>

#include <quorrel/display/frame.h>
#include <quorrel/display/ssd0303.h>
#include <quorrel/display/ssd0323.h>

#include "tests/display/transcript.h"

namespace quorrel::display {
namespace {

using test::cmd;
using test::dat;
using test::Step;

TEST(Ssd0323, InitSendsTheCommandTableInOrder) {
    auto wire = test::make_wire();
    Ssd0323 oled(*wire);
    oled.init();
    const std::vector<Step> expected = {
        test::pulse_reset(),     cmd({0xAE}),
        cmd({0x15, 0x00, 0x3F}), cmd({0x75, 0x00, 0x3F}),
        cmd({0x81, 0x50}),       cmd({0x85}),
        cmd({0xA0, 0x52}),       cmd({0xA1, 0x00}),
        cmd({0xA2, 0x40}),       cmd({0xA4}),
        cmd({0xA8, 0x3F}),       cmd({0xB1, 0x22}),
        cmd({0xB2, 0x46}),       cmd({0xB3, 0x41}),
        cmd({0xBF, 0x0D}),       cmd({0xBE, 0x02}),
        cmd({0xBC, 0x10}),       cmd({0xB8, 0x01, 0x11, 0x22, 0x32, 0x43, 0x54, 0x65, 0x76}),
        cmd({0xAD, 0x03}),       cmd({0xAF}),
    };
    EXPECT_EQ(test::steps_of(*wire), expected);
    // Horizontal increment: the emulated controller honours bit 2 of the remap.
    EXPECT_EQ(expected[6].bytes[1] & 0x04, 0);
}

TEST(Ssd0323, WholeFrameIsOneWindowOfNibbleRows) {
    FrameBuffers<128, 64> buffers;
    Frame frame(buffers);
    frame.renderer().set_pixel(0, 0, true);     // high nibble of the first byte
    frame.renderer().set_pixel(127, 63, true);  // low nibble of the last
    auto wire = test::make_wire();
    Ssd0323 oled(*wire);
    EXPECT_EQ(frame.flush(oled), (Region{0, 0, 128, 64}));
    const auto steps = test::steps_of(*wire);
    ASSERT_EQ(steps.size(), 2u + 64u);
    EXPECT_EQ(steps[0], cmd({0x15, 0x00, 0x3F}));
    EXPECT_EQ(steps[1], cmd({0x75, 0x00, 0x3F}));
    const auto data = test::data_bytes_of(*wire);
    ASSERT_EQ(data.size(), 64u * 64u);
    EXPECT_EQ(data.front(), 0xF0);
    EXPECT_EQ(data.back(), 0x0F);
    for (std::size_t i = 1; i + 1 < data.size(); ++i) ASSERT_EQ(data[i], 0) << i;
}

TEST(Ssd0323, PartialWindowRoundsToByteColumns) {
    FrameBuffers<128, 64> buffers;
    Frame frame(buffers);
    auto wire = test::make_wire();
    Ssd0323 oled(*wire, 9);
    frame.flush(oled);
    wire->clear();
    frame.renderer().draw_line(5, 10, 8, 10, true);  // columns 5..8: byte columns 2..4
    EXPECT_EQ(frame.flush(oled), (Region{4, 10, 6, 1}));
    const std::vector<Step> expected = {cmd({0x15, 0x02, 0x04}), cmd({0x75, 0x0A, 0x0A}), dat({0x09, 0x99, 0x90})};
    EXPECT_EQ(test::steps_of(*wire), expected);
}

TEST(Ssd0323, InvertedInSoftwareFlipsTheNibbles) {
    FrameBuffers<128, 64> buffers;
    Frame frame(buffers);
    frame.renderer().set_pixel(1, 0, true);
    auto wire = test::make_wire();
    Ssd0323 oled(*wire);
    oled.set_inverted(true);
    frame.flush(oled);
    const auto data = test::data_bytes_of(*wire);
    EXPECT_EQ(data[0], 0xF0);
    EXPECT_EQ(data[1], 0xFF);
}

TEST(Ssd0303, InitSendsOneCommandPerCall) {
    auto wire = test::make_wire();
    Ssd0303 oled(*wire);
    oled.init();
    const std::vector<Step> expected = {
        test::pulse_reset(), cmd({0xAE}),       cmd({0xAD, 0x8B}), cmd({0xA8, 0x0F}), cmd({0xD3, 0x00}),
        cmd({0x40}),         cmd({0xA1}),       cmd({0xC8}),       cmd({0x81, 0x80}), cmd({0xD5, 0x50}),
        cmd({0xD8, 0x00}),   cmd({0xD9, 0x22}), cmd({0xDA, 0x12}), cmd({0xDB, 0x0F}), cmd({0xA4}),
        cmd({0xA6}),         cmd({0xAF}),
    };
    EXPECT_EQ(test::steps_of(*wire), expected);
}

TEST(Ssd0303, WholeFrameAddressesEachPageAtColumn36) {
    FrameBuffers<96, 16> buffers;
    Frame frame(buffers);
    frame.renderer().set_pixel(0, 0, true);    // page 0, column 36, bit 0
    frame.renderer().set_pixel(95, 15, true);  // page 1, column 131, bit 7
    auto wire = test::make_wire();
    Ssd0303 oled(*wire);
    frame.flush(oled);
    const auto steps = test::steps_of(*wire);
    std::vector<uint8_t> page0(64, 0), page0b(32, 0), page1(64, 0), page1b(32, 0);
    page0[0] = 0x01;
    page1b[31] = 0x80;
    const std::vector<Step> expected = {
        cmd({0xB0}), cmd({0x04}), cmd({0x12}), dat(page0), dat(page0b),
        cmd({0xB1}), cmd({0x04}), cmd({0x12}), dat(page1), dat(page1b),
    };
    EXPECT_EQ(steps, expected);
}

TEST(Ssd0303, PartialWindowIsWholePagesOfItsColumns) {
    FrameBuffers<96, 16> buffers;
    Frame frame(buffers);
    auto wire = test::make_wire();
    Ssd0303 oled(*wire);
    frame.flush(oled);
    wire->clear();
    frame.renderer().draw_line(60, 9, 61, 10, true);  // rows 9, 10 of page 1; column 96 = 0x60
    EXPECT_EQ(frame.flush(oled), (Region{60, 8, 2, 8}));
    const std::vector<Step> expected = {cmd({0xB1}), cmd({0x00}), cmd({0x16}), dat({0x02, 0x04})};
    EXPECT_EQ(test::steps_of(*wire), expected);
}

TEST(Ssd0303, InvertContrastSleepAndWake) {
    auto wire = test::make_wire();
    Ssd0303 oled(*wire);
    oled.set_inverted(true);
    oled.set_inverted(false);
    oled.set_contrast(0x33);
    oled.sleep();
    oled.wake();
    const std::vector<Step> expected = {cmd({0xA7}), cmd({0xA6}), cmd({0x81, 0x33}), cmd({0xAE}), cmd({0xAF})};
    EXPECT_EQ(test::steps_of(*wire), expected);
}

}  // namespace
}  // namespace quorrel::display
