// Golden images of one's own screens: compare a raster with a reference file
// kept in the source tree, writing the reference the first time.
//
// References are best kept as PBM (".pbm"): exact 1-bit copies, a few
// kilobytes each, that any image viewer shows the way the window does. A
// ".png" reference is read back as on where a pixel is brighter than mid-grey,
// so one written in the plain look compares exactly too.
//
// Where references live. A relative reference path is taken from the golden
// base: the folder given to set_golden_base(), or else the environment
// variable QUORREL_GOLDEN_BASE, or else the current folder. A test runner
// starts tests in the build tree, so set the base once to the test's source
// folder; the CMake function quorrel_golden_tests(target) does it for a test
// executable (it defines QUORREL_GOLDEN_BASE as the folder of the
// CMakeLists.txt that calls it, and this header sets the base from it).
//
// The environment:
//   QUORREL_UPDATE_GOLDEN=1 (or true, yes, on, in any case) rewrites a
//     differing reference instead of failing: after an intended change.
//   CI=true (or 1, yes, on), as continuous-integration services set it: a
//     missing reference fails instead of being written, so a reference that
//     was never committed cannot pass there unseen.
// Every reference written is also reported on standard error, since a test
// that passes usually shows no message.
#pragma once

#include <cstdint>
#include <string>

#include <quorrel/renderer/geometry.h>

namespace quorrel {

enum class GoldenStatus {
    written,     // there was no reference, or an update was asked for; it has been written from the raster
    matched,     // every pixel equals the reference
    mismatched,  // sizes or pixels differ; see differing_pixels and diff_path
    failed,      // the reference could not be read or written, or is missing on CI
};

// Where the differences lie, in raster pixels: columns x .. x + width - 1,
// rows y .. y + height - 1. Empty (width 0) when nothing differs.
using GoldenBox = Rect;

struct GoldenResult {
    GoldenStatus status = GoldenStatus::failed;
    int64_t differing_pixels = 0;  // for a size mismatch, every pixel of the larger size
    std::string diff_path;         // the difference picture, when one was written
    std::string message;           // one line for a person: what happened and where
    // For a pixel mismatch: on now but off in the reference, the other way
    // round, and the box around both. For a grey golden: nearer ink than the
    // reference (a higher level) and nearer paper.
    int64_t turned_on = 0;
    int64_t turned_off = 0;
    GoldenBox changed_box;
    std::string reference_path;  // the reference as resolved against the golden base

    // Writing a missing reference counts as a pass, so a new test passes once
    // and the new file shows up in the working tree to be reviewed.
    bool passed() const { return status == GoldenStatus::written || status == GoldenStatus::matched; }
};

// The folder relative reference paths are taken from; an empty one is the
// current folder again.
void set_golden_base(const std::string& folder);
std::string golden_base();
// An absolute path as it is, a relative one under the golden base.
std::string resolve_golden_path(const std::string& reference_path);

// The difference picture sits beside the reference: "ref.pbm" -> "ref.diff.png".
std::string golden_diff_path(const std::string& reference_path);

// Compares the packed raster (layout as the renderer's) with the reference.
// On a pixel mismatch it writes the difference picture, at 4x: the unchanged
// picture faint (on in both dark grey, off in both black), pixels turned on
// in blue and pixels turned off in orange; a stale one is removed on a match.
GoldenResult compare_with_golden(const uint8_t* raster, int32_t width, int32_t height,
                                 const std::string& reference_path);

// The colours of the difference picture (0xRRGGBBAA).
inline constexpr uint32_t kGoldenUnchangedOn = 0x4A4A4AFF;
inline constexpr uint32_t kGoldenUnchangedOff = 0x000000FF;
inline constexpr uint32_t kGoldenTurnedOn = 0x3CA0FFFF;
inline constexpr uint32_t kGoldenTurnedOff = 0xFF8C1EFF;

// Whether an environment value means yes: 1, true, yes or on, in any case.
bool golden_env_is_true(const char* value);

#ifdef QUORREL_GOLDEN_BASE
// Defined by quorrel_golden_tests(): the base is set before main() runs.
namespace {
[[maybe_unused]] const bool quorrel_golden_base_from_cmake = (set_golden_base(QUORREL_GOLDEN_BASE), true);
}  // namespace
#endif

}  // namespace quorrel
