// A consumer of one Quorrel library: draws, and checks what it drew.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include <quorrel/fonts/fonts.h>
#include <quorrel/renderer/low_level_renderer.h>
#if defined(CONSUMER_USES_headless) || defined(CONSUMER_USES_images) || defined(CONSUMER_USES_host)
#include <quorrel/headless/headless.h>
#endif
#ifdef CONSUMER_USES_images
#include <quorrel/images/images.h>
#endif
#ifdef CONSUMER_USES_host
#include <quorrel/host/emulator.h>
#endif
#ifdef CONSUMER_USES_panel
#include <quorrel/panel/panel.h>
#endif
#ifdef CONSUMER_USES_fontfile
#include <quorrel/files/font_file.h>
#endif
#ifdef CONSUMER_USES_files
#include <quorrel/files/files.h>
#endif
#ifdef CONSUMER_USES_textfonts
#include <quorrel/textfonts/textfonts.h>
#endif
#ifdef CONSUMER_USES_display
#include <quorrel/display/frame.h>
#include <quorrel/display/recording_transport.h>
#include <quorrel/display/ssd0303.h>
#endif

// Code written before the namespace, through the plain-name headers.
int draw_with_plain_names();

int main(int argc, char**) {
    if (draw_with_plain_names() != 0) return std::puts("plain names drew wrong"), 1;
    uint8_t raster[(40 * 10 + 7) / 8] = {};
    quorrel::LowLevelRenderer r(raster, 40, 10);
    r.draw_line(0, 3, 39, 3, true);
    r.set_font(quorrel::font_SUPERDIG);
    r.draw_string(0, 0, "ok", 1);
    if (!r.get_pixel(17, 3)) return std::puts("pixel (17, 3) is not lit"), 1;
#if defined(CONSUMER_USES_headless) || defined(CONSUMER_USES_images) || defined(CONSUMER_USES_host)
    const quorrel::PackedRaster frame = quorrel::render_frame(
        [](quorrel::LowLevelRenderer& lr, const quorrel::FrameInfo&) { lr.draw_line(0, 0, 9, 9, true); }, 8);
    if (frame.get(5, 5) || !frame.get(6, 5)) return std::puts("headless frame not inverted"), 1;
#endif
#ifdef CONSUMER_USES_panel
    // The panel's rules without a file or a window: refresh 8 is inverted,
    // and a raster pixel turned a quarter is where the mounted panel shows it.
    static_assert(quorrel::inverted_refresh(8, quorrel::kInvertEvery));
    const quorrel::PanelGeometry mounted{40, 10, 90};
    if (mounted.to_shown({0, 0}) != quorrel::PanelPoint{9, 0}) return std::puts("panel turned wrong"), 1;
    quorrel::EpaperPanel epaper(40, 10);
    if (epaper.full_refresh(raster) != 3000) return std::puts("e-paper model wrong"), 1;
#endif
#ifdef CONSUMER_USES_fontfile
    // A one-glyph font through the .qfont file's bytes and back: no picture codec linked.
    quorrel::OwnedBitmapFont font;
    font.name = "dot";
    font.line_height = 2;
    font.ascent = 1;
    font.glyphs.push_back(quorrel::BitmapGlyph{'.', 0, 1, 1, 0, -1, 2});
    font.bitmaps = {0x80};
    std::string why;
    const auto back = quorrel::decode_font_file(quorrel::encode_font_file(font), &why);
    if (!back || back->glyphs.size() != 1 || back->name != "dot") return std::puts(why.c_str()), 1;
#endif
#ifdef CONSUMER_USES_files
    // A 2 x 1 PBM through its bytes: the file's 1 is black, so only the left pixel is lit.
    quorrel::ImageReadFailure failure;
    const auto pbm = quorrel::read_pbm_bytes(std::string_view("P4 2 1\n\x40", 8), &failure);
    if (!pbm || !pbm->get(0, 0) || pbm->get(1, 0)) return std::puts("PBM read wrong"), 1;
#endif
#ifdef CONSUMER_HAS_GOLDEN_HELPER
    // quorrel_golden_tests(consumer): the base is this project's source folder.
    if (quorrel::golden_base() != QUORREL_GOLDEN_BASE) return std::puts("the golden base was not set"), 1;
#endif
#ifdef CONSUMER_USES_images
    // A 2 x 1 PGM, black and white, to a raster: only the white pixel is lit.
    quorrel::ImageReadFailure why;
    const auto picture = quorrel::images::read_picture_bytes(std::string_view("P5 2 1 255\n\x00\xFF", 13), {}, &why);
    if (!picture) return std::puts(why.message.c_str()), 1;
    const quorrel::PackedRaster bits =
        quorrel::images::dither(*picture, quorrel::images::DitherMethod::floyd_steinberg);
    if (bits.get(0, 0) || !bits.get(1, 0)) return std::puts("picture not converted"), 1;
#endif
#ifdef CONSUMER_USES_display
    // One pixel through a driver: the first data byte is column 0 of page 0.
    static quorrel::display::FrameBuffers<96, 16> buffers;
    quorrel::display::Frame panel_frame(buffers);
    static quorrel::display::RecordingTransport<256, 1024> wire;
    quorrel::display::Ssd0303 oled(wire);
    panel_frame.renderer().set_pixel(0, 0, true);
    panel_frame.flush(oled);
    if (wire.size() < 4 || wire[3].call != quorrel::display::Call::data || wire.bytes()[wire[3].offset] != 0x01)
        return std::puts("display flush sent the wrong bytes"), 1;
#endif
#ifdef CONSUMER_USES_host
    // Linked, not run: the window needs a display.
    if (argc > 1)
        return quorrel::run_emulator(
            {}, [](quorrel::LowLevelRenderer& lr, const quorrel::FrameInfo&) { lr.draw_line(0, 0, 9, 9, true); });
#endif
    (void)argc;
    std::puts("consumer ok");
    return 0;
}
