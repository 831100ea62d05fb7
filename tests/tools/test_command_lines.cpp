// Every program of the build speaks the same command line: --help and -h
// print the usage on standard output with status 0, an unknown option or a
// bad value is named on standard error, after the program's own name, with
// the usage and status 2, a write that fails says so with status 1, and no
// program ever writes a file named after an option.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/program_run.h"
#include "tests/support/scratch_dir.h"

namespace quorrel {

namespace {

// Runs the built programs as separate processes, each time with a fresh scratch folder, and checks
// the exit status, the output streams and what is left in the folder. Two parameterized suites
// share the list from programs(): EveryProgram puts each entry through the checks common to all,
// and CommandLine runs a table of cases that name their program and look it up with find().
// built_cases() filters that table while the tests are being registered, so a case whose program
// is not in the list never becomes a test.
struct Program {
    const char* name;
    const char* path;
};
// GoogleTest finds this overload through the argument's namespace, so it has to stay in the same
// one as Program. Without it, messages would show the struct as raw bytes.
void PrintTo(const Program& p, std::ostream* os) { *os << p.name; }

// The list is built on the first call, because the suites below ask for it while static objects
// are still being initialized. It is never changed afterwards, so the pointers that find() hands
// out stay valid.
const std::vector<Program>& programs() {
    static const std::vector<Program> all = {
#include "programs.inc"
    };
    return all;
}

// Compares the text of the names, not the pointers. Null means that this build does not have the
// program, which built_cases() relies on.
const Program* find(const std::string& name) {
    for (const Program& p : programs())
        if (p.name == name) return &p;
    return nullptr;
}

// rfind with position 0 can match only at the start, so it does not search the rest of a long
// output. An empty head matches any string.
bool starts_with(const std::string& s, const std::string& head) { return s.rfind(head, 0) == 0; }

class EveryProgram : public ::testing::TestWithParam<Program> {};

TEST_P(EveryProgram, HelpGoesToStandardOutputAndWritesNothing) {
    for (const char* help : {"--help", "-h"}) {
        // Each spelling gets its own folder, so a file left by --help cannot be blamed on -h.
        const ScratchDir dir;
        const ProgramRun r = run_program(GetParam().path, {help}, dir.path());
        EXPECT_EQ(r.status, 0) << help << "\n" << r.err;
        // The space after the name makes the match cover the whole name: "usage: menu " is not
        // satisfied by a longer name that begins with "menu".
        EXPECT_TRUE(starts_with(r.out, "usage: " + std::string(GetParam().name) + " ")) << r.out;
        EXPECT_NE(r.out.find("-h, --help"), std::string::npos) << r.out;
        EXPECT_EQ(r.err, "");
        // Catches a program that takes the option for the name of its output file.
        EXPECT_EQ(dir.listing(), "") << help;
    }
}

TEST_P(EveryProgram, UnknownOptionIsNamedWithTheUsageAndStatusTwo) {
    const ScratchDir dir;
    const ProgramRun r = run_program(GetParam().path, {"--frobnicate"}, dir.path());
    const std::string name = GetParam().name;
    EXPECT_EQ(r.status, 2);
    // One string covers the message and the start of the usage, so nothing may come before or
    // between them. For badge, standard error has to begin with "badge: unknown option
    // --frobnicate", followed directly by the line "usage: badge ".
    EXPECT_TRUE(starts_with(r.err, name + ": unknown option --frobnicate\nusage: " + name + " ")) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(dir.listing(), "");
}

// The program's name becomes the last part of the test's name, where GoogleTest accepts only
// letters, digits and underscores and wants no duplicates. A program with a hyphen in its name
// would need it replaced here.
INSTANTIATE_TEST_SUITE_P(Built, EveryProgram, ::testing::ValuesIn(programs()),
                         [](const ::testing::TestParamInfo<Program>& p) { return std::string(p.param.name); });

// Bad values and failed writes, program by program.
struct Case {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits and underscores.
    const char* label;
    // Has to equal a Program's name exactly. A misspelt name looks like a program this build
    // lacks, and the case drops out without a failure.
    const char* program;
    std::vector<std::string> args;
    // 2 for a command line that is refused, 1 for one that is accepted but whose work then fails.
    // The test also derives from it whether the usage must be shown.
    int status;
    const char* error;  // the start of standard error, after "<program>: "
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.label; }

class CommandLine : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLine, IsRefusedOrFailsAsItShould) {
    const Case& c = GetParam();
    const Program* program = find(c.program);
    // The pointer is used right below, so a missing program has to end the test here.
    ASSERT_TRUE(program);
    const ScratchDir dir;
    const ProgramRun r = run_program(program->path, c.args, dir.path());
    EXPECT_EQ(r.status, c.status) << r.err;
    // Only the start is compared, so a case may leave out the tail of a message: "--zoom: 9 is out
    // of range" also fits when the allowed range follows.
    EXPECT_TRUE(starts_with(r.err, std::string(c.program) + ": " + c.error)) << r.err;
    // Works in both directions: with status 2 the usage must be there, with status 1 it must not.
    // FrameUnwritable expects 1, so a "usage:" anywhere in its standard error is a failure.
    EXPECT_EQ(r.err.find("usage:") != std::string::npos, c.status == 2) << r.err;
    EXPECT_EQ(dir.listing(), "");  // nothing written, not even in part
}

// The cases of the programs this build has (the sanitizer build has no
// examples, for one), so that none has to be skipped.
std::vector<Case> built_cases(std::vector<Case> all) {
    // `all` is the function's own copy, so the cases can be removed in place and the rest handed
    // back in their order.
    std::erase_if(all, [](const Case& c) { return find(c.program) == nullptr; });
    return all;
}

// Many refused cases name an output that could well be written, such as x.png, so the empty
// listing shows that the arguments are checked before a file is opened. The cases with status 1
// use paths like no-such-folder/x.png, which cannot exist because the scratch folder starts empty.
// A new case needs a row here and nothing else, as long as its program is in the list.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLine,
    ::testing::ValuesIn(built_cases({
        Case{"FrameZoomZero", "quorrel_frame", {"--zoom", "0", "-o", "x.png"}, 2, "--zoom: 0 is out of range (1 to 8)"},
        Case{"FrameZoomNegative", "quorrel_frame", {"--zoom", "-3", "-o", "x.png"}, 2, "--zoom: -3 is out of range"},
        Case{"FrameZoomNine", "quorrel_frame", {"--zoom", "9", "-o", "x.png"}, 2, "--zoom: 9 is out of range"},
        Case{
            "FrameZoomHuge", "quorrel_frame", {"--zoom", "100000", "-o", "x.png"}, 2, "--zoom: 100000 is out of range"},
        Case{"FrameRefreshZero", "quorrel_frame", {"--refresh", "0", "-o", "x.png"}, 2, "--refresh: 0 is out of range"},
        Case{"FrameRefreshNotANumber",
             "quorrel_frame",
             {"--refresh", "x", "-o", "x.png"},
             2,
             "--refresh: x is not a whole number"},
        Case{"FrameRefreshWithoutValue", "quorrel_frame", {"-o", "x.png", "--refresh"}, 2, "--refresh needs a value"},
        Case{"FrameUnknownLook", "quorrel_frame", {"--look", "sepia", "-o", "x.png"}, 2, "--look: unknown value sepia"},
        Case{"FrameJpeg",
             "quorrel_frame",
             {"-o", "x.jpg"},
             2,
             "-o: cannot write x.jpg: the name must end in .png or .pbm"},
        Case{"FrameNoOutput", "quorrel_frame", {}, 2, "missing -o FILE"},
        Case{"FrameUnwritable",
             "quorrel_frame",
             {"-o", "no-such-folder/x.png"},
             1,
             "could not write no-such-folder/x.png"},
        Case{"ShotRefreshZero", "window_shot", {"--refresh", "0", "x.png"}, 2, "--refresh: 0 is out of range"},
        Case{"ShotNoOutput", "window_shot", {"--line", "HI"}, 2, "missing OUT.png"},
        Case{"ShotOutputNamedAfterAnOption",
             "window_shot",
             {"--", "--help"},
             2,
             "OUT.png: refuses --help as a file name"},
        Case{"SheetUnknownFont", "font_sheet", {"x.png", "Comic"}, 2, "unknown font Comic; known: 5x5"},
        Case{"SheetUnwritable",
             "font_sheet",
             {"no-such-folder/x.png", "zxpix"},
             1,
             "could not write no-such-folder/x.png"},
        Case{"GalleryNoFolder", "quorrel_gallery", {"no-such-folder"}, 1, "no-such-folder is not a folder"},
        Case{"GalleryTwoFolders", "quorrel_gallery", {"a", "b"}, 2, "unexpected argument b"},
        Case{"GirlPreviewNotPng", "draw_girl_at_desk", {"t.cpp", "p.jpg"}, 2, "PREVIEW.png: cannot write p.jpg"},
        Case{"DashboardUnwritable",
             "dashboard",
             {"--png", "no-such-folder/x.png"},
             1,
             "could not write no-such-folder/x.png"},
        Case{"DashboardNotAPicture", "dashboard", {"--png", "x.txt"}, 2, "--png: cannot write x.txt"},
        Case{"ClockUnwritable",
             "clock_face",
             {"--png", "no-such-folder/x.pbm"},
             1,
             "could not write no-such-folder/x.pbm"},
        Case{"WeatherUnwritable",
             "weather",
             {"--png", "no-such-folder/x.png"},
             1,
             "could not write no-such-folder/x.png"},
        Case{"WeatherNotAPicture", "weather", {"--png", "x.jpg"}, 2, "--png: cannot write x.jpg"},
        // The device examples write only the PNG of their window.
        Case{"BadgeUnwritable", "badge", {"--png", "no-such-folder/x.png"}, 1, "could not write no-such-folder/x.png"},
        Case{"BadgePbm", "badge", {"--png", "x.pbm"}, 2, "--png: cannot write x.pbm: the name must end in .png"},
        Case{"BadgeStrayArgument", "badge", {"x.png"}, 2, "unexpected argument x.png"},
        Case{"MenuUnwritable", "menu", {"--png", "no-such-folder/x.png"}, 1, "could not write no-such-folder/x.png"},
        Case{"MenuPngWithoutValue", "menu", {"--png"}, 2, "--png needs a value (FILE)"},
        Case{"PortraitUnwritable",
             "portrait",
             {"--png", "no-such-folder/x.png"},
             1,
             "could not write no-such-folder/x.png"},
        Case{"PortraitNamedAfterAnOption",
             "portrait",
             {"--png", "--help.png"},
             2,
             "--png: refuses --help.png as a file name"},
        Case{"EpaperFullEveryZero",
             "epaper_clock",
             {"--full-every", "0", "--gif", "x.gif"},
             2,
             "--full-every: 0 is out of range (1 to 1000)"},
        Case{"EpaperUpdatesPastHundred",
             "epaper_clock",
             {"--updates", "101", "--gif", "x.gif"},
             2,
             "--updates: 101 is out of range (1 to 100)"},
        Case{"EpaperGifNotAGif",
             "epaper_clock",
             {"--gif", "x.png"},
             2,
             "--gif: cannot write x.png: the name must end in .gif"},
        Case{"EpaperPngWithoutGif", "epaper_clock", {"--png", "x.png"}, 2, "--png needs --gif"},
        Case{"EpaperUpdatesWithoutGif", "epaper_clock", {"--updates", "5"}, 2, "--updates needs --gif"},
        Case{"EpaperOverlayWithGif",
             "epaper_clock",
             {"--overlay", "--gif", "x.gif"},
             2,
             "--overlay applies only to the window"},
        Case{"EpaperGifUnwritable",
             "epaper_clock",
             {"--gif", "no-such-folder/x.gif"},
             1,
             "could not create no-such-folder/x.gif"},
        Case{"ImageZoomZero",
             "quorrel_image",
             {"in.pgm", "-o", "x.png", "--zoom", "0"},
             2,
             "--zoom: 0 is out of range (1 to 8)"},
        Case{"ImageNoInput", "quorrel_image", {"-o", "x.pbm"}, 2, "missing INPUT"},
        Case{"ImageUnreadable",
             "quorrel_image",
             {"no-such-picture.png", "-o", "x.pbm"},
             1,
             "no-such-picture.png: unreadable"},
    })),
    [](const ::testing::TestParamInfo<Case>& p) { return std::string(p.param.label); });

}  // namespace

}  // namespace quorrel
