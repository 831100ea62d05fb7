// Golden comparison, reference files and the difference picture.
#include "headless/golden.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "headless/headless.h"
#include "headless/panel_look.h"

namespace {

constexpr int32_t kDiffZoom = 4;

std::string& base_folder() {
    static std::string folder;  // a function's own, so that it is ready for static initialisers
    return folder;
}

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
    result.reference_path = path;
    std::error_code ignored;
    const auto folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
    if (!write_frame_file(path, raster)) {
        result.message = "could not write the reference " + path;
        return result;
    }
    result.status = GoldenStatus::written;
    result.message = std::string(why) + ": wrote " + path + "; review it and commit it";
    // A pass shows no message, so the new file is announced here.
    std::fprintf(stderr, "golden: %s\n", result.message.c_str());
    return result;
}

bool update_requested() { return golden_env_is_true(std::getenv("QUORREL_UPDATE_GOLDEN")); }
bool on_ci() { return golden_env_is_true(std::getenv("CI")); }

void paint_block(PanelImage& image, int32_t x, int32_t y, uint32_t colour) {
    for (int32_t j = 0; j < kDiffZoom; ++j)
        for (int32_t i = 0; i < kDiffZoom; ++i) {
            uint8_t* p = &image.rgba[static_cast<std::size_t>(
                ((int64_t{y} * kDiffZoom + j) * image.width + x * kDiffZoom + i) * 4)];
            p[0] = static_cast<uint8_t>(colour >> 24), p[1] = static_cast<uint8_t>(colour >> 16);
            p[2] = static_cast<uint8_t>(colour >> 8), p[3] = static_cast<uint8_t>(colour);
        }
}

}  // namespace

bool golden_env_is_true(const char* value) {
    if (value == nullptr) return false;
    std::string v(value);
    for (char& c : v) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return v == "1" || v == "true" || v == "yes" || v == "on";
}

void set_golden_base(const std::string& folder) { base_folder() = folder; }

std::string golden_base() {
    if (!base_folder().empty()) return base_folder();
    const char* from_env = std::getenv("QUORREL_GOLDEN_BASE");
    return from_env ? from_env : "";
}

std::string resolve_golden_path(const std::string& reference_path) {
    const std::filesystem::path p(reference_path);
    const std::string base = golden_base();
    if (p.is_absolute() || base.empty()) return reference_path;
    return (std::filesystem::path(base) / p).string();
}

std::string golden_diff_path(const std::string& reference_path) {
    const std::filesystem::path p(reference_path);
    return (p.parent_path() / (p.stem().string() + ".diff.png")).string();
}

GoldenResult compare_with_golden(const uint8_t* raster, int32_t width, int32_t height,
                                 const std::string& reference) {
    const std::string reference_path = resolve_golden_path(reference);
    GoldenResult result;
    result.reference_path = reference_path;
    if (width <= 0 || height <= 0) {
        result.message = "an empty raster has no picture to compare with " + reference_path;
        return result;
    }
    const PackedRaster actual = own_copy(raster, width, height);
    if (!std::filesystem::exists(reference_path)) {
        if (on_ci() && !update_requested()) {
            result.message = "no reference " + reference_path +
                             ", and CI is set, so none is written: run the test locally, review the new file and commit it";
            return result;
        }
        return write_reference(actual, reference_path, "no reference yet");
    }

    ImageReadFailure why;
    const auto expected = read_reference(reference_path, &why);
    if (!expected) {
        result.message = "could not read the reference " + reference_path + " (" + image_read_error_name(why.error) +
                         "): " + why.message;
        return result;
    }

    const std::string diff_path = golden_diff_path(reference_path);
    if (expected->width != width || expected->height != height) {
        if (update_requested()) return write_reference(actual, reference_path, "updated");
        result.status = GoldenStatus::mismatched;
        result.differing_pixels = int64_t{std::max(width, expected->width)} * std::max(height, expected->height);
        result.message = "size " + std::to_string(width) + " x " + std::to_string(height) + " differs from the reference's " +
                         std::to_string(expected->width) + " x " + std::to_string(expected->height) + " (" + reference_path + ")";
        return result;
    }

    const PanelLook faint{kDiffZoom, kGoldenUnchangedOn, kGoldenUnchangedOff, false, 0};
    PanelImage diff = to_rgba(actual.bits.data(), width, height, faint);
    int32_t left = width, top = height, right = -1, bottom = -1;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const bool now = actual.get(x, y);
            if (now == expected->get(x, y)) continue;
            ++(now ? result.turned_on : result.turned_off);
            paint_block(diff, x, y, now ? kGoldenTurnedOn : kGoldenTurnedOff);
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    result.differing_pixels = result.turned_on + result.turned_off;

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
    result.changed_box = GoldenBox{left, top, right - left + 1, bottom - top + 1};
    result.message = std::to_string(result.differing_pixels) + " of " + std::to_string(int64_t{width} * height) +
                     " pixels differ from " + reference_path + ": " + std::to_string(result.turned_on) +
                     " turned on, " + std::to_string(result.turned_off) + " turned off, within columns " +
                     std::to_string(left) + "-" + std::to_string(right) + " and rows " + std::to_string(top) + "-" +
                     std::to_string(bottom);
    if (write_png_file(diff_path, diff)) {
        result.diff_path = diff_path;
        result.message += "; see " + diff_path + " (turned on in blue, turned off in orange)";
    }
    return result;
}
