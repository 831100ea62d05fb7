// Greys to a packed 1-bit raster in the renderer's layout, ready for
// LowLevelRenderer::draw_bitmap.
//
// Ink convention: a 1 bit is a light pixel of the picture. draw_bitmap
// lights the 1 bits (invert = false), so drawing the result in the on colour
// over an off background shows the picture as it is on a screen that shows
// on as white, as the host does. For dark ink on a lit background (on is
// black on the panel, or the picture drawn over white), invert it: either
// invert = true in draw_bitmap, or --invert when converting.
#pragma once

#include <optional>
#include <string_view>

#include <quorrel/panel/packed_raster.h>
#include <quorrel/images/grey_picture.h>

namespace quorrel::images {

enum class DitherMethod {
    threshold,        // light where grey >= level: logos, text, line art
    floyd_steinberg,  // error diffusion, serpentine rows: photos (the default)
    atkinson,         // error diffusion passing on 3/4 of the error: crisper, but blows out near-black and near-white
    bayer4,           // ordered dither on a 4 x 4 Bayer matrix: 17 regular greys, stable under animation
    bayer8,           // ordered dither on an 8 x 8 Bayer matrix: 65 greys
};

// "threshold", "floyd-steinberg", "atkinson", "bayer4", "bayer8".
std::string_view dither_name(DitherMethod method);
std::optional<DitherMethod> find_dither_method(std::string_view name);

// The Bayer matrix of side n (2, 4 or 8): each value 0..n*n-1 once. A flat
// grey v lights the cells whose value m has (m + 0.5) / (n * n) < v / 255.
int32_t bayer_value(int32_t n, int32_t x, int32_t y);

// `level` is the threshold method's (0..255, default 128); error diffusion
// chooses at mid-grey (127.5) and ordered dither by its matrix.
PackedRaster dither(const GreyPicture& image, DitherMethod method, float level = 128);

}  // namespace quorrel::images
