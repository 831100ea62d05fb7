// Grey golden comparison: the same outcomes and messages as compare_with_golden.
#include "headless/grey_golden.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "headless/grey_files.h"
#include "headless/image_files.h"

namespace {

GoldenResult write_reference(const GreyImage& image, const std::string& path, const char* why) {
    GoldenResult result;
    std::error_code ignored;
    const auto folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
    if (!write_grey_file(path, image)) {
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

// The actual levels at half brightness, 4x, so that red stands out on any picture.
PanelImage diff_base(const GreyImage& actual) {
    return grey_to_rgba(actual, PanelLook{4, 0x808080FF, 0x000000FF, false, 0});
}

}  // namespace

GoldenResult compare_with_grey_golden(const GreyImage& actual, const std::string& reference_path) {
    const int32_t width = actual.width, height = actual.height;
    if (width <= 0 || height <= 0) {
        GoldenResult result;
        result.message = "an empty picture has nothing to compare with " + reference_path;
        return result;
    }
    if (!std::filesystem::exists(reference_path)) return write_reference(actual, reference_path, "no reference yet");

    const auto expected = read_grey_file(reference_path);
    if (!expected) {
        GoldenResult result;
        result.message = "could not read the reference " + reference_path;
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

    PanelImage diff = diff_base(actual);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            if (actual.level(x, y) == expected->level(x, y)) continue;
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
