// A GoogleTest adapter for golden images, kept out of the library so that the
// library needs no test framework. Copy it into your own tests:
//
//   EXPECT_TRUE(matches_golden(raster, 400, 300, "golden/dashboard.pbm"));
//
// A reference it writes is announced on standard error by the library and
// recorded as the test's "golden_written" property (in the XML report).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <quorrel/headless/golden.h>

namespace quorrel {

inline ::testing::AssertionResult matches_golden(const uint8_t* raster, int32_t width, int32_t height,
                                                 const std::string& reference_path) {
    const GoldenResult r = compare_with_golden(raster, width, height, reference_path);
    if (r.status == GoldenStatus::written) ::testing::Test::RecordProperty("golden_written", r.reference_path);
    return r.passed() ? ::testing::AssertionSuccess() << r.message : ::testing::AssertionFailure() << r.message;
}

}  // namespace quorrel
