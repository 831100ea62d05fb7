// The emulated controllers against hand-written byte sequences from the
// command tables, what they say about unknown commands, and hostile bytes.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include <quorrel/display/emulated_page_oled.h>
#include <quorrel/display/emulated_sharp_memory_lcd.h>
#include <quorrel/display/emulated_ssd0323.h>
#include <quorrel/display/emulated_ssd1680.h>

namespace quorrel::display {
namespace {

template <class C>
void cmd(C& c, std::vector<uint8_t> b) {
    c.command(b.data(), b.size());
}
template <class C>
void dat(C& c, std::vector<uint8_t> b) {
    c.data(b.data(), b.size());
}

TEST(EmulatedSsd1306, PageAddressingByHand) {
    EmulatedPageOled oled(PageOledChip::ssd1306, 128, 64);
    cmd(oled, {0xAF, 0xB3, 0x05, 0x12});  // on, page 3, column 0x25
    dat(oled, {0x81, 0xFF});
    EXPECT_EQ(oled.ram(3, 0x25), 0x81);
    EXPECT_EQ(oled.ram(3, 0x26), 0xFF);
    EXPECT_TRUE(oled.lit(0x25, 24));
    EXPECT_FALSE(oled.lit(0x25, 25));
    EXPECT_TRUE(oled.lit(0x25, 31));
    // Page mode wraps at the end of the page, in the same page.
    cmd(oled, {0xB0, 0x0F, 0x17});
    dat(oled, {0x01, 0x02});
    EXPECT_EQ(oled.ram(0, 127), 0x01);
    EXPECT_EQ(oled.ram(0, 0), 0x02);
}

TEST(EmulatedSsd1306, HorizontalWindowWrapsToTheNextPage) {
    EmulatedPageOled oled(PageOledChip::ssd1306, 128, 64);
    cmd(oled, {0x20, 0x00, 0x21, 10, 11, 0x22, 2, 3});
    dat(oled, {1, 2, 3, 4});
    EXPECT_EQ(oled.ram(2, 10), 1);
    EXPECT_EQ(oled.ram(2, 11), 2);
    EXPECT_EQ(oled.ram(3, 10), 3);
    EXPECT_EQ(oled.ram(3, 11), 4);
    EXPECT_EQ(oled.ram(2, 12), 0);
    dat(oled, {5});
    EXPECT_EQ(oled.ram(2, 10), 5);                    // past the window's end: back to its start
    cmd(oled, {0x20, 0x01, 0x21, 0, 1, 0x22, 0, 1});  // vertical
    dat(oled, {7, 8, 9});
    EXPECT_EQ(oled.ram(0, 0), 7);
    EXPECT_EQ(oled.ram(1, 0), 8);
    EXPECT_EQ(oled.ram(0, 1), 9);
}

TEST(EmulatedSsd1306, ContrastInverseEntireOnAndDisplayOff) {
    EmulatedPageOled oled(PageOledChip::ssd1306, 128, 64);
    dat(oled, {0x01});
    EXPECT_FALSE(oled.lit(0, 0));  // off after reset
    cmd(oled, {0xAF});
    EXPECT_TRUE(oled.lit(0, 0));
    cmd(oled, {0x81, 0x12});
    EXPECT_EQ(oled.contrast(), 0x12);
    cmd(oled, {0xA7});
    EXPECT_FALSE(oled.lit(0, 0));
    EXPECT_TRUE(oled.lit(1, 0));
    cmd(oled, {0xA6, 0xA5});
    EXPECT_TRUE(oled.lit(5, 5));
    cmd(oled, {0xA4, 0xAE});
    EXPECT_FALSE(oled.lit(0, 0));
}

TEST(EmulatedSh1106, TwoColumnOffsetAndNoWindowCommands) {
    EmulatedPageOled oled(PageOledChip::sh1106, 128, 64, 2);
    cmd(oled, {0xAF, 0xB0, 0x02, 0x10});
    dat(oled, {0x01});
    EXPECT_TRUE(oled.lit(0, 0));
    cmd(oled, {0xB1, 0x03, 0x18});  // column 131, the last of the RAM
    dat(oled, {0xFF, 0xFF});        // the second byte goes nowhere
    EXPECT_EQ(oled.ram(1, 131), 0xFF);
    EXPECT_EQ(oled.ram(1, 0), 0x00);
    testing::internal::CaptureStderr();
    cmd(oled, {0x21, 0x21});  // the SSD1306's window: not this chip's
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "SH1106 (emulated): unknown command 0x21 ignored\n");  // once
    EXPECT_EQ(oled.unknown().count(), 1);
}

TEST(EmulatedSsd1680, RamWindowsAndActivationByHand) {
    EmulatedSsd1680 epd(122, 250);
    cmd(epd, {0x44});
    dat(epd, {0x01, 0x02});
    cmd(epd, {0x45});
    dat(epd, {0x05, 0x00, 0x06, 0x00});
    cmd(epd, {0x4E});
    dat(epd, {0x01});
    cmd(epd, {0x4F});
    dat(epd, {0x05, 0x00});
    cmd(epd, {0x24});
    dat(epd, {0x80, 0x01, 0xFF});  // row 5 bytes 1, 2; then row 6 byte 1
    EXPECT_TRUE(epd.ram_bit(0x24, 8, 5));
    EXPECT_TRUE(epd.ram_bit(0x24, 23, 5));
    EXPECT_TRUE(epd.ram_bit(0x24, 15, 6));
    EXPECT_FALSE(epd.lit(9, 5));  // the glass is white until an update
    cmd(epd, {0x22});
    dat(epd, {0xFF});
    cmd(epd, {0x20});
    EXPECT_FALSE(epd.lit(8, 5));  // RAM 1 is white
    EXPECT_TRUE(epd.lit(9, 5));   // RAM 0 is ink: on, in the raster's sense
    EXPECT_EQ(epd.partial_updates(), 1);
    cmd(epd, {0x22});
    dat(epd, {0xF7});
    cmd(epd, {0x20});
    EXPECT_EQ(epd.full_updates(), 1);
}

TEST(EmulatedSsd1680, DecrementingEntryAndDeepSleep) {
    EmulatedSsd1680 epd(16, 4);
    cmd(epd, {0x11});
    dat(epd, {0x00});  // X and Y decrementing, X first
    cmd(epd, {0x4E});
    dat(epd, {0x01});
    cmd(epd, {0x4F});
    dat(epd, {0x03, 0x00});
    cmd(epd, {0x24});
    dat(epd, {0x01, 0x80, 0x01});  // (1, 3), (0, 3), then (1, 2)
    EXPECT_TRUE(epd.ram_bit(0x24, 15, 3));
    EXPECT_TRUE(epd.ram_bit(0x24, 0, 3));
    EXPECT_TRUE(epd.ram_bit(0x24, 15, 2));
    cmd(epd, {0x10});
    dat(epd, {0x01});
    EXPECT_TRUE(epd.asleep());
    cmd(epd, {0x24});
    dat(epd, {0xFF});
    EXPECT_FALSE(epd.ram_bit(0x24, 8, 3));  // asleep: ignored
    epd.reset();
    EXPECT_FALSE(epd.asleep());
}

TEST(EmulatedSsd1680, UnknownCommandReportedOnce) {
    EmulatedSsd1680 epd(122, 250);
    testing::internal::CaptureStderr();
    cmd(epd, {0x99, 0x99, 0x12, 0x99});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "SSD1680 (emulated): unknown command 0x99 ignored\n");
}

