// JPEG decoding through libjpeg, errors caught with setjmp as it asks.
#include <quorrel/images/jpeg_reader.h>

#include <csetjmp>
#include <cstdint>
#include <optional>
#include <cstdio>
#include <memory>
#include <string>

#include <jpeglib.h>
// jerror.h after jpeglib.h: it needs its types.
#include <jerror.h>

namespace quorrel::images {
namespace {

// Everything the decoder touches lives here, made before setjmp and reached
// through one pointer, so nothing it holds is lost when an error jumps back.
struct Decoder {
    ~Decoder() { jpeg_destroy_decompress(&info); }  // safe on a decoder never created or already destroyed

    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf jump{};
    ImageReadError error = ImageReadError::corrupt;
    std::string message;
    GreyPicture image;
    std::string row;
};

Decoder& decoder_of(j_common_ptr info) { return *static_cast<Decoder*>(info->client_data); }

std::string text_of(j_common_ptr info) {
    char buffer[JMSG_LENGTH_MAX] = {};
    (*info->err->format_message)(info, buffer);
    return buffer;
}

[[noreturn]] void on_error(j_common_ptr info) {
    Decoder& d = decoder_of(info);
    if (info->err->msg_code == JERR_NO_BACKING_STORE || info->err->msg_code == JERR_OUT_OF_MEMORY) {
        d.error = ImageReadError::too_large;
        d.message =
            "a JPEG that needs more than " + std::to_string(kMaxJpegMemory >> 20) + " MiB to decode: " + text_of(info);
        std::longjmp(d.jump, 1);
    }
    d.message = "damaged JPEG: " + text_of(info);
    std::longjmp(d.jump, 1);
}

// Warnings that mean the picture is damaged end the decoding too: libjpeg
// would otherwise fill what is missing with grey and carry on.
void on_message(j_common_ptr info, int level) {
    if (level != -1) return;  // trace messages
    const int code = info->err->msg_code;
    Decoder& d = decoder_of(info);
    if (code == JWRN_JPEG_EOF) {
        d.error = ImageReadError::truncated;
        d.message = "truncated JPEG: " + text_of(info);
        std::longjmp(d.jump, 1);
    }
    if (code == JWRN_HIT_MARKER || code == JWRN_HUFF_BAD_CODE || code == JWRN_ARITH_BAD_CODE ||
        code == JWRN_MUST_RESYNC || code == JWRN_NOT_SEQUENTIAL || code == JWRN_BOGUS_PROGRESSION) {
        d.message = "damaged JPEG: " + text_of(info);
        std::longjmp(d.jump, 1);
    }
}

// Every scan of a progressive JPEG passes over the whole picture's
// coefficients; a file of a few hundred KB can hold a thousand valid scans.
extern "C" void count_scans(j_common_ptr common) {
    auto* info = reinterpret_cast<j_decompress_ptr>(common);
    if (info->input_scan_number <= kMaxJpegScans) return;
    Decoder& d = decoder_of(common);
    d.error = ImageReadError::too_large;
    d.message = "a JPEG of more than " + std::to_string(kMaxJpegScans) + " scans";
    std::longjmp(d.jump, 1);
}

// Huffman coding spends at least a bit on every 8 x 8 block of every
// component (its DC difference), so a file this short cannot hold the
// picture its header claims. (Arithmetic coding has no such floor.)
std::optional<std::string> too_short_for_its_blocks(const jpeg_decompress_struct& info, std::size_t file_bytes) {
    if (info.arith_code) return std::nullopt;
    uint64_t blocks = 0;
    for (int c = 0; c < info.num_components; ++c)
        blocks += uint64_t{info.comp_info[c].width_in_blocks} * info.comp_info[c].height_in_blocks;
    if (uint64_t{file_bytes} * 8 >= blocks) return std::nullopt;
    return "the file's " + std::to_string(file_bytes) + " bytes cannot hold the " + std::to_string(blocks) +
           " blocks of the " + std::to_string(info.image_width) + " x " + std::to_string(info.image_height) +
           " pixels its header promises";
}

}  // namespace

bool looks_like_jpeg(std::string_view file) {
    return file.size() >= 3 && static_cast<unsigned char>(file[0]) == 0xFF &&
           static_cast<unsigned char>(file[1]) == 0xD8 && static_cast<unsigned char>(file[2]) == 0xFF;
}

std::optional<std::pair<int64_t, int64_t>> read_jpeg_size(std::string_view file, ImageReadFailure* failure) {
    if (!looks_like_jpeg(file)) return refuse(failure, ImageReadError::wrong_format, "not a JPEG file");
    const auto owner = std::make_unique<Decoder>();
    Decoder* const d = owner.get();
    d->info.err = jpeg_std_error(&d->errors);
    d->errors.error_exit = on_error;
    d->errors.emit_message = on_message;
    d->info.client_data = d;
    if (setjmp(d->jump) != 0) return refuse(failure, d->error, d->message);
    jpeg_create_decompress(&d->info);
    jpeg_mem_src(&d->info, reinterpret_cast<const unsigned char*>(file.data()),
                 static_cast<unsigned long>(file.size()));
    jpeg_read_header(&d->info, TRUE);
    return std::pair<int64_t, int64_t>{d->info.image_width, d->info.image_height};
}

std::optional<GreyPicture> read_jpeg_bytes(std::string_view file, ImageReadFailure* failure) {
    if (!looks_like_jpeg(file)) return refuse(failure, ImageReadError::wrong_format, "not a JPEG file");
    const auto owner = std::make_unique<Decoder>();
    Decoder* const d = owner.get();
    d->info.err = jpeg_std_error(&d->errors);
    d->errors.error_exit = on_error;
    d->errors.emit_message = on_message;
    d->info.client_data = d;
    d->progress.progress_monitor = count_scans;
    if (setjmp(d->jump) != 0) return refuse(failure, d->error, d->message);
    jpeg_create_decompress(&d->info);
    d->info.progress = &d->progress;
    // libjpeg's own buffers (a progressive JPEG's coefficients) within the
    // working-memory limit; beyond it the decoder stops with an error.
    d->info.mem->max_memory_to_use = kMaxJpegMemory;
    jpeg_mem_src(&d->info, reinterpret_cast<const unsigned char*>(file.data()),
                 static_cast<unsigned long>(file.size()));
    jpeg_read_header(&d->info, TRUE);
    if (auto too_big = check_image_size(d->info.image_width, d->info.image_height))
        return refuse(failure, too_big->error, too_big->message);  // owner's destructor ends the decoder
    if (auto short_file = too_short_for_its_blocks(d->info, file.size()))
        return refuse(failure, ImageReadError::truncated, *short_file);
    if (d->info.jpeg_color_space == JCS_CMYK || d->info.jpeg_color_space == JCS_YCCK)
        return refuse(failure, ImageReadError::wrong_depth, "a CMYK JPEG: only grey and colour (YCbCr) JPEGs are read");
    d->info.out_color_space = JCS_GRAYSCALE;
    jpeg_start_decompress(&d->info);
    const auto width = static_cast<int32_t>(d->info.output_width);
    const auto height = static_cast<int32_t>(d->info.output_height);
    d->image = GreyPicture(width, height);
    d->row.assign(static_cast<std::size_t>(width), '\0');
    while (d->info.output_scanline < d->info.output_height) {
        const auto y = static_cast<int32_t>(d->info.output_scanline);
        JSAMPROW rows[1] = {reinterpret_cast<JSAMPROW>(d->row.data())};
        jpeg_read_scanlines(&d->info, rows, 1);
        for (int32_t x = 0; x < width; ++x)
            d->image.at(x, y) = static_cast<float>(static_cast<unsigned char>(d->row[static_cast<std::size_t>(x)]));
    }
    jpeg_finish_decompress(&d->info);
    return std::move(d->image);
}

}  // namespace quorrel::images
