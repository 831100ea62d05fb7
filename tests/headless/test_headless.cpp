// Headless frames: the raster of a refresh, its pictures and its files.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/demo_frame.h"
#include <quorrel/headless/headless.h>
#include <quorrel/panel/panel_look.h>
#include <quorrel/renderer/low_level_renderer.h>
#include "tests/support/scratch_dir.h"

namespace quorrel {

namespace {

// One scratch folder for this test program's files, removed when it ends.
std::string temp_file(const std::string& name) {
    // The folder is made at the first call and shared by the tests below, so no test may write
    // missing.pbm or missing.png, which others expect to be absent.
    static const ScratchDir dir;
    return dir.file(name);
}

std::string file_bytes(const std::string& path) {
    // A file that cannot be opened gives an empty string, not an error, so callers have to check
    // the size or compare the full content.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// 10 x 2: row 0 has (0, 0) and (9, 0) on, row 1 has (1, 1) on.
PackedRaster small_raster() {
    PackedRaster r(10, 2);
    r.set(0, 0, true);
    r.set(9, 0, true);
    r.set(1, 1, true);
    return r;
}

TEST(HeadlessPbm, WritesOnBitsAsPbmWhiteWithRowsPaddedToBytes) {
    const std::string path = temp_file("small.pbm");
    ASSERT_TRUE(write_pbm_file(path, small_raster()));
    // Row 0: on at 0 and 9 -> PBM 0 there: 0111 1111 1011 1111 (pad bits 0).
    // Row 1: on at 1 -> 1011 1111 1100 0000.
    EXPECT_EQ(file_bytes(path), std::string("P4\n10 2\n\x7F\x80\xBF\xC0", 12));
}

TEST(HeadlessPbm, DemoFrameFileIsTheComplementOfTheRasterBytes) {
    const PackedRaster frame = render_demo_frame(1, "PBM");
    const std::string path = temp_file("demo.pbm");
    ASSERT_TRUE(write_frame_file(path, frame));
    const std::string bytes = file_bytes(path);
    const std::string header = "P4\n400 300\n";
    // 400 * 300 / 8 = 15000, and since 400 is a multiple of 8 the PBM rows need no padding: file
    // byte i is the complement of raster byte i. The size is asserted first because the loop below
    // indexes up to it.
    ASSERT_EQ(bytes.size(), header.size() + 15000);
    EXPECT_EQ(bytes.substr(0, header.size()), header);
    for (std::size_t i = 0; i < 15000; ++i)
        ASSERT_EQ(static_cast<uint8_t>(bytes[header.size() + i]), static_cast<uint8_t>(~frame.bits[i])) << "byte " << i;
}

TEST(HeadlessPbm, ReadsBackWhatItWrote) {
    PackedRaster r(13, 5);  // rows that end inside a byte
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 13; ++x) r.set(x, y, (x * 7 + y * 3) % 5 == 0);
    const std::string path = temp_file("odd.pbm");
    ASSERT_TRUE(write_pbm_file(path, r));
    const auto back = read_pbm_file(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 13);
    EXPECT_EQ(back->height, 5);
    // The raster packs its 65 pixels without gaps, while the file pads each row of 13 to two
    // bytes. Equal bits mean that the reader dropped the three padding bits of each row and left
    // the unused bits of the last byte as they were.
    EXPECT_EQ(back->bits, r.bits);
}

TEST(HeadlessPbm, ReadsCommentsAndRejectsMalformedFiles) {
    const std::string good = temp_file("comment.pbm");
    // 0x5F is 0101 1111: the first three bits 0, 1, 0 read as on, off, on, and the five set
    // padding bits are ignored.
    std::ofstream(good, std::ios::binary) << std::string("P4\n# made by hand\n3 1\n\x5F", 23);
    const auto r = read_pbm_file(good);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->get(0, 0));  // PBM 0 is our 1
    EXPECT_FALSE(r->get(1, 0));
    EXPECT_TRUE(r->get(2, 0));

