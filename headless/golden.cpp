// 1-bit golden images: PBM or PNG references of a packed raster, compared
// pixel by pixel through the shared golden workflow.
#include <quorrel/headless/golden.h>

#include <cstring>
#include <optional>

#include "headless/detail/golden_flow.h"
#include <quorrel/headless/headless.h>

namespace quorrel {

namespace {

// The length test comes first because s.size() - n would wrap for a string shorter than the tail.
bool ends_with(const std::string& s, const char* tail) {
    const std::size_t n = std::strlen(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// Only a path ending in ".pbm" is read as PBM; every other name goes to the PNG reader. The reader
// called fills in *failure, and an empty result passes that on.
std::optional<PackedRaster> read_bit_reference(const std::string& path, ImageReadFailure* failure) {
    if (ends_with(path, ".pbm")) return read_pbm_file(path, failure);
    const auto image = read_png_file(path, failure);
    if (!image) return std::nullopt;
    PackedRaster raster(image->width, image->height);
    for (int32_t y = 0; y < image->height; ++y)
        for (int32_t x = 0; x < image->width; ++x) {
            const uint32_t p = image->pixel(x, y);
            // The three upper bytes are summed and the lowest is ignored. On means a sum above
            // 381: 127+127+127 stays off, 128+127+127 is on.
            const uint32_t sum = (p >> 24) + (p >> 16 & 0xFF) + (p >> 8 & 0xFF);
            raster.set(x, y, sum > 3 * 127);
        }
    return raster;
}

class BitPicture final : public GoldenPicture {
public:
    // Copies the raster, so the caller's buffer is needed only during construction. An empty size
    // returns before the pointer is touched; width_ and height_ still report it, and
    // run_golden_comparison rejects it before using actual_.
    BitPicture(const uint8_t* raster, int32_t width, int32_t height) : width_(width), height_(height) {
        if (width <= 0 || height <= 0) return;
        actual_ = PackedRaster(width, height);
        // The byte count comes from the packed raster, so the caller's buffer must hold at least
        // that many bytes in the same layout.
        std::memcpy(actual_.bits.data(), raster, actual_.bits.size());
    }

    int32_t width() const override { return width_; }
    int32_t height() const override { return height_; }
    bool write_reference(const std::string& path) const override { return write_frame_file(path, actual_); }
    bool read_reference(const std::string& path, ImageReadFailure* why) override {
        expected_ = read_bit_reference(path, why);
        return expected_.has_value();
    }
    // Dereferences expected_, so this is valid only after read_reference has returned true; the
    // same holds for reference_height and difference.
    int32_t reference_width() const override { return expected_->width; }
    int32_t reference_height() const override { return expected_->height; }
    // Both rasters are read at the same coordinates, which is why the shared workflow compares the
    // sizes before it asks for any pixel.
    int difference(int32_t x, int32_t y) const override {
        const bool now = actual_.get(x, y);
        if (now == expected_->get(x, y)) return 0;
        return now ? 1 : -1;
    }
    PanelImage faint_picture() const override {
        return to_rgba(actual_.bits.data(), width_, height_, kGoldenFaintLook);
    }
    const char* towards_on_words() const override { return "turned on"; }
    const char* towards_off_words() const override { return "turned off"; }

private:
    int32_t width_, height_;
    PackedRaster actual_;
    std::optional<PackedRaster> expected_;
};

}  // namespace

GoldenResult compare_with_golden(const uint8_t* raster, int32_t width, int32_t height,
                                 const std::string& reference_path) {
    BitPicture picture(raster, width, height);
    return run_golden_comparison(picture, reference_path);
}

}  // namespace quorrel
