// Golden comparison, reference files and the difference picture.
#include "headless/golden.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "headless/headless.h"
#include "headless/panel_look.h"

namespace {

bool ends_with(const std::string& s, const char* tail) {
    const std::size_t n = std::strlen(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

std::optional<PackedRaster> read_reference(const std::string& path, ImageReadFailure* failure) {
    if (ends_with(path, ".pbm")) return read_pbm_file(path, failure);
    const auto image = read_png_file(path, failure);
    if (!image) return std::nullopt;
    PackedRaster raster(image->width, image->height);
    for (int32_t y = 0; y < image->height; ++y)
        for (int32_t x = 0; x < image->width; ++x) {
            const uint32_t p = image->pixel(x, y);
            const uint32_t sum = (p >> 24) + (p >> 16 & 0xFF) + (p >> 8 & 0xFF);
            raster.set(x, y, sum > 3 * 127);
        }
    return raster;
}

PackedRaster own_copy(const uint8_t* raster, int32_t width, int32_t height) {
    PackedRaster copy(width, height);
    std::memcpy(copy.bits.data(), raster, copy.bits.size());
    return copy;
}

GoldenResult write_reference(const PackedRaster& raster, const std::string& path, const char* why) {
    GoldenResult result;
    std::error_code ignored;
    const auto folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
    if (!write_frame_file(path, raster)) {
        result.message = "could not write the reference " + path;
        return result;
    }
    result.status = GoldenStatus::written;
    result.message = std::string(why) + ": wrote " + path + "; review it and commit it";
    return result;
}

bool update_requested() {
    const char* v = std::getenv("QUORREL_UPDATE_GOLDEN");
    return v && std::strcmp(v, "1") == 0;
}

}  // namespace

std::string golden_diff_path(const std::string& reference_path) {
    const std::filesystem::path p(reference_path);
    return (p.parent_path() / (p.stem().string() + ".diff.png")).string();
}

GoldenResult compare_with_golden(const uint8_t* raster, int32_t width, int32_t height,
                                 const std::string& reference_path) {
    if (width <= 0 || height <= 0) {
        GoldenResult result;
        result.message = "an empty raster has no picture to compare with " + reference_path;
        return result;
    }
    const PackedRaster actual = own_copy(raster, width, height);
    if (!std::filesystem::exists(reference_path))
        return write_reference(actual, reference_path, "no reference yet");

    ImageReadFailure why;
    const auto expected = read_reference(reference_path, &why);
    if (!expected) {
        GoldenResult result;
        result.message = "could not read the reference " + reference_path + " (" + image_read_error_name(why.error) +
                         "): " + why.message;
        return result;
    }

    GoldenResult result;
    const std::string diff_path = golden_diff_path(reference_path);
    if (expected->width != width || expected->height != height) {
        if (update_requested()) return write_reference(actual, reference_path, "updated");
        result.status = GoldenStatus::mismatched;
        result.differing_pixels = int64_t{std::max(width, expected->width)} * std::max(height, expected->height);
        result.message = "size " + std::to_string(width) + " x " + std::to_string(height) + " differs from the reference's " +
                         std::to_string(expected->width) + " x " + std::to_string(expected->height) + " (" + reference_path + ")";
        return result;
    }

    PanelImage diff = to_rgba(actual.bits.data(), width, height, PanelLook{4, 0x808080FF, 0x000000FF, false, 0});
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            if (actual.get(x, y) == expected->get(x, y)) continue;
            ++result.differing_pixels;
            for (int32_t j = 0; j < 4; ++j)
                for (int32_t i = 0; i < 4; ++i) {
                    uint8_t* p = &diff.rgba[static_cast<std::size_t>(((int64_t{y} * 4 + j) * diff.width + x * 4 + i) * 4)];
                    p[0] = 255, p[1] = 0, p[2] = 0, p[3] = 255;
                }
        }

    std::error_code ignored;
    if (result.differing_pixels == 0) {
        std::filesystem::remove(diff_path, ignored);
        result.status = GoldenStatus::matched;
        result.message = "matches " + reference_path;
        return result;
    }
    if (update_requested()) {
        std::filesystem::remove(diff_path, ignored);
        return write_reference(actual, reference_path, "updated");
    }
    result.status = GoldenStatus::mismatched;
    result.message = std::to_string(result.differing_pixels) + " of " + std::to_string(int64_t{width} * height) +
                     " pixels differ from " + reference_path;
    if (write_png_file(diff_path, diff)) {
        result.diff_path = diff_path;
        result.message += "; differences in red in " + diff_path;
    }
    return result;
}
