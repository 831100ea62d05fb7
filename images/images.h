// Everything the images library offers, in one include: pictures (PNG,
// JPEG, PBM, PGM) read in greys, resized, adjusted and dithered into packed
// 1-bit rasters for draw_bitmap, and written as C++ source.
#pragma once

#include "images/adjust.h"
#include "images/c_source.h"
#include "images/convert.h"
#include "images/dither.h"
#include "images/grey_image.h"
#include "images/jpeg_reader.h"
#include "images/picture_reader.h"
#include "images/resize.h"
