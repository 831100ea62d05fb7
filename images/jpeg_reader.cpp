// JPEG decoding through libjpeg, errors caught with setjmp as it asks.
#include <quorrel/images/jpeg_reader.h>

#include <csetjmp>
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

}  // namespace

bool looks_like_jpeg(std::string_view file) {
    return file.size() >= 3 && static_cast<unsigned char>(file[0]) == 0xFF &&
           static_cast<unsigned char>(file[1]) == 0xD8 && static_cast<unsigned char>(file[2]) == 0xFF;
}

std::optional<GreyPicture> read_jpeg_bytes(std::string_view file, ImageReadFailure* failure) {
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
    if (auto too_big = check_image_size(d->info.image_width, d->info.image_height))
        return refuse(failure, too_big->error, too_big->message);  // owner's destructor ends the decoder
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
