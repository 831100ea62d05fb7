// Hand-made PNG files, chunk by chunk, for readers' tests: headers that lie
// about the size, damaged checksums, missing data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace quorrel {

// One chunk: length, type, data and its CRC (spoiled when `bad_crc`).
std::string png_chunk(const std::string& type, const std::string& data, bool bad_crc = false);
// A chunk whose length field claims `claimed` bytes, followed by only `data`
// (no CRC): a header that lies about what follows.
std::string png_chunk_claiming(const std::string& type, uint32_t claimed, const std::string& data);
// The 13 bytes of an IHDR: size, bit depth, colour type, no interlace.
std::string png_ihdr(uint32_t width, uint32_t height, uint8_t depth = 8, uint8_t colour_type = 0);
// Signature + IHDR + one IDAT of `idat` + IEND.
std::string png_file(uint32_t width, uint32_t height, const std::string& idat, uint8_t depth = 8,
                     uint8_t colour_type = 0);
// An empty zlib stream (11 bytes): a stored block of no bytes.
std::string empty_zlib_stream();
// `raw` as a zlib stream of stored (uncompressed) blocks.
std::string stored_zlib_stream(const std::string& raw);
// Filter byte 0 before each row of `rows_bytes`: the data an IDAT compresses.
std::string unfiltered_rows(const std::string& pixels, std::size_t row_bytes);
// The 68-byte PNG that claims 100000 x 100000 grey pixels with a tiny IDAT.
std::string huge_claim_png();
// The PBM header claiming 65536 x 65536 pixels, and one byte of data.
std::string huge_claim_pbm();

}  // namespace quorrel
