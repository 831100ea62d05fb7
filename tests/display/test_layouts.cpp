// The memory layouts as properties against a slow path: the renderer's own
// turn_raster() makes the native raster, and every byte a writer produces
// must hold exactly that raster's pixels, for every mounting, every region
// and sizes that are not multiples of 8.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include <quorrel/display/layouts.h>
#include <quorrel/display/mounting.h>

namespace quorrel::display {
namespace {

constexpr Mounting all_mountings[] = {Mounting::none,       Mounting::rotate_90,     Mounting::rotate_180,
                                      Mounting::rotate_270, Mounting::mirror_x,      Mounting::mirror_y,
                                      Mounting::transpose,  Mounting::anti_transpose};
// Chosen for their edges: 13 x 7 = 91 pixels leaves 5 spare bits in 12 bytes, 8 x 8 has none, 1 x
// 9 is a single column that turns into a single row, and 122 is 2 more than a multiple of 8.
constexpr Size sizes[] = {{13, 7}, {8, 8}, {1, 9}, {30, 17}, {122, 25}};

struct Case {
    std::vector<uint8_t> logical;
    std::vector<uint8_t> turned;  // the slow path's native raster
    Size size;
    Size native;
    Mounting mounting;
    // Takes native coordinates, because it reads the raster that has already been turned.
    bool reference(int32_t x, int32_t y) const {
        return packed::get_pixel(turned.data(), native.width, native.height, x, y);
    }
};

Case make_case(Size size, Mounting m, std::mt19937& rng) {
    Case c{std::vector<uint8_t>(static_cast<std::size_t>(packed::byte_count(size.width, size.height))),
           {},
           size,
           native_size(size, m),
           m};
    // The spare bits after the last pixel become random too, so a writer that mistakes them for
    // pixels can be caught.
    for (auto& b : c.logical) b = static_cast<uint8_t>(rng());
    // A turn keeps the number of pixels, so both rasters need the same number of bytes.
    // turn_raster() gets a bare pointer, so the space must exist before the call.
    c.turned.assign(c.logical.size(), 0);
    turn_raster(c.logical.data(), size.width, size.height, c.turned.data(), m);
    return c;
}

Region random_region(Size panel, std::mt19937& rng) {
    // The corner lies on the panel and the extent is at least 1 and at most what is left. On a
    // width of 13 with x0 = 10, w is 1..3, so the region is never empty and never crosses an edge.
    const int32_t x0 = static_cast<int32_t>(rng() % static_cast<uint32_t>(panel.width));
    const int32_t y0 = static_cast<int32_t>(rng() % static_cast<uint32_t>(panel.height));
    const int32_t w = 1 + static_cast<int32_t>(rng() % static_cast<uint32_t>(panel.width - x0));
    const int32_t h = 1 + static_cast<int32_t>(rng() % static_cast<uint32_t>(panel.height - y0));
    return {x0, y0, w, h};
}

TEST(NativePixels, EqualTheTurnedRasterForEveryMounting) {
    std::mt19937 rng(7);
    for (Size size : sizes)
        for (Mounting m : all_mountings) {
            const Case c = make_case(size, m, rng);
            const NativePixels px(c.logical.data(), size, m);
            ASSERT_EQ(px.width(), c.native.width);
            ASSERT_EQ(px.height(), c.native.height);
            for (int32_t y = 0; y < c.native.height; ++y)
                for (int32_t x = 0; x < c.native.width; ++x)
                    ASSERT_EQ(px.get(x, y), c.reference(x, y)) << static_cast<int>(m) << " " << x << "," << y;
            // Columns just outside the panel read as unlit and not as a neighboring row's pixels.
            EXPECT_FALSE(px.get(-1, 0));
            EXPECT_FALSE(px.get(c.native.width, 0));
        }
}

TEST(Mounting, RegionsAndPointsTurnLikeTheRaster) {
    std::mt19937 rng(11);
    for (Size size : sizes)
        for (Mounting m : all_mountings)
            for (int i = 0; i < 20; ++i) {
                // The region is picked on the logical size and then turned, the opposite of the
                // layout tests below, which pick theirs on the native size.
                const Region r = random_region(size, rng);
                const Region n = to_native(r, size, m);
                // Every pixel of r lands in n, and n is no larger than r turned.
                for (int32_t y = r.y; y < r.bottom(); ++y)
                    for (int32_t x = r.x; x < r.right(); ++x) {
                        const Point q = to_native(Point{x, y}, size, m);
                        ASSERT_TRUE(n.contains(q.x, q.y));
                        // The way back must give the same point, which also proves that no two
                        // pixels of r land on the same place.
                        ASSERT_EQ(to_logical(q, size, m), (Point{x, y}));
                    }
                // Distinct pixels inside a region of equal area leave no gaps, so n is exactly r
                // turned. The 64-bit product cannot overflow.
                EXPECT_EQ(int64_t{n.w} * n.h, int64_t{r.w} * r.h);
            }
}

TEST(Layouts, PageBytesHoldTheirPixels) {
    std::mt19937 rng(3);
    for (Size size : sizes)
        for (Mounting m : all_mountings) {
            const Case c = make_case(size, m, rng);
            const NativePixels px(c.logical.data(), size, m);
            for (int i = 0; i < 10; ++i) {
                // A page byte holds eight rows, so rows are rounded to multiples of 8 while
                // columns stay as picked. This also makes r.y / 8 below exact.
                const Region r = rounded_out(random_region(c.native, rng), 1, 8, c.native.width, c.native.height);
                for (int32_t page = r.y / 8; page * 8 < r.bottom(); ++page) {
                    std::vector<uint8_t> out(static_cast<std::size_t>(r.w));
                    ASSERT_EQ(page_bytes(px, page, r.x, r.right(), out.data()), out.size());
                    for (int32_t i2 = 0; i2 < r.w; ++i2)
                        for (int32_t k = 0; k < 8; ++k)
                            ASSERT_EQ((out[static_cast<std::size_t>(i2)] >> k) & 1,
                                      c.reference(r.x + i2, page * 8 + k) ? 1 : 0);
                }
            }
        }
}

TEST(Layouts, PaddedRowsHoldTheirPixelsAndPadUnlit) {
    std::mt19937 rng(5);
    for (Size size : sizes)
        for (Mounting m : all_mountings)
            for (bool invert : {false, true}) {
                const Case c = make_case(size, m, rng);
                const NativePixels px(c.logical.data(), size, m);
                for (int i = 0; i < 10; ++i) {
                    // Here the columns are rounded to whole bytes. The right edge may still be cut
                    // by the panel: on a width of 13 a region can be x = 8 with w = 5, which
                    // leaves three padding bits.
                    const Region r = rounded_out(random_region(c.native, rng), 8, 1, c.native.width, c.native.height);
                    ASSERT_EQ(r.x % 8, 0);
                    for (int32_t y = r.y; y < r.bottom(); ++y) {
                        std::vector<uint8_t> out(static_cast<std::size_t>((r.w + 7) / 8));
                        ASSERT_EQ(row_bytes(px, y, r.x, r.right(), out.data(), invert), out.size());
                        // Walks all bits of the output, padding included, and not just the r.w
                        // pixels.
                        for (int32_t b = 0; b < static_cast<int32_t>(out.size()) * 8; ++b) {
                            // The bounds test comes first, so a padding bit counts as unlit
                            // without the reference being read there.
                            const bool on = r.x + b < r.right() && c.reference(r.x + b, y);
                            // The highest bit is the leftmost pixel. Inverting flips padding as
                            // well, so five lit pixels followed by three padding bits give 0xF8
                            // plain and 0x07 inverted.
                            ASSERT_EQ((out[static_cast<std::size_t>(b / 8)] >> (7 - b % 8)) & 1, on != invert ? 1 : 0);
                        }
                    }
                }
            }
}

TEST(Layouts, NibblesHoldTheirPixels) {
    std::mt19937 rng(9);
    for (Size size : sizes)
        for (Mounting m : all_mountings) {
            const Case c = make_case(size, m, rng);
            const NativePixels px(c.logical.data(), size, m);
            for (int i = 0; i < 10; ++i) {
                // Two pixels share a byte, so the left edge must be even. An odd panel width can
                // still leave the last byte half used.
                const Region r = rounded_out(random_region(c.native, rng), 2, 1, c.native.width, c.native.height);
                for (int32_t y = r.y; y < r.bottom(); ++y) {
                    std::vector<uint8_t> out(static_cast<std::size_t>((r.w + 1) / 2));
                    // The 11 is the level written for a lit pixel. Being neither 1 nor 15, it
                    // shows that the argument is really used.
                    ASSERT_EQ(nibble_bytes(px, y, r.x, r.right(), out.data(), 11), out.size());
                    for (int32_t b = 0; b < static_cast<int32_t>(out.size()) * 2; ++b) {
                        const bool on = r.x + b < r.right() && c.reference(r.x + b, y);
                        // The left pixel of a pair sits in the high nibble. If the right one lies
                        // past the region, its nibble must be 0.
                        const int nibble = (out[static_cast<std::size_t>(b / 2)] >> (b % 2 == 0 ? 4 : 0)) & 0x0F;
                        ASSERT_EQ(nibble, on ? 11 : 0);
                    }
                }
            }
        }
}

TEST(Region, RoundedOutCoversAndStaysOnThePanel) {
    // Column 3 goes down to 0 and the right edge 5 up to 8, while rows 9..9 grow to 8..15.
    EXPECT_EQ(rounded_out({3, 9, 2, 1}, 8, 8, 122, 250), (Region{0, 8, 8, 8}));
    EXPECT_EQ(rounded_out({118, 0, 4, 1}, 8, 1, 122, 250), (Region{112, 0, 10, 1}));  // cut at the panel's edge
    // The part left of and above the panel is dropped: -5..1 leaves 0..1, which rounds out to
    // 0..7.
    EXPECT_EQ(rounded_out({-5, -5, 7, 7}, 8, 8, 16, 16), (Region{0, 0, 8, 8}));
    // A region entirely off the panel must come back empty and not as a sliver at the edge.
    EXPECT_TRUE(rounded_out({20, 0, 3, 3}, 8, 8, 16, 16).empty());
    EXPECT_EQ(united({0, 0, 2, 2}, {5, 5, 1, 1}), (Region{0, 0, 6, 6}));
    // An empty region adds nothing, so its corner at 0, 0 must not pull the box towards the
    // origin. A loop can therefore start from an empty region and collect pixels.
    EXPECT_EQ(united({}, {5, 5, 1, 1}), (Region{5, 5, 1, 1}));
}

}  // namespace
}  // namespace quorrel::display
