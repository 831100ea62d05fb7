// Golden images of grey panel states (an e-paper panel's ghosts and flash):
// the 1-bit goldens' rules and messages, for levels.
//
// References are best kept as PGM (".pgm"), exact copies of the levels; a
// ".png" reference is read as the mean of each pixel's red, green and blue,
// so one written in the plain look compares exactly too. Levels must be
// equal: the model is exact integer arithmetic, so there is nothing to allow for.
#pragma once

#include <string>

#include "headless/golden.h"
#include "headless/grey_image.h"

// Compares the levels with the reference. A missing reference is written
// (status written); on a mismatch the difference picture is written beside
// the reference (golden_diff_path), at 4x: the actual levels at half
// brightness, differing pixels red; a stale one is removed on a match. With
// QUORREL_UPDATE_GOLDEN=1 a differing reference is rewritten instead.
GoldenResult compare_with_grey_golden(const GreyImage& actual, const std::string& reference_path);
