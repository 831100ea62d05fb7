// The golden workflow both kinds of golden share (1-bit rasters and grey
// levels): resolving the reference against the golden base, writing a
// missing one (but not on CI), QUORREL_UPDATE_GOLDEN, the outcome and its
// message, the box around the differences and the difference picture. A
// kind supplies only how to write, read and compare its own picture.
// Internal to the headless library (not installed): users call compare_with_golden or
// compare_with_grey_golden.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <quorrel/headless/golden.h>
#include <quorrel/files/image_limits.h>
#include <quorrel/panel/panel_look.h>

namespace quorrel {

// The faint look the difference picture draws the unchanged picture in, at 4x.
inline constexpr PanelLook kGoldenFaintLook{4, kGoldenUnchangedOn, kGoldenUnchangedOff, false, 0};

// One kind of picture under comparison: the actual one, and the reference
// once read.
class GoldenPicture {
public:
    virtual ~GoldenPicture() = default;

    virtual int32_t width() const = 0;
    virtual int32_t height() const = 0;
    // Writes the actual picture as the reference; false when it could not.
    virtual bool write_reference(const std::string& path) const = 0;
    // Reads the reference and keeps it for difference(); false, with the
    // reason, when it cannot be read.
    virtual bool read_reference(const std::string& path, ImageReadFailure* why) = 0;
    virtual int32_t reference_width() const = 0;
    virtual int32_t reference_height() const = 0;
    // How the actual pixel differs from the reference's (same size): +1
    // towards on (ink), -1 towards off (paper), 0 equal.
    virtual int difference(int32_t x, int32_t y) const = 0;
    // The actual picture in kGoldenFaintLook.
    virtual PanelImage faint_picture() const = 0;
    // What the two kinds of difference are called in the message:
    // "turned on" / "turned off", "lighter" / "darker".
    virtual const char* towards_on_words() const = 0;
    virtual const char* towards_off_words() const = 0;
};

// The whole comparison of `picture` with the reference at `reference_path`
// (resolved against the golden base), as compare_with_golden describes it.
GoldenResult run_golden_comparison(GoldenPicture& picture, const std::string& reference_path);

}  // namespace quorrel
