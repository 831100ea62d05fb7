// Golden images of grey panel states (an e-paper panel's ghosts and flash):
// the 1-bit goldens' rules and messages, for levels.
//
// References are best kept as PGM (".pgm"), exact copies of the levels; a
// ".png" reference is read as the mean of each pixel's red, green and blue,
// so one written in the plain look compares exactly too. Levels must be
// equal: the model is exact integer arithmetic, so there is nothing to allow for.
#pragma once

#include <string>

#include <quorrel/headless/golden.h>
#include <quorrel/panel/grey_image.h>

namespace quorrel {

// Compares the levels with the reference through the same workflow as
// compare_with_golden: the golden base, CI, QUORREL_UPDATE_GOLDEN, the
// outcomes, the messages and the reasons for an unreadable reference are the
// same. A pixel differs when its level does, by any amount: turned_on counts
// the pixels nearer ink than the reference (a higher level), turned_off those
// nearer paper: words that hold whatever colours a look gives ink. The
// difference picture (golden_diff_path, at 4x) shows the actual levels faint,
// the pixels nearer ink in blue and those nearer paper in orange.
GoldenResult compare_with_grey_golden(const GreyImage& actual, const std::string& reference_path);

}  // namespace quorrel
