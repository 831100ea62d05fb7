// Three views of one flush, side by side, each pixel a 2 x 2 block: the
// frame as drawn (250 x 122) with the dirty region the frame found; the
// panel's native raster (122 x 250) with that region turned and then
// rounded out to the controller's byte columns; and the emulated SSD1680's
// glass after the driver's partial update, turned back.
#include "scripts/generators/flush_path_picture.h"

#include <memory>

#include <quorrel/display/emulated_picture.h>
#include <quorrel/display/emulated_ssd1680.h>
#include <quorrel/display/frame.h>
#include <quorrel/display/ssd1680.h>
#include <quorrel/fonts/fonts.h>
#include <quorrel/renderer/low_level_renderer.h>

namespace quorrel {

namespace {

constexpr int32_t kZoom = 2, kGap = 24;
constexpr uint32_t kInk = 0x383838FF, kPaper = 0xD6D6CEFF, kBack = 0xFFFFFFFF;
constexpr uint32_t kDirty = 0xD03020FF, kSent = 0x2060D0FF;

void draw_board(LowLevelRenderer& r, const char* time) {
    r.clear_buffer();
    r.draw_rectangle(0, 0, 250, 122, true);
    r.set_font(font_BMplain);
    r.draw_string_scaled(8, 8, "Platform 2", 2, 0);
    r.draw_line(8, 28, 241, 28, true);
    r.set_font(font_SUPERDIG);
    r.draw_string_scaled(8, 40, time, 5, 1);
    r.set_font(font_zxpix);
    r.draw_string(8, 100, "HARBOUR  VIA OLD TOWN", 0);
}

void paint_bits(RgbaCanvas& c, int32_t ox, int32_t oy, const uint8_t* bits, int32_t w, int32_t h) {
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            c.fill_rect(ox + x * kZoom, oy + y * kZoom, kZoom, kZoom,
                        packed::get_pixel(bits, w, h, x, y) ? kInk : kPaper);
}

// A 2-pixel frame `pad` picture pixels outside the region.
void outline(RgbaCanvas& c, int32_t ox, int32_t oy, const display::Region& r, uint32_t rgba, int32_t pad) {
    const int32_t x = ox + r.x * kZoom - pad, y = oy + r.y * kZoom - pad;
    const int32_t w = r.w * kZoom + 2 * pad, h = r.h * kZoom + 2 * pad;
    c.fill_rect(x, y, w, 2, rgba);
    c.fill_rect(x, y + h - 2, w, 2, rgba);
    c.fill_rect(x, y, 2, h, rgba);
    c.fill_rect(x + w - 2, y, 2, h, rgba);
}

}  // namespace

RgbaCanvas flush_path_picture() {
    static display::FrameBuffers<250, 122> buffers;
    display::Frame frame(buffers, display::Mounting::rotate_90);
    const auto glass = std::make_unique<display::EmulatedSsd1680>(122, 250);
    display::Ssd1680<display::EmulatedSsd1680> epd(*glass);
    epd.init();
    draw_board(frame.renderer(), "14:05");
    frame.flush(epd);
    draw_board(frame.renderer(), "14:06");  // one digit changes
    const display::Region dirty = frame.dirty();
    const display::Region native = to_native(dirty, frame.logical_size(), frame.mounting());
    const display::Region sent = frame.flush(epd);

    const int32_t lw = 250 * kZoom, lh = 122 * kZoom, nw = 122 * kZoom, nh = 250 * kZoom;
    RgbaCanvas c(kGap + lw + kGap + nw + kGap + lw + kGap, kGap + nh + kGap, kBack);
    const int32_t top = kGap + (nh - lh) / 2;
    // 1: as drawn, with the dirty region.
    paint_bits(c, kGap, top, buffers.raster, 250, 122);
    outline(c, kGap, top, dirty, kDirty, 2);
    // 2: the native raster the driver reads, the region turned and rounded out.
    static uint8_t turned[(250 * 122 + 7) / 8];
    turn_raster(buffers.raster, 250, 122, turned, RasterTurn::rotate_90);
    const int32_t nx = kGap + lw + kGap;
    paint_bits(c, nx, kGap, turned, 122, 250);
    outline(c, nx, kGap, sent, kSent, 5);
    outline(c, nx, kGap, native, kDirty, 2);
    // 3: the emulated controller's glass, turned back.
    static uint8_t shown[(250 * 122 + 7) / 8];
    display::picture_to_logical(*glass, shown, frame.logical_size(), frame.mounting());
    paint_bits(c, nx + nw + kGap, top, shown, 250, 122);
    return c;
}

}  // namespace quorrel