    // In turn: the ASCII variant, two rows with data for one, a width of 0, and a header that ends
    // before the height.
    for (const std::string& bad : {std::string("P1\n3 1\n0 1 0\n"), std::string("P4\n3 2\n\x5F"),
                                   std::string("P4\n0 1\n"), std::string("P4\n3")}) {
        const std::string path = temp_file("bad.pbm");
        std::ofstream(path, std::ios::binary) << bad;
        EXPECT_FALSE(read_pbm_file(path)) << bad;
    }
    EXPECT_FALSE(read_pbm_file(temp_file("missing.pbm")));
}

TEST(HeadlessPng, DecodesBackToExactlyTheLooksPixels) {
    const PackedRaster frame = render_demo_frame(3, "PNG");
    PanelLook look = kEpaperLook;
    look.zoom = 2;
    look.grid = true;
    const std::string path = temp_file("demo.png");
    ASSERT_TRUE(write_frame_file(path, frame, look));
    const auto back = read_png_file(path);
    ASSERT_TRUE(back);
    // PNG is lossless, so the picture read back has to equal this conversion byte for byte, alpha
    // and grid lines included.
    const PanelImage expected = to_rgba(frame.bits.data(), frame.width, frame.height, look);
    EXPECT_EQ(back->width, expected.width);
    EXPECT_EQ(back->height, expected.height);
    EXPECT_TRUE(back->rgba == expected.rgba);
}

TEST(HeadlessPng, UnwritablePathFailsAndLeavesNothing) {
    const PackedRaster frame = small_raster();
    EXPECT_FALSE(write_frame_file("/nonexistent-folder/x.png", frame));
    EXPECT_FALSE(write_frame_file("/nonexistent-folder/x.pbm", frame));
    EXPECT_FALSE(read_png_file(temp_file("missing.png")));
}

struct SizeCase {
    int32_t zoom;
    bool grid;
    int32_t width, height;
};

TEST(PanelLook, ZoomAndGridGiveTheDocumentedSize) {
    const PackedRaster r = small_raster();  // 10 x 2
    // Zoom is clamped to 1 to 8: 0 and -5 act as 1, and 1000 gives 10 * 8 = 80 by 2 * 8 = 16. The
    // grid is drawn inside the blocks, so it does not change the size.
    for (const SizeCase c : {SizeCase{1, false, 10, 2}, SizeCase{3, false, 30, 6}, SizeCase{1, true, 10, 2},
                             SizeCase{3, true, 30, 6}, SizeCase{0, false, 10, 2}, SizeCase{-5, true, 10, 2},
                             SizeCase{1000, false, 80, 16}, SizeCase{1000, true, 80, 16}}) {
        PanelLook look;
        look.zoom = c.zoom;
        look.grid = c.grid;
        const PanelImage image = to_rgba(r.bits.data(), r.width, r.height, look);
        EXPECT_EQ(image.width, c.width) << "zoom " << c.zoom << " grid " << c.grid;
        EXPECT_EQ(image.height, c.height) << "zoom " << c.zoom << " grid " << c.grid;
        EXPECT_EQ(image.rgba.size(), static_cast<std::size_t>(c.width * c.height * 4));
        // A caller of to_rgba_into allocates by rgba_size, so the two have to agree or the
        // conversion would write past the buffer.
        EXPECT_EQ(rgba_size(r.width, r.height, look), image.rgba.size());
    }
    // A zero or negative extent gives an empty picture and size 0, rather than a negative product
    // turned into a huge unsigned number.
    EXPECT_EQ(to_rgba(r.bits.data(), 0, 2).width, 0);
    EXPECT_EQ(rgba_size(0, 2, PanelLook{}), 0u);
    EXPECT_EQ(rgba_size(10, -1, PanelLook{}), 0u);
}

TEST(PanelLook, BlocksAreNearestNeighbourAndGridLinesCloseEachBlock) {
    const PackedRaster r = small_raster();
    const PanelLook look{3, 0xAA0000FF, 0x0000BBFF, true, 0x00CC00FF};
    const PanelImage image = to_rgba(r.bits.data(), r.width, r.height, look);
    // The block of panel pixel (x, y) covers (3x, 3y) .. (3x + 2, 3y + 2); its
    // last column and row are grid.
    for (int32_t y = 0; y < image.height; ++y)
        for (int32_t x = 0; x < image.width; ++x) {
            // The remainder is the place within a block and the quotient the panel pixel: image
            // pixel (27, 1) belongs to panel pixel (9, 0) and is ink, while (29, 1) has remainder
            // 2 and is grid.
            const uint32_t want = (x % 3 == 2 || y % 3 == 2) ? look.grid_color
                                  : r.get(x / 3, y / 3)      ? look.ink
                                                             : look.paper;
            ASSERT_EQ(image.pixel(x, y), want) << "(" << x << ", " << y << ")";
        }
}

TEST(PanelLook, PresetsAreFoundByName) {
    EXPECT_EQ(find_panel_look("plain")->ink, 0xFFFFFFFFu);
    EXPECT_EQ(find_panel_look("plain")->paper, 0x000000FFu);
    EXPECT_EQ(find_panel_look("epaper")->ink, kEpaperLook.ink);
    EXPECT_EQ(find_panel_look("oled")->ink, kOledLook.ink);
    EXPECT_FALSE(find_panel_look("lcd"));
    EXPECT_EQ(panel_looks().size(), 3u);
}

TEST(HeadlessFrame, InvertedRefreshesFollowTheHostsSchedule) {
    // The state follows the parity of n / 8: 15 / 8 = 1 is odd and inverted, 16 / 8 = 2 is even
    // and not. Refresh 0 and negative numbers count as not inverted.
    for (const auto& [n, inverted] :
         {std::pair{0, false}, std::pair{-3, false}, std::pair{1, false}, std::pair{7, false}, std::pair{8, true},
          std::pair{15, true}, std::pair{16, false}, std::pair{24, true}})
        EXPECT_EQ(is_inverted_refresh(n), inverted) << "refresh " << n;
}

TEST(HeadlessFrame, DemoFrameAtRefreshEightIsTheComplementOfRefreshOne) {
    const PackedRaster one = render_demo_frame(1, "HELLO");
    const PackedRaster eight = render_demo_frame(8, "HELLO");
    ASSERT_EQ(one.bits.size(), 15000u);
    for (std::size_t i = 0; i < one.bits.size(); ++i)
        ASSERT_EQ(eight.bits[i], static_cast<uint8_t>(~one.bits[i])) << "byte " << i;
    // Refresh 16 ends the inverted period, so the bits return to those of refresh 1.
    EXPECT_EQ(render_demo_frame(16, "HELLO").bits, one.bits);
}

TEST(HeadlessFrame, DemoFrameIsWhatTheDemoComposerDraws) {
    PackedRaster direct(400, 300);
    LowLevelRenderer r(direct.bits.data(), 400, 300);
    compose_demo_frame(r, "ABC 123");
    // Refresh 2 is not inverted, so the composer drawing straight into a fresh raster has to give
    // the same bits.
    EXPECT_EQ(render_demo_frame(2, "ABC 123").bits, direct.bits);
}

TEST(HeadlessFrame, FrameFunctionIsToldTheRefreshAndDrawsOnAZeroedRaster) {
    FrameInfo seen;
    bool saw_ink = false;
    const PackedRaster r = render_frame(
        [&](LowLevelRenderer& renderer, const FrameInfo& info) {
            seen = info;
            // This has to run before set_pixel, or the test would see its own ink. It stops at the
            // first byte that is not zero.
            for (int32_t i = 0; i < 15000 && !saw_ink; ++i) saw_ink = renderer.get_buffer()[i] != 0;
            renderer.set_pixel(5, 6, true);
        },
        9, "line");
    EXPECT_EQ(seen.refresh_number, 9);
    EXPECT_STREQ(seen.command_line, "line");
    EXPECT_TRUE(seen.inverted);
    EXPECT_FALSE(saw_ink);
    EXPECT_FALSE(r.get(5, 6));  // drawn, then inverted with the rest
    EXPECT_TRUE(r.get(6, 6));
}

}  // namespace

}  // namespace quorrel
