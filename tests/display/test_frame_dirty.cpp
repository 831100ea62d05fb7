// The dirty region over random drawing sequences: every changed pixel lies
// inside it (it is in fact their bounding box), and flushing only it leaves
// an emulated controller showing the same picture as flushing everything,
// which is the picture drawn, for every mounting.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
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
#include <quorrel/fonts/fonts.h>

namespace quorrel::display {
namespace {

// The four turns and the four reflections, which together are all the ways a rectangular raster
// can be laid onto a panel along its axes.
constexpr Mounting all_mountings[] = {Mounting::none,       Mounting::rotate_90,     Mounting::rotate_180,
                                      Mounting::rotate_270, Mounting::mirror_x,      Mounting::mirror_y,
                                      Mounting::transpose,  Mounting::anti_transpose};

// One random renderer call, reaching a little past every edge.
void random_call(LowLevelRenderer& r, std::mt19937& rng) {
    const int32_t w = r.get_width(), h = r.get_height();
    // Gives -20 to w + 19, so with a width of 128 the range is -20..147 and shapes get clipped at
    // both edges. The row helper does the same with the height.
    auto x = [&] { return static_cast<int32_t>(rng() % static_cast<uint32_t>(w + 40)) - 20; };
    auto y = [&] { return static_cast<int32_t>(rng() % static_cast<uint32_t>(h + 40)) - 20; };
    auto small = [&] { return static_cast<int32_t>(rng() % 24); };
    // One call in four draws unlit, so that pixels going dark are also tested as changes.
    const bool color = rng() % 4 != 0;
    switch (rng() % 10) {
        case 0:
            r.draw_line(x(), y(), x(), y(), color);
            break;
        case 1:
            r.draw_filled_rectangle(x(), y(), small(), small(), color);
            break;
        case 2:
            r.draw_circle(x(), y(), small(), color);
            break;
        case 3:
            r.draw_filled_circle(x(), y(), small() / 2, color);
            break;
        case 4:
            // draw_string takes no color, so the text color has to be set first; the comma
            // operator guarantees that order.
            r.set_text_color(color), r.draw_string(x(), y(), "Glass 42", 1);
            break;
        case 5:
            r.set_pixel(x(), y(), color);
            break;
        case 6:
            // Extents are even numbers from 0 to 46 and shifts run from -12 to 11, so empty
            // rectangles and moves in both directions occur.
            r.scroll_rect(x(), y(), small() * 2, small() * 2, small() - 12, small() - 12, color);
            break;
        case 7:
            r.draw_thick_line(x(), y(), x(), y(), 1 + small() / 4, LowLevelRenderer::StrokeCap::round, color);
            break;
        case 8:
            // With the outer one-in-ten choice this happens about once in 80 calls. More often, it
            // would make nearly every region the whole raster and hide mistakes in small ones.
            if (rng() % 8 == 0) r.invert_buffer();  // now and then, the whole raster
            break;
        default:
            // The two radii are drawn independently, 0..11 and 0..23, so the first can be larger
            // than the second.
            r.draw_ring(x(), y(), small() / 2, small(), color);
            break;
    }
}

Region changed_box(const std::vector<uint8_t>& before, const uint8_t* now, Size s) {
    // Starts empty, and united() with an empty region returns the other one, so the first changed
    // pixel sets the box. With no change the result stays empty. Reading single pixels keeps spare
    // bits out of the comparison.
    Region box;
    for (int32_t y = 0; y < s.height; ++y)
        for (int32_t x = 0; x < s.width; ++x)
            if (packed::get_pixel(before.data(), s.width, s.height, x, y) !=
                packed::get_pixel(now, s.width, s.height, x, y))
                box = united(box, {x, y, 1, 1});
    return box;
}

// Drives `steps` random flushes through a dirty-flushing pair and a
// whole-flushing pair of driver and emulated controller.
template <class Emulated, class MakeDriver>
void check_dirty_flushes(Size panel, Mounting m, std::function<std::unique_ptr<Emulated>()> make_emulated,
                         MakeDriver make_driver, uint32_t seed) {
    // For a 128 x 64 panel turned by 90 degrees the user draws on 64 x 128. The panel size stays
    // native throughout, and the raster buffers are logical.
    const Size logical = native_size(panel, m);  // a turn is its own size swap
    const std::size_t bytes = static_cast<std::size_t>(packed::byte_count(logical.width, logical.height));
    // Frame is given bare pointers to raster and shadow, so both are declared before it and are
    // never resized while it is in use. The other two hold the raster before a step's drawing and
    // the picture read back from the panel.
    std::vector<uint8_t> raster(bytes), shadow(bytes), last(bytes), shown(bytes);
    Frame frame(raster.data(), shadow.data(), logical, m);
    auto dirty_panel = make_emulated(), whole_panel = make_emulated();
    auto dirty_driver = make_driver(*dirty_panel);
    auto whole_driver = make_driver(*whole_panel);
    dirty_driver.init();
    whole_driver.init();
    // A fixed seed makes the run repeatable, so a reported step number can be reached again.
    std::mt19937 rng(seed);
    for (int step = 0; step < 40; ++step) {
        // Must be copied before the drawing. The previous step ended in a flush, so this copy is
        // also what the dirty region is measured against.
        last.assign(raster.begin(), raster.end());
        // Between 0 and 4 calls. A step with none checks that the dirty region is empty and that
        // flushing it leaves the panel unchanged.
        const int calls = static_cast<int>(rng() % 5);
        for (int i = 0; i < calls; ++i) random_call(frame.renderer(), rng);
        if (step > 0) {  // the first flush is whole by design
            const Region expected = changed_box(last, raster.data(), logical);
            // Has to come before the flush, which leaves the dirty region empty. Equality is
            // stricter than coverage: a box that is too large fails as well.
            ASSERT_EQ(frame.dirty(), expected) << "step " << step;
        }
        frame.flush(dirty_driver);
        // Bypasses the dirty region and sends the whole native picture, so this panel serves as
        // the reference for the other.
        whole_driver.update(frame.native(), Region{0, 0, panel.width, panel.height});
        picture_to_logical(*dirty_panel, shown.data(), logical, m);
        for (int32_t y = 0; y < logical.height; ++y)
            for (int32_t x = 0; x < logical.width; ++x) {
                // The emulators are asked in panel coordinates, the rasters in logical ones, so
                // each point is converted before the two panels are compared.
                const Point n = to_native(Point{x, y}, logical, m);
                ASSERT_EQ(dirty_panel->lit(n.x, n.y), whole_panel->lit(n.x, n.y)) << "step " << step;
                // The two panels could agree and both be wrong, so the picture read back is also
                // compared with what was drawn.
                ASSERT_EQ(packed::get_pixel(shown.data(), logical.width, logical.height, x, y),
                          packed::get_pixel(raster.data(), logical.width, logical.height, x, y))
                    << "step " << step << " at " << x << "," << y;
            }
        ASSERT_TRUE(frame.dirty().empty());
    }
}

TEST(FrameDirty, Ssd1306EveryMounting) {
    uint32_t seed = 1;
    for (Mounting m : all_mountings) {
        // A failed ASSERT leaves just the helper, and the loop goes on with the next mounting. The
        // trace tells which mounting a failure belongs to.
        SCOPED_TRACE(static_cast<int>(m));
        // The emulator type is spelled out because it cannot be deduced from a lambda passed as a
        // std::function. The driver's type follows from the second lambda.
        check_dirty_flushes<EmulatedPageOled>(
            {128, 64}, m, [] { return std::make_unique<EmulatedPageOled>(PageOledChip::ssd1306, 128, 64); },
            [](EmulatedPageOled& e) { return Ssd1306<EmulatedPageOled>(e); }, seed++);
    }
}

TEST(FrameDirty, Sh1106EveryMounting) {
    uint32_t seed = 100;
    for (Mounting m : all_mountings) {
        SCOPED_TRACE(static_cast<int>(m));
        // The last argument matches the two-column offset at which the driver addresses this
        // controller's RAM.
        check_dirty_flushes<EmulatedPageOled>(
            {128, 64}, m, [] { return std::make_unique<EmulatedPageOled>(PageOledChip::sh1106, 128, 64, 2); },
            [](EmulatedPageOled& e) { return Sh1106<EmulatedPageOled>(e); }, seed++);
    }
}

TEST(FrameDirty, Ssd1680EveryMountingWithPartialUpdates) {
    uint32_t seed = 200;
    for (Mounting m : all_mountings) {
        SCOPED_TRACE(static_cast<int>(m));
        // The width of 122 is 15 * 8 + 2, so windows at the right edge end in a partly used byte.
        // Steps after the first also depend on the second RAM having been kept up to date.
        check_dirty_flushes<EmulatedSsd1680>(
            {122, 250}, m, [] { return std::make_unique<EmulatedSsd1680>(122, 250); },
            [](EmulatedSsd1680& e) { return Ssd1680<EmulatedSsd1680>(e); }, seed++);
    }
}

TEST(FrameDirty, Ssd0303EveryMounting) {
    uint32_t seed = 300;
    for (Mounting m : all_mountings) {
        SCOPED_TRACE(static_cast<int>(m));
        check_dirty_flushes<EmulatedPageOled>(
            {96, 16}, m, [] { return std::make_unique<EmulatedPageOled>(PageOledChip::ssd0303, 96, 16, 36); },
            [](EmulatedPageOled& e) { return Ssd0303<EmulatedPageOled>(e); }, seed++);
    }
}

TEST(FrameDirty, Ssd0323EveryMounting) {
    uint32_t seed = 400;
    for (Mounting m : all_mountings) {
        SCOPED_TRACE(static_cast<int>(m));
        // Two pixels share a byte on this controller, so a region with an odd edge takes in a
        // neighboring pixel, which must keep its value.
        check_dirty_flushes<EmulatedSsd0323>(
            {128, 64}, m, [] { return std::make_unique<EmulatedSsd0323>(); },
            [](EmulatedSsd0323& e) { return Ssd0323<EmulatedSsd0323>(e); }, seed++);
    }
}

TEST(FrameDirty, SharpMemoryLcdEveryMounting) {
    uint32_t seed = 500;
    for (Mounting m : all_mountings) {
        SCOPED_TRACE(static_cast<int>(m));
        // A square panel has the same size in every mounting, so a wrong turn would show up in the
        // pixel comparison and not as a size mismatch.
        check_dirty_flushes<EmulatedSharpMemoryLcd>(
            {128, 128}, m, [] { return std::make_unique<EmulatedSharpMemoryLcd>(128, 128); },
            [](EmulatedSharpMemoryLcd& e) { return SharpMemoryLcd<EmulatedSharpMemoryLcd>(e, ls013b7dh03); }, seed++);
    }
}

TEST(Frame, WithoutShadowEveryFlushIsWhole) {
    FrameBuffers<16, 8> buffers;
    // With no shadow there is no earlier picture to compare with, so the dirty region is the whole
    // logical raster, even after a flush.
    Frame frame(buffers.raster, nullptr, {16, 8}, Mounting::rotate_90);
    EXPECT_EQ(frame.dirty(), (Region{0, 0, 16, 8}));
    EXPECT_EQ(frame.panel_size(), (Size{8, 16}));
    EmulatedPageOled oled(PageOledChip::ssd1306, 8, 16);
    // The driver's panel has to be the turned size, 8 x 16, or the frame would refuse it.
    Ssd1306<EmulatedPageOled> driver(oled, {8, 16, 0x12, 0x80, true});
    EXPECT_EQ(frame.flush(driver), (Region{0, 0, 8, 16}));
    EXPECT_EQ(frame.flush(driver), (Region{0, 0, 8, 16}));
}

TEST(Frame, RefusesADriverOfAnotherSize) {
    FrameBuffers<128, 64> buffers;
    Frame frame(buffers, Mounting::rotate_90);  // native 64 x 128: not this panel
    EmulatedPageOled oled(PageOledChip::ssd1306, 128, 64);
    Ssd1306<EmulatedPageOled> driver(oled);
    EXPECT_TRUE(frame.flush(driver).empty());
    // A refused flush must not count as shown. The region is in logical coordinates, hence 128 x
    // 64 and not the turned size.
    EXPECT_EQ(frame.dirty(), (Region{0, 0, 128, 64}));  // still owed
}

TEST(Frame, PanelPointsComeBackInTheUsersCoordinates) {
    FrameBuffers<296, 128> buffers;
    Frame frame(buffers, Mounting::rotate_90);
    EmulatedPageOled oled(PageOledChip::ssd1306, 128, 64);
    Ssd1306<EmulatedPageOled> wrong(oled);
    frame.renderer().set_pixel(3, 4, true);
    EXPECT_TRUE(frame.flush(wrong).empty());
    // Row 4 becomes panel column 127 - 4 = 123 and column 3 becomes row 3; from_panel() undoes
    // this. The refused flush just before shows that the conversion follows the frame's mounting
    // and not the last driver.
    EXPECT_EQ(frame.from_panel(to_native(Point{3, 4}, {296, 128}, Mounting::rotate_90)), (Point{3, 4}));
    EXPECT_EQ(frame.from_panel(Point{127, 0}), (Point{0, 0}));  // the panel's top right is the user's top left
}

TEST(Frame, InvalidateMakesTheNextFlushWhole) {
    FrameBuffers<128, 64> buffers;
    Frame frame(buffers);
    EmulatedPageOled oled(PageOledChip::ssd1306, 128, 64);
    Ssd1306<EmulatedPageOled> driver(oled);
    frame.flush(driver);
    EXPECT_TRUE(frame.dirty().empty());
    frame.invalidate();
    // Nothing was drawn since the last flush, so the whole region comes from invalidate() alone.
    EXPECT_EQ(frame.flush(driver), (Region{0, 0, 128, 64}));
    frame.renderer().set_pixel(9, 9, true);
    // One pixel is dirty, yet all of it is sent, and afterwards nothing is owed, just as after an
    // ordinary flush.
    EXPECT_EQ(frame.flush_all(driver), (Region{0, 0, 128, 64}));
    EXPECT_TRUE(frame.dirty().empty());
}

TEST(Frame, SpareBitsAreNoPixels) {
    FrameBuffers<5, 3> buffers;  // 15 pixels in 2 bytes: one spare bit
    Frame frame(buffers);
    EmulatedPageOled oled(PageOledChip::ssd1306, 5, 3);
    Ssd1306<EmulatedPageOled> driver(oled, {5, 3, 0x02, 0x80, true});
    frame.flush(driver);
    // The 15 pixels fill the first byte and the top seven bits of the second. A comparison by
    // whole bytes would report a change here.
    buffers.raster[1] ^= 0x01;  // only the spare bit
    EXPECT_TRUE(frame.dirty().empty());
}

}  // namespace
}  // namespace quorrel::display
