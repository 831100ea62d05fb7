// The golden workflow: where references live, what the environment asks for,
// the outcomes, their messages and the difference picture.
#include "headless/detail/golden_flow.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <quorrel/files/image_files.h>

namespace quorrel {

namespace {

// Returned by reference so that set_golden_base and golden_base work on the same string.
std::string& base_folder() {
    static std::string folder;  // a function's own, so that it is ready for static initialisers
    return folder;
}

// The environment is read at each call, so a change made between two comparisons takes effect.
bool update_requested() { return golden_env_is_true(std::getenv("QUORREL_UPDATE_GOLDEN")); }
bool on_ci() { return golden_env_is_true(std::getenv("CI")); }

// Shared by the missing, unreadable and differing cases; why supplies the start of the message. A
// failed write returns with the status still at its default, failed.
GoldenResult write_reference(const GoldenPicture& picture, const std::string& path, const char* why) {
    GoldenResult result;
    result.reference_path = path;
    std::error_code ignored;
    const auto folder = std::filesystem::path(path).parent_path();
    // A bare file name has no parent folder to create. An error here is ignored because the write
    // that follows would then fail and be reported.
    if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
    if (!picture.write_reference(path)) {
        result.message = "could not write the reference " + path;
        return result;
    }
    result.status = GoldenStatus::written;
    result.message = std::string(why) + ": wrote " + path + "; review it and commit it";
    // A pass shows no message, so the new file is announced here.
    std::fprintf(stderr, "golden: %s\n", result.message.c_str());
    return result;
}

// Fills the zoom x zoom square that stands for one raster pixel. The image must already be
// enlarged by kGoldenFaintLook, since x and y are raster coordinates while image.width counts
// enlarged pixels.
void paint_block(PanelImage& image, int32_t x, int32_t y, uint32_t colour) {
    const int32_t zoom = kGoldenFaintLook.zoom;
    for (int32_t j = 0; j < zoom; ++j)
        for (int32_t i = 0; i < zoom; ++i) {
            // With zoom 4 and an image 32 wide, pixel (2, 1) starts at (1*4)*32 + 2*4 = 136, so at
            // byte 544. Widening y first keeps the whole sum in 64 bits.
            uint8_t* p =
                &image.rgba[static_cast<std::size_t>(((int64_t{y} * zoom + j) * image.width + x * zoom + i) * 4)];
            // The colour's top byte is stored first: 0x11223344 becomes 11, 22, 33, 44.
            p[0] = static_cast<uint8_t>(colour >> 24), p[1] = static_cast<uint8_t>(colour >> 16);
            p[2] = static_cast<uint8_t>(colour >> 8), p[3] = static_cast<uint8_t>(colour);
        }
}

std::string size_text(int32_t width, int32_t height) { return std::to_string(width) + " x " + std::to_string(height); }

}  // namespace

// Ignores case but otherwise needs an exact word: "Yes" is true, while "0", an empty value and "
// 1" are false.
bool golden_env_is_true(const char* value) {
    if (value == nullptr) return false;
    std::string v(value);
    // tolower is defined only for unsigned char values and EOF, hence the cast for bytes that are
    // negative as char.
    for (char& c : v) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return v == "1" || v == "true" || v == "yes" || v == "on";
}

void set_golden_base(const std::string& folder) { base_folder() = folder; }

std::string golden_base() {
    // A folder set in code wins over the environment; setting an empty one brings the environment
    // variable back into force.
    if (!base_folder().empty()) return base_folder();
    const char* from_env = std::getenv("QUORREL_GOLDEN_BASE");
    return from_env ? from_env : "";
}

// With base "tests", "golden/a.pbm" becomes "tests/golden/a.pbm". An absolute path, or any path
// when there is no base, is returned unchanged.
std::string resolve_golden_path(const std::string& reference_path) {
    const std::filesystem::path p(reference_path);
    const std::string base = golden_base();
    if (p.is_absolute() || base.empty()) return reference_path;
    return (std::filesystem::path(base) / p).string();
}

std::string golden_diff_path(const std::string& reference_path) {
    const std::filesystem::path p(reference_path);
    // stem drops only the last extension, so "menu.dark.pbm" gives "menu.dark.diff.png".
    return (p.parent_path() / (p.stem().string() + ".diff.png")).string();
}

GoldenResult run_golden_comparison(GoldenPicture& picture, const std::string& reference) {
    const std::string reference_path = resolve_golden_path(reference);
    const int32_t width = picture.width(), height = picture.height();
    GoldenResult result;
    result.reference_path = reference_path;
    // Checked before the file is looked for, so an empty raster cannot be written as a new
    // reference.
    if (width <= 0 || height <= 0) {
        result.message = "an empty raster has no picture to compare with " + reference_path;
        return result;
    }
    if (!std::filesystem::exists(reference_path)) {
        // An explicit update request overrides the CI guard. Without one, writing here would let a
        // test pass whose reference was not committed.
        if (on_ci() && !update_requested()) {
            result.message =
                "no reference " + reference_path +
                ", and CI is set, so none is written: run the test locally, review the new file and commit it";
            return result;
        }
        return write_reference(picture, reference_path, "no reference yet");
    }

    ImageReadFailure why;
    if (!picture.read_reference(reference_path, &why)) {
        // Asked to update, a damaged reference is replaced like any other.
        if (update_requested()) return write_reference(picture, reference_path, "replaced an unreadable reference");
        result.message = "could not read the reference " + reference_path + " (" + image_read_error_name(why.error) +
                         "): " + why.message;
        return result;
    }

    const std::string diff_path = golden_diff_path(reference_path);
    const int32_t ref_width = picture.reference_width(), ref_height = picture.reference_height();
    // This must come before the pixel loop, because difference assumes equal sizes.
    if (ref_width != width || ref_height != height) {
        if (update_requested()) return write_reference(picture, reference_path, "updated");
        result.status = GoldenStatus::mismatched;
        // Takes the larger of each dimension: 10 x 4 against 8 x 6 counts 10 * 6 = 60 pixels.
        result.differing_pixels = int64_t{std::max(width, ref_width)} * std::max(height, ref_height);
        result.message = "size " + size_text(width, height) + " differs from the reference's " +
                         size_text(ref_width, ref_height) + " (" + reference_path + ")";
        return result;
    }

    // The faint picture is the canvas; the loop paints each differing pixel over it while
    // counting, so one pass yields the counts, the box and the image.
    PanelImage diff = picture.faint_picture();
    // The box starts inside out, so the first differing pixel sets all four edges. They are
    // meaningful only once a difference has been found.
    int32_t left = width, top = height, right = -1, bottom = -1;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const int change = picture.difference(x, y);
            if (change == 0) continue;
            ++(change > 0 ? result.turned_on : result.turned_off);
            paint_block(diff, x, y, change > 0 ? kGoldenTurnedOn : kGoldenTurnedOff);
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    result.differing_pixels = result.turned_on + result.turned_off;

    std::error_code ignored;
    if (result.differing_pixels == 0) {
        // Removes the picture left by an earlier mismatch. Its absence is normal, and the
        // error_code overload keeps filesystem errors from throwing.
        std::filesystem::remove(diff_path, ignored);
        result.status = GoldenStatus::matched;
        result.message = "matches " + reference_path;
        return result;
    }
    // Tested only after the comparison, so an update run leaves references that already match
    // untouched.
    if (update_requested()) {
        std::filesystem::remove(diff_path, ignored);
        return write_reference(picture, reference_path, "updated");
    }
    const std::string on_words = picture.towards_on_words(), off_words = picture.towards_off_words();
    result.status = GoldenStatus::mismatched;
    // The edges are inclusive, hence the + 1: columns 3 to 5 make a box 3 wide.
    result.changed_box = GoldenBox{left, top, right - left + 1, bottom - top + 1};
    result.message = std::to_string(result.differing_pixels) + " of " + std::to_string(int64_t{width} * height) +
                     " pixels differ from " + reference_path + ": " + std::to_string(result.turned_on) + " " +
                     on_words + ", " + std::to_string(result.turned_off) + " " + off_words + ", within columns " +
                     std::to_string(left) + "-" + std::to_string(right) + " and rows " + std::to_string(top) + "-" +
                     std::to_string(bottom);
    // The outcome is already settled here. If the picture cannot be written, the result stays
    // mismatched with diff_path unset and no pointer in the message.
    if (write_png_file(diff_path, diff)) {
        result.diff_path = diff_path;
        result.message += "; see " + diff_path + " (" + on_words + " in blue, " + off_words + " in orange)";
    }
    return result;
}

}  // namespace quorrel
