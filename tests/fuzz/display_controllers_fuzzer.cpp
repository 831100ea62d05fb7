// Fuzzes the emulated panel controllers (SSD1306, SH1106, SSD0303, SSD0323,
// SSD1680, Sharp memory LCD) with
// any stream of command and data bytes: nothing may be read or written
// outside their RAM (the sanitizers see the arrays' bounds), and after the
// reset pin, the driver's init and a whole flush each must show exactly the
// picture drawn, whatever the stream left behind.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <quorrel/display/emulated_page_oled.h>
#include <quorrel/display/emulated_sharp_memory_lcd.h>
#include <quorrel/display/emulated_ssd0323.h>
#include <quorrel/display/emulated_picture.h>
#include <quorrel/display/emulated_ssd1680.h>
#include <quorrel/display/frame.h>
#include <quorrel/display/sh1106.h>
#include <quorrel/display/sharp_memory_lcd.h>
#include <quorrel/display/ssd0303.h>
#include <quorrel/display/ssd0323.h>
#include <quorrel/display/ssd1306.h>
#include <quorrel/display/ssd1680.h>
#include "tests/fuzz/fuzz_input.h"

using namespace quorrel;
using namespace quorrel::display;

namespace {

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "display_controllers_fuzzer: %s\n", what);
        std::abort();
    }
}

// The input as chunks: a header byte (bit 0: data or command, bits 1..5:
// length less one), then the chunk's bytes.
template <class Controller>
void feed(Controller& c, FuzzInput& in) {
    uint8_t chunk[32];
    while (!in.exhausted()) {
        const uint8_t header = in.byte();
        const std::size_t n = 1 + ((header >> 1) & 0x1F);
        for (std::size_t i = 0; i < n; ++i) chunk[i] = in.byte();
        if (header & 1)
            c.data(chunk, n);
        else
            c.command(chunk, n);
    }
}

template <class Controller, class Driver>
void recovers(Controller& c, Driver& driver, Size panel) {
    std::vector<uint8_t> raster(static_cast<std::size_t>(packed::byte_count(panel.width, panel.height)));
    std::vector<uint8_t> shown(raster.size());
    Frame frame(raster.data(), nullptr, panel, Mounting::none);
    frame.renderer().draw_line(0, 0, panel.width - 1, panel.height - 1, true);
    frame.renderer().draw_string(1, 1, "Q7", 1);
    if constexpr (requires { c.reset(); }) c.reset();  // the reset pin, where the panel has one
    driver.init();
    frame.flush(driver);
    picture_to_logical(c, shown.data(), panel, Mounting::none);
    for (int32_t y = 0; y < panel.height; ++y)
        for (int32_t x = 0; x < panel.width; ++x)
            check(packed::get_pixel(shown.data(), panel.width, panel.height, x, y) ==
                      packed::get_pixel(raster.data(), panel.width, panel.height, x, y),
                  "the picture after reset, init and a whole flush is not the one drawn");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    switch (in.byte() % 6) {
        case 0: {
            auto c = std::make_unique<EmulatedPageOled>(PageOledChip::ssd1306, 128, 64);
            feed(*c, in);
            Ssd1306<EmulatedPageOled> driver(*c);
            recovers(*c, driver, {128, 64});
            break;
        }
        case 1: {
            auto c = std::make_unique<EmulatedPageOled>(PageOledChip::sh1106, 128, 64, 2);
            feed(*c, in);
            Sh1106<EmulatedPageOled> driver(*c);
            recovers(*c, driver, {128, 64});
            break;
        }
        case 3: {
            auto c = std::make_unique<EmulatedPageOled>(PageOledChip::ssd0303, 96, 16, 36);
            feed(*c, in);
            Ssd0303<EmulatedPageOled> driver(*c);
            recovers(*c, driver, {96, 16});
            break;
        }
        case 4: {
            auto c = std::make_unique<EmulatedSsd0323>();
            feed(*c, in);
            Ssd0323<EmulatedSsd0323> driver(*c);
            recovers(*c, driver, {128, 64});
            break;
        }
        case 5: {
            // No D/C line: commands and data are one stream, framed by chip select.
            auto c = std::make_unique<EmulatedSharpMemoryLcd>(400, 240);
            c->select(true);
            feed(*c, in);
            c->select(false);
            SharpMemoryLcd<EmulatedSharpMemoryLcd> driver(*c, ls027b7dh01);
            recovers(*c, driver, {400, 240});
            break;
        }
        default: {
            auto c = std::make_unique<EmulatedSsd1680>(122, 250);
            feed(*c, in);
            Ssd1680<EmulatedSsd1680> driver(*c);
            recovers(*c, driver, {122, 250});
            break;
        }
    }
    return 0;
}
