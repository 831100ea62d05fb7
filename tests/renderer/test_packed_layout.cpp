// The layout functions against bytes written out by hand: everything else
// that reads or writes raster bits goes through them.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include <quorrel/renderer/packed_layout.h>

namespace quorrel {

TEST(PackedLayout, FirstPixelOfAByteIsItsMostSignificantBitAndRowsAreNotPadded) {
    // 5 x 3: row 1 starts at bit 5 of the first byte, row 2 in the second byte.
    std::array<uint8_t, 2> bits{};
    packed::set_bit(bits.data(), packed::bit_index(0, 0, 5), true);  // bit 0: 0x80
    packed::set_bit(bits.data(), packed::bit_index(2, 1, 5), true);  // bit 7: 0x01
    packed::set_bit(bits.data(), packed::bit_index(0, 2, 5), true);  // bit 10: byte 1, 0x20
    EXPECT_EQ(bits[0], 0x81);
    EXPECT_EQ(bits[1], 0x20);
    EXPECT_TRUE(packed::get_pixel(bits.data(), 5, 3, 2, 1));
    EXPECT_FALSE(packed::get_pixel(bits.data(), 5, 3, 3, 1));
    packed::set_bit(bits.data(), 0, false);
    EXPECT_EQ(bits[0], 0x01);
}

TEST(PackedLayout, ByteCountAndReadsOutsideTheRaster) {
    EXPECT_EQ(packed::byte_count(5, 3), 2);
    EXPECT_EQ(packed::byte_count(400, 300), 15000);
    EXPECT_EQ(packed::byte_count(0, 7), 0);
    EXPECT_EQ(packed::byte_count(-3, -4), 0);  // a positive product, but no pixels
    EXPECT_EQ(packed::byte_count(INT32_MAX, INT32_MAX), (int64_t{INT32_MAX} * INT32_MAX + 7) / 8);
    const uint8_t all = 0xFF;
    for (const auto& [x, y] : {std::pair{-1, 0}, {0, -1}, {8, 0}, {0, 1}})
        EXPECT_FALSE(packed::get_pixel(&all, 8, 1, x, y));
}

}  // namespace quorrel
