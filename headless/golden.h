// Golden images of one's own screens: compare a raster with a reference file
// kept in the source tree, writing the reference the first time.
//
// References are best kept as PBM (".pbm"): exact 1-bit copies, a few
// kilobytes each, that any image viewer shows the way the window does. A
// ".png" reference is read back as on where a pixel is brighter than mid-grey,
// so one written in the plain look compares exactly too.
#pragma once

#include <cstdint>
#include <string>

enum class GoldenStatus {
    written,     // there was no reference; it has been written from the raster
    matched,     // every pixel equals the reference
    mismatched,  // sizes or pixels differ; see differing_pixels and diff_path
    failed,      // the reference could not be read or written
};

struct GoldenResult {
    GoldenStatus status = GoldenStatus::failed;
    int64_t differing_pixels = 0;  // for a size mismatch, every pixel of the larger size
    std::string diff_path;         // the difference picture, when one was written
    std::string message;           // one line for a person: what happened and where

    // Writing a missing reference counts as a pass, so a new test passes once
    // and the new file shows up in the working tree to be reviewed.
    bool passed() const { return status == GoldenStatus::written || status == GoldenStatus::matched; }
};

// The difference picture sits beside the reference: "ref.pbm" -> "ref.diff.png".
std::string golden_diff_path(const std::string& reference_path);

// Compares the packed raster (layout as the renderer's) with the reference.
// On a pixel mismatch it writes the difference picture, at 4x: pixels on in
// both grey, off in both black, differing red; a stale one is removed on a
// match. With the environment variable QUORREL_UPDATE_GOLDEN=1 a differing
// reference is rewritten instead (status written).
GoldenResult compare_with_golden(const uint8_t* raster, int32_t width, int32_t height,
                                 const std::string& reference_path);
