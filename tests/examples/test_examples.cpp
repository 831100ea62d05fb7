// The example programs run headless and draw exactly the screenshots the
// documentation shows, so neither can drift from the other.
#include <gtest/gtest.h>

#include <string>

#include <quorrel/headless/headless.h>
#include "tests/support/program_run.h"
#include "tests/support/scratch_dir.h"

namespace quorrel {

namespace {

// The screenshot name does three jobs: the file the program writes, the file looked up in
// docs/examples, and the stem of the test's name.
struct Example {
    const char* program;
    const char* screenshot;
};

// GoogleTest finds this by argument lookup and prints the file name instead of the raw bytes of
// the struct.
void PrintTo(const Example& e, std::ostream* os) { *os << e.screenshot; }

class Examples : public ::testing::TestWithParam<Example> {};

TEST_P(Examples, WriteTheScreenshotTheDocsShow) {
    const Example& e = GetParam();
    const ScratchDir dir;
    // The output name is relative, and the result is looked for in the scratch folder, so the
    // documentation's own copy is not touched.
    const ProgramRun r = run_program(e.program, {"--png", e.screenshot}, dir.path());
    ASSERT_EQ(r.status, 0) << r.err;
    const auto drawn = read_png_file(dir.file(e.screenshot));
    const auto shown = read_png_file(std::string(QUORREL_SOURCE_DIR "/docs/examples/") + e.screenshot);
    ASSERT_TRUE(drawn && shown) << e.screenshot;
    // Width and height need their own checks: a 2 x 8 and a 4 x 4 picture can hold identical
    // bytes.
    EXPECT_EQ(drawn->width, shown->width);
    EXPECT_EQ(drawn->height, shown->height);
    EXPECT_TRUE(drawn->rgba == shown->rgba)
        << "docs/examples/" << e.screenshot
        << " differs from the program's output: build the regenerate_examples target";
}

const Example kExamples[] = {
    {QUORREL_DASHBOARD, "dashboard.png"},
    {QUORREL_CLOCK_FACE, "clock_face.png"},
#ifdef QUORREL_WEATHER  // only where the text fonts are built
    {QUORREL_WEATHER, "weather.png"},
#endif
};

INSTANTIATE_TEST_SUITE_P(Docs, Examples, ::testing::ValuesIn(kExamples),
                         [](const ::testing::TestParamInfo<Example>& p) {
                             // Test names may not contain a dot, so the ending is cut:
                             // clock_face.png becomes clock_face.
                             const std::string name = p.param.screenshot;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace

}  // namespace quorrel