TEST(EmulatedSsd0323, WindowsAndBothIncrementsByHand) {
    EmulatedSsd0323 oled;
    cmd(oled, {0xAF, 0x15, 0x02, 0x03, 0x75, 0x01, 0x02});
    dat(oled, {0xF1, 0x23, 0x45, 0x67, 0x89});  // rows 1 and 2 of byte columns 2, 3; then back to the start
    EXPECT_EQ(oled.level(4, 1), 0x08);          // the fifth byte overwrote the first
    EXPECT_EQ(oled.level(5, 1), 0x09);
    EXPECT_EQ(oled.level(6, 1), 0x02);
    EXPECT_EQ(oled.level(7, 2), 0x07);
    cmd(oled, {0xA0, 0x04, 0x15, 0x00, 0x01, 0x75, 0x00, 0x01});  // vertical increment
    dat(oled, {0x10, 0x20, 0x30});
    EXPECT_EQ(oled.level(0, 0), 1);
    EXPECT_EQ(oled.level(0, 1), 2);
    EXPECT_EQ(oled.level(2, 0), 3);
    cmd(oled, {0xA7});
    EXPECT_EQ(oled.level(0, 0), 14);
    cmd(oled, {0xA4, 0xAE});
    EXPECT_FALSE(oled.lit(0, 0));
}

