// A GoogleTest adapter for golden images, kept out of the library so that the
// library needs no test framework. Copy it into your own tests:
//
//   EXPECT_TRUE(matches_golden(raster, 400, 300, "tests/golden/dashboard.pbm"));
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "headless/golden.h"

inline ::testing::AssertionResult matches_golden(const uint8_t* raster, int32_t width, int32_t height,
                                                 const std::string& reference_path) {
    const GoldenResult r = compare_with_golden(raster, width, height, reference_path);
    if (r.status == GoldenStatus::written) std::printf("[ GOLDEN   ] %s\n", r.message.c_str());
    return r.passed() ? ::testing::AssertionSuccess() << r.message : ::testing::AssertionFailure() << r.message;
}
