// The e-paper drivers against their command tables: init, a whole frame
// (full update), a window (partial update), deep sleep.
#include <gtest/gtest.h>

#include <quorrel/display/frame.h>
#include <quorrel/display/ssd1680.h>
#include <quorrel/display/uc8151.h>
#include <quorrel/display/uc8176.h>

#include "tests/display/transcript.h"

namespace quorrel::display {
namespace {

using test::cmd;
using test::dat;
using test::pulse_reset;
using test::Step;
using test::wait;

// Appends the steps of an e-paper command: its byte, then its parameters as data.
void ec(std::vector<Step>& s, uint8_t op, std::vector<uint8_t> parameters = {}) {
    // Command byte and parameters are two separate steps here. An empty list adds no data step,
    // because a bare command is expected to make no data call.
    s.push_back(cmd({op}));
    if (!parameters.empty()) s.push_back(dat(std::move(parameters)));
}

TEST(Ssd1680, InitForBothPanels) {
    struct Case {
        Ssd1680Panel panel;
        uint8_t last_gate_low;
    };
    // The expected byte is the panel height less one: 250 - 1 = 0xF9 and 200 - 1 = 0xC7.
    for (const Case& c : {Case{ssd1680_122x250, 0xF9}, Case{ssd1681_200x200, 0xC7}}) {
        auto wire = test::make_wire();
        Ssd1680 epd(*wire, c.panel);
        EXPECT_TRUE(epd.init());
        // The plain test wire is expected to give fixed waits such as this one. BusyWire, further
        // down, shows the same init polling in one-millisecond waits instead.
        std::vector<Step> expected = {pulse_reset(), wait(100)};
        ec(expected, 0x12);
        expected.push_back(wait(100));
        ec(expected, 0x01, {c.last_gate_low, 0x00, 0x00});
        ec(expected, 0x11, {0x03});
        ec(expected, 0x3C, {0x05});
        ec(expected, 0x21, {0x00, 0x80});
        ec(expected, 0x18, {0x80});
        expected.push_back(wait(100));
        EXPECT_EQ(test::steps_of(*wire), expected);
    }
}

TEST(Ssd1680, WholeFrameWritesBothRamsAndUpdatesInFull) {
    FrameBuffers<122, 250> buffers;
    Frame frame(buffers);
    frame.renderer().set_pixel(121, 249, true);  // the last pixel: bit 1 of the row's 16th byte
    auto wire = test::make_wire();
    Ssd1680 epd(*wire);
    frame.flush(epd);
    std::vector<Step> expected;
    // A full update loads the same picture into both RAMs before the refresh, and the window and
    // start address are sent again for the second RAM.
    for (uint8_t ram : {uint8_t{0x24}, uint8_t{0x26}}) {
        // Columns are counted in bytes, so 122 pixels need 16 of them and the last is 0x0F. Rows
        // are counted singly, low byte first, with 249 = 0xF9 as the last.
        ec(expected, 0x44, {0x00, 0x0F});
        ec(expected, 0x45, {0x00, 0x00, 0xF9, 0x00});
        ec(expected, 0x4E, {0x00});
        ec(expected, 0x4F, {0x00, 0x00});
        ec(expected, ram);
        for (int y = 0; y < 250; ++y) {
            std::vector<uint8_t> row(16, 0xFF);  // white, padding included
            // Column 121 is 15 * 8 + 1, so its mask is 0x80 >> 1 = 0x40. Clearing that bit in a
            // white byte leaves 0xBF.
            if (y == 249) row[15] = 0xBF;        // ink is 0
            expected.push_back(dat(row));
        }
    }
    ec(expected, 0x22, {0xF7});
    ec(expected, 0x20);
    expected.push_back(wait(4000));
    EXPECT_EQ(test::steps_of(*wire), expected);
    EXPECT_EQ(epd.last_update(), EpaperUpdate::full);
}

TEST(Ssd1680, WindowUpdatesPartiallyThenCopiesToTheOldRam) {
    FrameBuffers<200, 200> buffers;
    Frame frame(buffers);
    auto wire = test::make_wire();
    Ssd1680 epd(*wire, ssd1681_200x200);
    frame.flush(epd);
    // The first flush is a full one. Dropping its steps leaves the transcript to the partial
    // update alone.
    wire->clear();
    frame.renderer().draw_line(9, 259, 17, 259, true);  // below the panel: nothing changed, nothing sent
    EXPECT_TRUE(frame.flush(epd).empty());
    EXPECT_EQ(wire->size(), 0u);
    frame.renderer().draw_line(9, 150, 17, 150, true);  // columns 9..17: byte columns 1..2
    // The returned region is the one sent, widened to whole bytes: columns 9..17 become 8..23.
    EXPECT_EQ(frame.flush(epd), (Region{8, 150, 16, 1}));
    std::vector<Step> expected;
    // Called twice, since the driver sets the window and start address anew before writing each
    // RAM.
    auto window = [&] {
        ec(expected, 0x44, {0x01, 0x02});
        ec(expected, 0x45, {150, 0x00, 150, 0x00});
        ec(expected, 0x4E, {0x01});
        ec(expected, 0x4F, {150, 0x00});
    };
    window();
    ec(expected, 0x24);
    // Ink is 0. Columns 9..15 are the low seven bits of the first byte, giving 0x80, and columns
    // 16 and 17 are the top two bits of the second, giving 0x3F.
    expected.push_back(dat({0x80, 0x3F}));
    ec(expected, 0x22, {0xFF});
    ec(expected, 0x20);
    expected.push_back(wait(1000));
    // The second RAM is written after the refresh has finished, because until then it must still
    // hold the old picture that the partial update is compared with.
    window();
    ec(expected, 0x26);
    expected.push_back(dat({0x80, 0x3F}));
    EXPECT_EQ(test::steps_of(*wire), expected);
    EXPECT_EQ(epd.last_update(), EpaperUpdate::partial);

    wire->clear();
    // One changed pixel would otherwise go out as a partial update, so a full one here can come
    // only from this switch.
    epd.allow_partial(false);
    frame.renderer().set_pixel(0, 0, true);
    frame.flush(epd);
    EXPECT_EQ(epd.last_update(), EpaperUpdate::full);
}

TEST(Ssd1680, DeepSleepAndWake) {
    auto wire = test::make_wire();
    Ssd1680 epd(*wire);
    epd.sleep();
    std::vector<Step> expected;
    ec(expected, 0x10, {0x01});
    EXPECT_EQ(test::steps_of(*wire), expected);
    wire->clear();
    epd.wake();  // init again: the reset pin first
    // Comparing the first step is enough to show that waking starts over from the reset, as the
    // whole init sequence is checked in the first test.
    EXPECT_EQ(test::steps_of(*wire).front(), pulse_reset());
}

TEST(Uc8151, InitFullAndPartialAndSleep) {
    auto wire = test::make_wire();
    Uc8151 epd(*wire);
    EXPECT_TRUE(epd.init());
    std::vector<Step> expected = {pulse_reset(), wait(100)};
    ec(expected, 0x06, {0x17, 0x17, 0x17});
    ec(expected, 0x04);
    expected.push_back(wait(200));
    ec(expected, 0x00, {0x1F});
    // The width is a single byte, 0x80 = 128, while the height takes two with the high byte first:
    // 0x0128 = 256 + 40 = 296.
    ec(expected, 0x61, {0x80, 0x01, 0x28});  // 128 x 296
    ec(expected, 0x50, {0x97});
    EXPECT_EQ(test::steps_of(*wire), expected);

    FrameBuffers<296, 128> buffers;  // the badge: the panel turned a quarter
    Frame frame(buffers, Mounting::rotate_90);
    wire->clear();
    frame.flush(epd);
    expected.clear();
    ec(expected, 0x13);
    // The native picture is sent, not the logical one: 296 rows of 128 / 8 = 16 white bytes, with
    // no window command before them.
    for (int y = 0; y < 296; ++y) expected.push_back(dat(std::vector<uint8_t>(16, 0xFF)));
    ec(expected, 0x12);
    expected.push_back(wait(4000));
    EXPECT_EQ(test::steps_of(*wire), expected);

    wire->clear();
    frame.renderer().set_pixel(5, 0, true);  // logical (5, 0) is native (127, 5)
    EXPECT_EQ(frame.flush(epd), (Region{120, 5, 8, 1}));
    expected.clear();
    ec(expected, 0x91);
    // The horizontal edges are one byte each, 120 and 127. The vertical edges are two bytes each,
    // high byte first, and both are row 5.
    ec(expected, 0x90, {120, 127, 0x00, 5, 0x00, 5, 0x01});
    ec(expected, 0x13);
    // Native column 127 is the last of the byte that starts at 120, so its bit is the lowest one,
    // and ink clears it.
    expected.push_back(dat({0xFE}));
    ec(expected, 0x12);
    expected.push_back(wait(2000));
    ec(expected, 0x92);
    EXPECT_EQ(test::steps_of(*wire), expected);

    wire->clear();
    epd.sleep();
    expected.clear();
    ec(expected, 0x02);
    expected.push_back(wait(200));
    ec(expected, 0x07, {0xA5});
    EXPECT_EQ(test::steps_of(*wire), expected);
}

TEST(Uc8176, TwoByteResolutionAndWindowEdges) {
    auto wire = test::make_wire();
    Uc8176 epd(*wire, uc8176_400x300);
    epd.init();
    const auto steps = test::steps_of(*wire);
    // Stops the test before steps[8] and steps[9] could be read past the end of the vector.
    ASSERT_GE(steps.size(), 10u);
    EXPECT_EQ(steps[8], cmd({0x61}));
    EXPECT_EQ(steps[9], dat({0x01, 0x90, 0x01, 0x2C}));  // 400 x 300

    FrameBuffers<400, 300> buffers;
    Frame frame(buffers);
    frame.flush(epd);
    wire->clear();
    frame.renderer().draw_line(260, 290, 270, 290, true);  // byte columns 32..33
    EXPECT_EQ(frame.flush(epd), (Region{256, 290, 16, 1}));
    std::vector<Step> expected;
    ec(expected, 0x91);
    // Unlike the narrower panel above, the horizontal edges also need two bytes: 0x0100 = 256 and
    // 0x010F = 271. Row 290 = 0x0122 is both first and last.
    ec(expected, 0x90, {0x01, 0x00, 0x01, 0x0F, 0x01, 0x22, 0x01, 0x22, 0x01});
    ec(expected, 0x13);
    // Columns 260..263 clear the low half of the first byte, and 264..270 clear the top seven bits
    // of the second.
    expected.push_back(dat({0xF0, 0x01}));
    ec(expected, 0x12);
    expected.push_back(wait(2000));
    ec(expected, 0x92);
    EXPECT_EQ(test::steps_of(*wire), expected);
}

// A busy line is polled every millisecond and its end is reported.
struct BusyWire : test::Wire {
    int32_t busy_polls_left = 3;
    // The count is tested before it is lowered: 3, 2 and 1 report busy, 0 reports idle. It then
    // goes negative, so later polls are idle at once.
    bool busy() { return busy_polls_left-- > 0; }
};

TEST(EpaperBusy, PolledUntilLowAndATimeoutIsReported) {
    auto wire = std::make_unique<BusyWire>();
    // The driver is a template over its bus, so it is built on BusyWire itself to reach busy().
    Ssd1680 epd(*wire);
    EXPECT_TRUE(epd.init());
    const auto steps = test::steps_of(*wire);
    EXPECT_EQ(steps[1], wait(1));  // reset, then three polls that found it busy
    EXPECT_EQ(steps[3], wait(1));
    // Far more polls than the driver is expected to make before it gives up, so the line never
    // goes idle within this init.
    wire->busy_polls_left = 1 << 30;  // a stuck panel
    EXPECT_FALSE(epd.init());
    EXPECT_FALSE(epd.ready());
}

}  // namespace
}  // namespace quorrel::display
