// Hand-made PNG files.
#include "tests/support/png_chunks.h"

#include <algorithm>

namespace quorrel {

namespace {

// The CRC-32 that PNG chunks carry, computed bit by bit with the reflected polynomial.
uint32_t crc32(const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (const char ch : bytes) {
        crc ^= static_cast<unsigned char>(ch);
        // 0 - (crc & 1) is all ones when the low bit is set and 0 otherwise, so the polynomial is
        // applied only for a set bit.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string big_endian(uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16 & 0xFF), static_cast<char>(v >> 8 & 0xFF),
            static_cast<char>(v & 0xFF)};
}

}  // namespace

std::string png_chunk_claiming(const std::string& type, uint32_t claimed, const std::string& data) {
    return big_endian(claimed) + type + data;
}

std::string png_chunk(const std::string& type, const std::string& data, bool bad_crc) {
    // The CRC covers type and data but not the length field. Flipping one bit is enough to
    // guarantee a mismatch.
    const uint32_t crc = crc32(type + data) ^ (bad_crc ? 1u : 0u);
    return big_endian(static_cast<uint32_t>(data.size())) + type + data + big_endian(crc);
}

std::string png_ihdr(uint32_t width, uint32_t height, uint8_t depth, uint8_t colour_type) {
    return big_endian(width) + big_endian(height) +
           std::string{static_cast<char>(depth), static_cast<char>(colour_type), 0, 0, 0};
}

std::string png_file(uint32_t width, uint32_t height, const std::string& idat, uint8_t depth, uint8_t colour_type) {
    return std::string("\x89PNG\r\n\x1a\n", 8) + png_chunk("IHDR", png_ihdr(width, height, depth, colour_type)) +
           png_chunk("IDAT", idat) + png_chunk("IEND", "");
}

std::string empty_zlib_stream() {
    // zlib header, a final stored block of length 0 (and its complement), Adler-32 of nothing.
    return std::string("\x78\x01\x01\x00\x00\xFF\xFF\x00\x00\x00\x01", 11);
}

std::string huge_claim_png() { return png_file(100000, 100000, empty_zlib_stream()); }

std::string huge_claim_pbm() { return std::string("P4\n65536 65536\n") + std::string(1, '\0'); }

std::string stored_zlib_stream(const std::string& raw) {
    std::string z("\x78\x01", 2);
    std::size_t at = 0;
    // The body runs at least once, so empty input still gets its final block and the result equals
    // empty_zlib_stream().
    do {
        // A stored block has a 16-bit length: 70000 bytes become a block of 65535 with flag 0 and
        // one of 4465 with flag 1. The length is followed by its complement.
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
        const bool last = at + n == raw.size();
        z.push_back(last ? '\x01' : '\x00');
        z.push_back(static_cast<char>(n & 0xFF));
        z.push_back(static_cast<char>(n >> 8));
        z.push_back(static_cast<char>(~n & 0xFF));
        z.push_back(static_cast<char>(~n >> 8 & 0xFF));
        z.append(raw, at, n);
        at += n;
    } while (at < raw.size());
    // Adler-32 of the uncompressed bytes: for the single byte 97 both sums are 98, giving
    // 0x00620062.
    uint32_t a = 1, b = 0;
    for (const char c : raw) {
        a = (a + static_cast<unsigned char>(c)) % 65521;
        b = (b + a) % 65521;
    }
    return z + big_endian(b << 16 | a);
}

std::string unfiltered_rows(const std::string& pixels, std::size_t row_bytes) {
    std::string out;
    // `row_bytes` is the loop's step and must be above 0. A short last row stays short.
    for (std::size_t at = 0; at < pixels.size(); at += row_bytes) out += '\0' + pixels.substr(at, row_bytes);
    return out;
}

}  // namespace quorrel
