// A fixed sequence of every drawing call, and a checksum of the raster it
// leaves: the same program on the desktop, under qemu-user (armhf, s390x)
// and in the emulated microcontroller must print the same number.
#pragma once

#include <cstddef>
#include <cstdint>

#include <quorrel/renderer/low_level_renderer.h>

namespace quorrel {

// The raster the sequence draws on: a width that is not a multiple of 8, so
// rows start inside bytes.
inline constexpr int32_t kEveryCallWidth = 203;
inline constexpr int32_t kEveryCallHeight = 77;
inline constexpr std::size_t kEveryCallBytes = (kEveryCallWidth * kEveryCallHeight + 7) / 8;

void draw_every_call(LowLevelRenderer& r);

// FNV-1a over the bytes: small enough for any target, and any changed bit changes it.
uint32_t raster_checksum(const uint8_t* bytes, std::size_t count);

}  // namespace quorrel
