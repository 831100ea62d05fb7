// Everything the images library offers, in one include: pictures (PNG,
// JPEG, PBM, PGM) read in greys, resized, adjusted and dithered into packed
// 1-bit rasters for draw_bitmap, and written as C++ source.
#pragma once

#include <quorrel/images/adjust.h>
#include <quorrel/images/c_source.h>
#include <quorrel/images/convert.h>
#include <quorrel/images/dither.h>
#include <quorrel/images/grey_picture.h>
#include <quorrel/images/jpeg_reader.h>
#include <quorrel/images/picture_reader.h>
#include <quorrel/images/resize.h>

namespace quorrel {}  // namespace quorrel