TEST(EmulatedSsd0303, NinetySixColumnsFrom36AndNoWrap) {
    EmulatedPageOled oled(PageOledChip::ssd0303, 96, 16, 36);
    cmd(oled, {0xAF, 0xB1, 0x04, 0x12});  // page 1, column 36
    dat(oled, {0x80});
    EXPECT_TRUE(oled.lit(0, 15));
    cmd(oled, {0xB9, 0x03, 0x18});  // page 9 is page 1; column 131
    dat(oled, {0x01, 0xFF});        // the second byte is past the RAM: dropped
    EXPECT_TRUE(oled.lit(95, 8));
    EXPECT_EQ(oled.ram(1, 0), 0);
    cmd(oled, {0xD8, 0x00, 0xA7});
    EXPECT_FALSE(oled.lit(95, 8));
}

TEST(EmulatedSharpMemoryLcd, LinesClearAllAndVcomByHand) {
    EmulatedSharpMemoryLcd lcd(128, 128);
    lcd.select(true);
    std::vector<uint8_t> transfer = {0x80, 0x40};                           // write, VCOM low; line 2 (0b10 reversed)
    for (int i = 0; i < 16; ++i) transfer.push_back(i == 0 ? 0x7F : 0xFF);  // only (0, 1) is ink
    transfer.push_back(0x00);                                               // the line's dummy
    transfer.push_back(0x00);                                               // the transfer's dummy: no line 0
    transfer.push_back(0x7F);                                               // after the end: ignored
    dat(lcd, transfer);
    lcd.select(false);
    EXPECT_TRUE(lcd.lit(0, 1));
    EXPECT_FALSE(lcd.lit(1, 1));
    EXPECT_EQ(lcd.lines_written(), 1);
    dat(lcd, {0x80, 0x80, 0x00});  // not selected: ignored
    EXPECT_EQ(lcd.lines_written(), 1);
    lcd.select(true);
    dat(lcd, {0x60, 0x00});  // clear all, VCOM high
    lcd.select(false);
    EXPECT_FALSE(lcd.lit(0, 1));
    EXPECT_EQ(lcd.vcom_changes(), 1);
}

// Random bytes, commands and data mixed, never write outside the RAM (the
// address sanitizer build checks the writes; here the state stays sane).
TEST(EmulatedControllers, HostileBytesStayInside) {
    std::mt19937 rng(42);
    testing::internal::CaptureStderr();
    for (int round = 0; round < 200; ++round) {
        EmulatedPageOled ssd(PageOledChip::ssd1306, 128, 64), sh(PageOledChip::sh1106, 128, 64, 2);
        EmulatedSsd1680 epd(200, 200);
        EmulatedSsd0323 grey;
        EmulatedPageOled s0303(PageOledChip::ssd0303, 96, 16, 36);
        EmulatedSharpMemoryLcd sharp(400, 240);
        sharp.select(true);
        for (int i = 0; i < 400; ++i) {
            std::vector<uint8_t> b(1 + rng() % 8);
            for (auto& v : b) v = static_cast<uint8_t>(rng());
            const bool as_data = rng() % 2 != 0;
            for (auto* c : {&ssd, &sh}) (as_data ? c->data(b.data(), b.size()) : c->command(b.data(), b.size()));
            as_data ? epd.data(b.data(), b.size()) : epd.command(b.data(), b.size());
            as_data ? grey.data(b.data(), b.size()) : grey.command(b.data(), b.size());
            as_data ? s0303.data(b.data(), b.size()) : s0303.command(b.data(), b.size());
            if (rng() % 16 == 0) sharp.select(rng() % 2 != 0);
            sharp.data(b.data(), b.size());
        }
        EXPECT_FALSE(ssd.lit(128, 0));
        EXPECT_EQ(sh.ram(8, 0), 0);
    }
    testing::internal::GetCapturedStderr();
}

}  // namespace
}  // namespace quorrel::display
