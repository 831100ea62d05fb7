// Every call of the one list (tests/support/drawing_calls.h) on both
// renderers, with its arguments decoded as the fuzzer decodes them
// (tests/fuzz/renderer_calls.cpp: the whole int32 range wherever that costs
// no work) from seeded random bytes, through the shared harness
// (tests/support/differential.h). A call added to the list is tested here
// with no edit; the other suites add the cases chosen by hand.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>

#include <quorrel/renderer/low_level_renderer.h>
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/renderer_calls.h"
#include "tests/support/differential.h"
#include "tests/support/drawing_calls.h"
#include "tests/support/reference/reference_renderer.h"
#include "tests/support/split_mix.h"

namespace quorrel {

namespace {

constexpr RasterSize kSizes[] = {{61, 47}, {10, 3}, {37, 29}, {1, 1}, {64, 8}, {9, 40}, {72, 72}};
constexpr CaseRanges kRanges{kSizes, 40, -10, 80, -4, 50};
constexpr int kRounds = 300;

struct ListedCall {
    Op op;
    const char* name;  // the operation's own name, unique where overloads share a method
};
constexpr ListedCall kCalls[] = {
#define QUORREL_LISTED(op, method, result, parameters, arguments, writes, shown) {Op::op, #op},
    QUORREL_DRAWING_CALLS(QUORREL_LISTED)
#undef QUORREL_LISTED
};

void PrintTo(const ListedCall& c, std::ostream* out) { *out << c.name; }

class EveryCall : public ::testing::TestWithParam<ListedCall> {};

TEST_P(EveryCall, MatchesTheReference) {
    const ListedCall listed = GetParam();
    Cases cases(seed_of(std::string("EveryCallMatchesReference.") + listed.name), kRanges);
    for (int round = 0; round < kRounds; ++round) {
        std::array<bool, 2> answers{};
        int made = 0;
        const auto result = cases.check([&](auto& r, Cases& c) {
            // The operation's index, then bytes enough for the largest call
            // (past them the decoder reads zeros).
            std::array<uint8_t, 640> bytes{};
            bytes[0] = static_cast<uint8_t>(listed.op);
            for (std::size_t i = 1; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(c.in(0, 255));
            FuzzInput in(bytes.data(), bytes.size());
            const Call call = decode_call(in);
            answers[static_cast<std::size_t>(made++)] = apply(r, call);
        });
        ASSERT_TRUE(result) << "round " << round;
        ASSERT_EQ(answers[0], answers[1]) << "round " << round << ": the results differ";
    }
}

INSTANTIATE_TEST_SUITE_P(List, EveryCall, ::testing::ValuesIn(kCalls),
                         [](const ::testing::TestParamInfo<ListedCall>& p) { return std::string(p.param.name); });

}  // namespace

}  // namespace quorrel
