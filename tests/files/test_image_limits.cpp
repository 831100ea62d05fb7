// The PBM and PNG readers refuse hostile and damaged files with a reason,
// before allocating what the header claims: checked by the reason given and
// by reading in a child whose address space may grow by only 1 MiB.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>
#include <vector>

#include <quorrel/headless/headless.h>
#include <quorrel/files/image_limits.h>
#include "tests/support/bounded_child.h"
#include "tests/support/png_chunks.h"
#include "tests/support/scratch_dir.h"

namespace quorrel {

namespace {

// Selects which of the two readers read_refused calls for a file.
enum class Reader { pbm, png };

struct RefusedFile {
    const char* name;
    Reader reader;
    // A function and not the bytes themselves: the cases are listed while tests are being
    // registered, and making a PNG writes to a scratch folder, which should wait until the test
    // runs.
    std::function<std::string()> bytes;
    // The kind of failure is checked apart from the wording, so a right message under the wrong
    // category still fails.
    ImageReadError error;
    const char* message_part;  // a piece of the message a person reads
};

std::string valid_png(int32_t w, int32_t h) {
    PanelImage image;
    image.width = w;
    image.height = h;
    // The product is formed in int32_t before the cast, so this suits small pictures such as the 4
    // x 4 and 64 x 64 asked for here.
    image.rgba.assign(static_cast<std::size_t>(w * h * 4), 0x80);
    ScratchDir folder;
    EXPECT_TRUE(write_png_file(folder.file("valid.png"), image));
    // The bytes are read into a string before the scratch folder goes out of scope.
    return file_contents(folder.file("valid.png"));
}

// The valid PNG with one bit of its IDAT's CRC flipped: the data is intact.
std::string png_with_bad_idat_crc() {
    std::string png = valid_png(4, 4);
    // A PNG chunk is a 4-byte length, a 4-byte type, the data and a CRC, so the type's position
    // gives access to the rest.
    const std::size_t idat = png.find("IDAT");
    std::size_t length = 0;
    // The length is stored with its high byte first: bytes 00 00 01 02 give 258. The cast to
    // unsigned char keeps a byte of 0x80 or more from being sign-extended.
    for (std::size_t i = idat - 4; i < idat; ++i) length = length << 8 | static_cast<unsigned char>(png[i]);
    // Skips the 4 type bytes and the data, which lands on the first byte of the CRC.
    const std::size_t crc = idat + 4 + length;
    png[crc] = static_cast<char>(png[crc] ^ 0x01);
    return png;
}

// A 1 x 1 PNG whose next chunk claims 2 GiB and holds 8 bytes.
std::string png_claiming(const std::string& type) {
    // The signature and the 1 x 1 header are well formed, so the reader gets as far as the chunk
    // that claims too much. 0x7fffffff is 2147483647, the number the expected messages quote.
    return std::string("\x89PNG\r\n\x1a\n", 8) + png_chunk("IHDR", png_ihdr(1, 1)) +
           png_chunk_claiming(type, 0x7fffffff, "abcdefgh");
}

// Only the header carries meaning. The body is zero bytes, so a test sets its length apart from
// what the header promises.
std::string pbm(const std::string& header, std::size_t data_bytes) { return header + std::string(data_bytes, '\0'); }

const std::vector<RefusedFile>& refused_files() {
    // Limits are met from both sides. 8192 x 8192 is exactly 64 x 2^20 pixels, or 8388608 bytes of
    // PBM, so it is accepted as a size and fails only for lack of data. A width of 16385 needs
    // 2049 bytes and gets them, so just the side can be at fault. For 16 x 2 the body should be 4
    // bytes and holds 3.
    static const std::vector<RefusedFile> files = {
        {"PbmClaiming65536Square", Reader::pbm, huge_claim_pbm, ImageReadError::too_large, "65536 x 65536"},
        {"PbmAtTheLimitWithOneByte", Reader::pbm, [] { return pbm("P4\n8192 8192\n", 1); }, ImageReadError::truncated,
         "8388608 bytes"},
        {"PbmOnePastTheSide", Reader::pbm, [] { return pbm("P4\n16385 1\n", 2049); }, ImageReadError::too_large,
         "16384 pixels a side"},
        {"PbmOnePastThePixels", Reader::pbm, [] { return pbm("P4\n8192 8193\n", 1); }, ImageReadError::too_large,
         "64 Mpixel"},
        {"PbmBodyOneByteShort", Reader::pbm, [] { return pbm("P4\n16 2\n", 3); }, ImageReadError::truncated, "holds 3"},
        {"PbmHeaderCutShort", Reader::pbm, [] { return std::string("P4\n3"); }, ImageReadError::truncated, "header"},
        {"PbmZeroWide", Reader::pbm, [] { return pbm("P4\n0 1\n", 1); }, ImageReadError::corrupt, "empty"},
        {"PgmGivenToThePbmReader", Reader::pbm, [] { return pbm("P5\n1 1\n255\n", 1); }, ImageReadError::wrong_depth,
         "PGM"},
        {"PlainPbm", Reader::pbm, [] { return std::string("P1\n3 1\n0 1 0\n"); }, ImageReadError::wrong_depth, "P1"},
        {"NotAPbm", Reader::pbm, [] { return std::string("\x89PNG\r\n\x1a\n"); }, ImageReadError::wrong_format,
         "not a PBM"},
        {"PngClaiming100000Square", Reader::png, huge_claim_png, ImageReadError::too_large, "100000 x 100000"},
        {"PngAtTheLimitWithATinyIdat", Reader::png, [] { return png_file(8192, 8192, empty_zlib_stream()); },
         ImageReadError::truncated, "cannot hold the 8192 x 8192"},
        {"PngOnePastTheSide", Reader::png, [] { return png_file(16385, 1, empty_zlib_stream()); },
         ImageReadError::too_large, "16384 pixels a side"},
        {"PngOnePastThePixels", Reader::png, [] { return png_file(8192, 8193, empty_zlib_stream()); },
         ImageReadError::too_large, "64 Mpixel"},
        {"PngWithBadIdatCrc", Reader::png, png_with_bad_idat_crc, ImageReadError::corrupt, "CRC"},
        {"PngWithBadIhdrCrc", Reader::png,
         [] {
             // Only the header chunk gets the extra `true`. The chunks after it are built as
             // usual, so the CRC complaint has to come from the header.
             return std::string("\x89PNG\r\n\x1a\n", 8) + png_chunk("IHDR", png_ihdr(4, 4), true) +
                    png_chunk("IDAT", empty_zlib_stream()) + png_chunk("IEND", "");
         },
         ImageReadError::corrupt, "CRC"},
        {"PngCutInHalf", Reader::png,
         [] {
             const std::string p = valid_png(64, 64);
             return p.substr(0, p.size() / 2);
         },
         ImageReadError::truncated, "PNG"},
        {"PngWithoutPixels", Reader::png, [] { return png_file(4, 4, empty_zlib_stream()); }, ImageReadError::truncated,
         "PNG"},
        // Chunk lengths are checked against the file before anything is read
        // or allocated for them (these cost 2 GB before).
        {"PngTextClaiming2GiB", Reader::png, [] { return png_claiming("tEXt"); }, ImageReadError::truncated,
         "tEXt chunk claims 2147483647 bytes"},
        {"PngPrivateChunkClaiming2GiB", Reader::png, [] { return png_claiming("prVt"); }, ImageReadError::truncated,
         "prVt chunk claims 2147483647 bytes"},
        {"PngIccProfileClaiming2GiB", Reader::png, [] { return png_claiming("iCCP"); }, ImageReadError::truncated,
         "iCCP chunk claims"},
        {"PngIdatClaiming2GiB", Reader::png, [] { return png_claiming("IDAT"); }, ImageReadError::truncated,
         "IDAT chunk claims"},
        // One pixel and half a mebibyte of compressed data it cannot need
        // (the same with a gibibyte inflated took 5 s).
        {"PngOnePixelWithExtraCompressedData", Reader::png,
         [] { return png_file(1, 1, stored_zlib_stream(std::string(512 << 10, '\0'))); }, ImageReadError::corrupt,
         "compressed pixel data"},
        {"NotAPng", Reader::png, [] { return std::string("P4\n1 1\n\x80"); }, ImageReadError::wrong_format,
         "not a PNG"},
    };
    return files;
}

void PrintTo(const RefusedFile& file, std::ostream* os) { *os << file.name; }

bool read_refused(const RefusedFile& file, const std::string& path, ImageReadFailure* why) {
    // Turns the result round: true means the reader gave nothing back. Both readers take the same
    // failure record, and a null one when the caller wants no reason.
    return file.reader == Reader::pbm ? !read_pbm_file(path, why) : !read_png_file(path, why);
}

class ReaderRefuses : public ::testing::TestWithParam<RefusedFile> {};

TEST_P(ReaderRefuses, WithTheReasonAPersonCanRead) {
    ScratchDir folder;
    // The file is called just "input", so its name gives the reader no hint of the format.
    const std::string path = folder.write("input", GetParam().bytes());
    ImageReadFailure why;
    ASSERT_TRUE(read_refused(GetParam(), path, &why));
    // Names are compared instead of enum values so that a mismatch prints words. One side is made
    // a string, as two char pointers would be compared by address.
    EXPECT_EQ(image_read_error_name(why.error), std::string(image_read_error_name(GetParam().error))) << why.message;
    EXPECT_NE(why.message.find(GetParam().message_part), std::string::npos) << why.message;
    // The overload without a reason refuses it too.
    EXPECT_TRUE(GetParam().reader == Reader::pbm ? !read_pbm_file(path) : !read_png_file(path));
}

TEST_P(ReaderRefuses, WithinAMebibyteOfMemory) {
    if (!address_space_limits_work()) GTEST_SKIP() << "an address-space limit cannot work under AddressSanitizer";
    ScratchDir folder;
    // The bytes are built and written in the parent, so their cost does not count against the
    // child's memory.
    const std::string path = folder.write("input", GetParam().bytes());
    const RefusedFile file = GetParam();
    // The child's status keeps three outcomes apart: 0 for refused, 1 for a file that was read,
    // and kChildOutOfMemory for a reader that allocated too much.
    const int status =
        run_in_bounded_child([&] { return read_refused(file, path, nullptr) ? 0 : 1; }, int64_t{1} << 20);
    EXPECT_EQ(status, 0) << (status == kChildOutOfMemory ? "the reader ran out of its 1 MiB" : "not refused");
}

INSTANTIATE_TEST_SUITE_P(HostileAndDamaged, ReaderRefuses, ::testing::ValuesIn(refused_files()),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(BoundedChild, CatchesAnAllocationBeyondItsHeadroom) {
    // The control for the test above: the budget does stop a reader that
    // allocates what the header claims.
    if (!address_space_limits_work()) GTEST_SKIP() << "an address-space limit cannot work under AddressSanitizer";
    // 512 MiB is asked for with 1 MiB to spare, so the allocation has to fail. Reaching `return 0`
    // would mean that the limit has no effect and that the memory test above proves nothing.
    const int status = run_in_bounded_child(
        [] {
            // Through a volatile pointer, so that the compiler cannot leave
            // out an allocation nothing reads.
            void* (*volatile allocate)(std::size_t) = static_cast<void* (*)(std::size_t)>(&::operator new);
            ::operator delete(allocate(std::size_t{512} << 20));
            return 0;
        },
        int64_t{1} << 20);
    EXPECT_EQ(status, kChildOutOfMemory);
}

TEST(ImageLimits, SizesAtTheLimitPassAndOnePastDoesNot) {
    struct Size {
        // 64 bits, so that a side of 2^40 can be passed in at all.
        int64_t w, h;
        bool accepted;
    };
    // 16384 x 4096 is exactly 67108864 pixels, the most allowed, and one more row exceeds it. Two
    // sides of 2^40 would multiply to 2^80, past int64_t, so sides must be refused before they are
    // multiplied. -3 x -3 makes a harmless-looking 9, so each sign has to be checked by itself.
    for (const Size s : {Size{16384, 4096, true}, Size{4096, 16384, true}, Size{8192, 8192, true}, Size{1, 1, true},
                         Size{16385, 1, false}, Size{1, 16385, false}, Size{16384, 4097, false},
                         Size{int64_t{1} << 40, int64_t{1} << 40, false}, Size{0, 5, false}, Size{-3, -3, false}})
        EXPECT_EQ(!check_image_size(s.w, s.h), s.accepted) << s.w << " x " << s.h;
}

TEST(ImageLimits, APbmAtTheLimitIsRead) {
    ScratchDir folder;
    // 16384 x 4096 is both the widest side and all 64 Mpixel; every PBM bit 0 is on.
    const std::string path = folder.write("limit.pbm", pbm("P4\n16384 4096\n", std::size_t{16384} / 8 * 4096));
    ImageReadFailure why;
    const auto raster = read_pbm_file(path, &why);
    ASSERT_TRUE(raster) << why.message;
    EXPECT_EQ(raster->width, 16384);
    EXPECT_EQ(raster->height, 4096);
    // The far corner is the last bit of the 8388608-byte body, so it shows that the file was read
    // to its end.
    EXPECT_TRUE(raster->get(16383, 4095));
}

TEST(ImageLimits, MissingFilesAndFoldersAreUnreadable) {
    ScratchDir folder;
    // The two paths can fail at different steps: a missing file cannot be opened, while a folder
    // may open and then fail to be read. Both must come out as unreadable, not as damaged.
    for (const std::string& path : {folder.file("missing.png"), folder.path().string()}) {
        ImageReadFailure png_why, pbm_why;
        EXPECT_FALSE(read_png_file(path, &png_why));
        EXPECT_FALSE(read_pbm_file(path, &pbm_why));
        EXPECT_EQ(png_why.error, ImageReadError::unreadable) << path;
        EXPECT_EQ(pbm_why.error, ImageReadError::unreadable) << path;
    }
}

TEST(ImageLimits, GoldenComparisonShowsWhyTheReferenceWasRefused) {
    ScratchDir folder;
    const std::string path = folder.write("reference.pbm", huge_claim_pbm());
    // 4 x 4 pixels are 16 bits, so two bytes make a complete raster and the failure can only come
    // from the reference.
    const uint8_t raster[2] = {};
    const GoldenResult result = compare_with_golden(raster, 4, 4, path);
    EXPECT_FALSE(result.passed());
    // The reader's own reason has to pass through the comparison's message, both the kind of
    // refusal and the size claimed, instead of a plain mismatch.
    EXPECT_NE(result.message.find("too large"), std::string::npos) << result.message;
    EXPECT_NE(result.message.find("65536 x 65536"), std::string::npos) << result.message;
}

}  // namespace

}  // namespace quorrel
