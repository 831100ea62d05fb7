// The quorrel_image tool, run as a user runs it: each output kind holds what
// the library makes, and bad input or options give one clear message, the
// right status, and leave no output file behind (nor spoil an old one).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>

#include <quorrel/headless/headless.h>
#include <quorrel/images/images.h>
#include "tests/support/jpeg_files.h"
#include "tests/support/png_chunks.h"
#include "tests/support/scratch_dir.h"

namespace quorrel {

namespace {

#ifdef QUORREL_IMAGE_TOOL
using namespace quorrel::images;

// What one run gave back. The status stays -1 unless the tool's shell exited normally, so it
// cannot pass for a success.
struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Protects a path from the shell. A single quote inside the text would end the quoting early, so
// paths must not contain one.
std::string quoted(const std::string& s) { return "'" + s + "'"; }

// Runs the tool in `folder` with its standard output and error kept apart
// (in a folder of their own, so the work folder holds only what the tool made).
ToolRun run_tool(const ScratchDir& folder, const std::string& arguments) {
    // Removed with its object when the function returns, so the streams have to be read into the
    // result before then.
    ScratchDir streams;
    // Changing folder first lets the tests use bare names such as ramp.pgm, which then appear as
    // such in the tool's messages. The redirections are opened after the cd, so the paths of the
    // streams must not be relative to the old folder.
    const std::string command = "cd " + quoted(folder.path().string()) + " && " + quoted(QUORREL_IMAGE_TOOL) + " " +
                                arguments + " >" + quoted(streams.file("out")) + " 2>" + quoted(streams.file("err"));
    const int raw = std::system(command.c_str());
    ToolRun r;
    // Unpacks the wait status that std::system returns; the raw number is not the exit code.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = file_contents(streams.file("out"));
    r.err = file_contents(streams.file("err"));
    return r;
}

// A grey slope for the JPEG tests: 0 in the top left corner, 3 more for each step right or down,
// held at 255 from x + y = 85 on. Without the cap the cast would wrap: 86 * 3 = 258 would become
// 2.
uint8_t soft_diagonal(int32_t x, int32_t y) { return static_cast<uint8_t>(std::min(255, (x + y) * 3)); }

// A binary PGM, 64 by 32, in which every row climbs from 0 to 252 in steps of 4. The three header
// lines end in a newline and the 2048 pixel bytes follow at once.
std::string pgm_ramp() {
    std::string p = "P5\n64 32\n255\n";
    for (int32_t y = 0; y < 32; ++y)
        for (int32_t x = 0; x < 64; ++x) p.push_back(static_cast<char>(x * 4));
    return p;
}

// The reference for the output tests: the library converts the same file with the same options. It
// uses EXPECT because ASSERT cannot be used in a function that returns a value; after a failure
// the caller gets an empty raster to compare with.
PackedRaster expected_raster(const std::string& path, const ConvertOptions& options) {
    ImageReadFailure why;
    auto r = convert_picture_file(path, options, &why);
    EXPECT_TRUE(r) << why.message;
    return r.value_or(PackedRaster{});
}

TEST(ImageTool, PbmIsWhatTheLibraryMakes) {
    ScratchDir folder;
    const std::string input = folder.write("ramp.pgm", pgm_ramp());
    // With the width alone given, the height follows the picture's shape: 64 x 32 at width 32
    // becomes 32 x 16, as the message below says.
    const ToolRun r = run_tool(folder, "ramp.pgm -o ramp.pbm --width 32 --dither atkinson --invert");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("wrote ramp.pbm: 32 x 16 pixels, atkinson, inverted"), std::string::npos) << r.out;
    ConvertOptions options;
    options.size.width = 32;
    options.method = DitherMethod::atkinson;
    options.invert = true;
    const auto written = read_pbm_file(folder.file("ramp.pbm"));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->bits, expected_raster(input, options).bits);
    EXPECT_EQ(folder.listing(), "ramp.pbm ramp.pgm");  // no temporary left beside it
    // Readable by others as any new file is, not private like a temporary.
    struct stat info {};
    ASSERT_EQ(::stat(folder.file("ramp.pbm").c_str(), &info), 0);
    // The mask can be read only by setting it, so it is set to 0 and put back at once. With a mask
    // of 022 the expected mode is 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
}

TEST(ImageTool, PngPreviewIsTheRasterAtTheZoom) {
    ScratchDir folder;
    const std::string input = folder.write("photo.jpg", grey_jpeg(40, 20, soft_diagonal));
    // Mixes --zoom=3 with options whose value is a separate word, so both spellings are covered in
    // one run.
    const ToolRun r = run_tool(folder, "photo.jpg -o preview.png --zoom=3 --dither bayer8 --gamma 1.5 --contrast 1.2");
    ASSERT_EQ(r.status, 0) << r.err;
    ConvertOptions options;
    options.method = DitherMethod::bayer8;
    // Gamma, then contrast; the third value stays 0, since the command gives no brightness.
    options.tone = {1.5f, 1.2f, 0};
    const PackedRaster raster = expected_raster(input, options);
    // The preview must use the plain look with nothing but the zoom changed: 40 x 20 pixels at
    // zoom 3 give the 120 x 60 checked below.
    PanelLook look = kPlainLook;
    look.zoom = 3;
    const auto written = read_png_file(folder.file("preview.png"));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->width, 120);
    EXPECT_EQ(written->height, 60);
    EXPECT_TRUE(written->rgba == to_rgba(raster.bits.data(), raster.width, raster.height, look).rgba);
}

TEST(ImageTool, CppSourceNamesTheArrayAndHoldsTheBits) {
    ScratchDir folder;
    const std::string input = folder.write("ramp.pgm", pgm_ramp());
    const ToolRun r = run_tool(folder, "ramp.pgm -o icon.h --height 8 --dither threshold --level 100 --name ramp_icon");
    ASSERT_EQ(r.status, 0) << r.err;
    ConvertOptions options;
    options.size.height = 8;
    options.method = DitherMethod::threshold;
    options.level = 100;
    // Compares the whole text, so the array, its name and the comment with the input's name and
    // the method must all match. An output ending in .h calls for the header kind.
    const std::string expected =
        c_source(expected_raster(input, options), "ramp_icon", SourceKind::header, "ramp.pgm (threshold)");
    EXPECT_EQ(file_contents(folder.file("icon.h")), expected);
    // Without --name, the name comes from the output's.
    ASSERT_EQ(run_tool(folder, "ramp.pgm -o my-icon.cpp").status, 0);
    // The output is called my-icon, and a hyphen cannot stand in a C++ name, so it has become an
    // underscore.
    EXPECT_NE(file_contents(folder.file("my-icon.cpp")).find("const uint8_t my_icon["), std::string::npos);
}

// The comment says which pixels the 1 bits are: with --invert the dark ones.
TEST(ImageTool, TheHeaderSaysWhatItsBitsAreWhenInverted) {
    ScratchDir folder;
    folder.write("ramp.pgm", pgm_ramp());
    // Each row looks for its own phrase and for the absence of the other's, so a comment that
    // mentions both kinds of pixels fails.
    for (const auto& [options, says, never] :
         {std::tuple{"", "1 bits are the picture's light pixels", "dark pixels"},
          std::tuple{" --invert", "1 bits are the picture's dark pixels", "light pixels"}}) {
        // Both rows write the same icon.h. A failed run has to stop the test here, or the second
        // row would judge the header left by the first.
        ASSERT_EQ(run_tool(folder, std::string("ramp.pgm -o icon.h --height 8") + options).status, 0) << options;
        const std::string header = file_contents(folder.file("icon.h"));
        EXPECT_NE(header.find(says), std::string::npos) << options << "\n" << header.substr(0, 400);
        EXPECT_EQ(header.find(never), std::string::npos) << options;
    }
}

TEST(ImageTool, HelpListsEveryOption) {
    ScratchDir folder;
    const ToolRun r = run_tool(folder, "--help");
    EXPECT_EQ(r.status, 0);
    for (const char* option : {"-o OUTPUT", "--width", "--height", "--stretch", "--dither", "--level", "--invert",
                               "--gamma", "--brightness", "--contrast", "--background", "--name", "--zoom"})
        EXPECT_NE(r.out.find(option), std::string::npos) << option;
    // Asking for help makes no file.
    EXPECT_EQ(folder.listing(), "");
}

// One command line that must fail. Status 2 marks bad usage, which also shows the usage text;
// status 1 marks a failure while doing the work.
struct BadRun {
    const char* name;
    std::string arguments;
    int status;
    const char* message;  // a piece of the first line on standard error
};
// Makes GoogleTest show the row's name where it would otherwise print the bytes of the struct.
void PrintTo(const BadRun& b, std::ostream* os) { *os << b.name; }

// The names become parts of test names, so they must be unique and hold only letters and digits.
// The input files are those the test body below puts in its folder; missing.png is not among them,
// on purpose.
std::vector<BadRun> bad_runs() {
    // In OversizedRequest each side is within the limit of 16384, but together they make 268435456
    // pixels; so the options are valid and the failure is one of work, status 1. The zoom row
    // works the other way: 4096 at zoom 8 would be 32768 a side, refused as usage, status 2.
    return {
        {"MissingInput", "missing.png -o out.pbm", 1, "missing.png: unreadable"},
        {"FolderAsInput", ". -o out.pbm", 1, "unreadable"},
        {"CorruptPng", "corrupt.png -o out.pbm", 1, "corrupt.png: corrupt"},
        {"TruncatedPng", "truncated.png -o out.pbm", 1, "truncated.png: truncated"},
        {"TruncatedJpeg", "truncated.jpg -o out.h", 1, "truncated.jpg: truncated"},
        {"OversizedPbm", "huge.pbm -o out.png", 1, "huge.pbm: too large: 65536 x 65536"},
        {"OversizedPng", "huge.png -o out.png", 1, "huge.png: too large"},
        {"NotAPicture", "notes.txt -o out.pbm", 1, "wrong format"},
        {"OversizedRequest", "good.pgm -o out.pbm --width 16384 --height 16384 --stretch", 1, "too large"},
        {"ZeroWidth", "good.pgm -o out.pbm --width 0", 2, "--width: 0 is out of range (1 to 16384)"},
        {"HugeWidth", "good.pgm -o out.pbm --width 20000", 2, "--width: 20000 is out of range"},
        {"WidthNotANumber", "good.pgm -o out.pbm --width 12px", 2, "--width: 12px is not a whole number"},
        {"UnknownOption", "good.pgm -o out.pbm --sharpen", 2, "unknown option --sharpen"},
        {"UnknownMethod", "good.pgm -o out.pbm --dither halftone", 2,
         "--dither: unknown value halftone (choose threshold, floyd-steinberg, atkinson, bayer4 or bayer8)"},
        {"LevelPast255", "good.pgm -o out.pbm --level 256", 2, "--level: 256 is out of range (0 to 255)"},
        {"GammaZero", "good.pgm -o out.pbm --gamma 0", 2, "--gamma: 0 is out of range (more than 0, up to 10)"},
        {"BrightnessPastOne", "good.pgm -o out.pbm --brightness 1.5", 2, "--brightness: 1.5 is out of range (-1 to 1)"},
        {"BadBackground", "good.pgm -o out.pbm --background grey", 2,
         "--background: unknown value grey (choose white or black)"},
        {"BadName", "good.pgm -o out.h --name 9lives", 2, "--name: 9lives is not a C++ identifier"},
        {"KeywordName", "good.pgm -o out.h --name int", 2, "--name: int is not a C++ identifier"},
        // Refused from the header and the request, before the (here
        // impossible) conversion: it took a second and 268 MB before.
        {"ZoomBeyondTheLimitBeforeConverting", "claims-4096.png -o out.png --zoom 8", 2,
         "--zoom: 8 would make the preview beyond the size limit"},
        {"ValueMissing", "good.pgm -o out.pbm --width", 2, "--width needs a value"},
        {"NoOutput", "good.pgm", 2, "missing -o OUTPUT"},
        {"NoInput", "-o out.pbm", 2, "missing INPUT"},
        {"TwoInputs", "good.pgm good.pgm -o out.pbm", 2, "unexpected argument good.pgm"},
        {"UnknownExtension", "good.pgm -o out.bmp", 2,
         "-o: cannot write out.bmp: the name must end in .cpp, .cc, .h, .hpp, .pbm or .png"},
        {"ZoomForPbm", "good.pgm -o out.pbm --zoom 2", 2, "--zoom applies only to a .png"},
        {"ZoomOneForPbm", "good.pgm -o out.pbm --zoom 1", 2, "--zoom applies only to a .png"},  // named, if default
        {"GammaNotANumber", "good.pgm -o out.pbm --gamma 1,5", 2, "--gamma: 1,5 is not a number"},
        {"OutputNamedAfterAnOption", "good.pgm -o -x.png", 2, "-o: refuses -x.png as a file name"},
        {"NameForPng", "good.pgm -o out.png --name x", 2, "--name applies only to C++ output"},
        {"FlagWithValue", "good.pgm -o out.pbm --invert=yes", 2, "--invert takes no value"},
        {"UnwritableOutput", "good.pgm -o no-such-folder/out.pbm", 1, "could not write no-such-folder/out.pbm"},
    };
}

// An empty fixture that carries the row; each one runs as a test of its own.
class ImageToolRefuses : public ::testing::TestWithParam<BadRun> {};

// Every row gets a new folder with the full set of inputs, whichever it uses, so a new row needs
// no setup unless it needs a new kind of file.
TEST_P(ImageToolRefuses, WithOneClearLineAndNoOutputLeft) {
    ScratchDir folder;
    folder.write("good.pgm", pgm_ramp());
    // The lambda writes a small valid PNG with the library and returns its path, so the file
    // exists before file_contents reads it. It stays in the folder and is counted in the listing
    // taken below.
    const std::string png = file_contents([&] {
        PanelImage image;
        image.width = image.height = 32;
        image.rgba.assign(32 * 32 * 4, 0x60);
        write_png_file(folder.file("valid.png"), image);
        return folder.file("valid.png");
    }());
    std::string corrupt = png;
    // A PNG ends with a 12-byte IEND chunk, and the 4 bytes before that are the checksum of the
    // data chunk; 20 from the end is thus still data. One flipped bit there no longer agrees with
    // the checksum.
    corrupt[corrupt.size() - 20] = static_cast<char>(corrupt[corrupt.size() - 20] ^ 0x40);  // inside IDAT
    folder.write("corrupt.png", corrupt);
    folder.write("truncated.png", png.substr(0, png.size() / 2));
    const std::string jpeg = grey_jpeg(64, 64, soft_diagonal);
    folder.write("truncated.jpg", jpeg.substr(0, jpeg.size() * 2 / 3));
    folder.write("huge.pbm", huge_claim_pbm());
    folder.write("huge.png", huge_claim_png());
    folder.write("notes.txt", "not a picture\n");
    // The header claims 4096 x 4096 while the data is an empty stream, so converting it could not
    // succeed. The zoom row gets its usage error only if the tool decides from the claimed size.
    folder.write("claims-4096.png", png_file(4096, 4096, empty_zlib_stream()));
    // Taken after the last input is written; anything the tool adds or removes makes the final
    // comparison fail.
    const std::string before = folder.listing();

    const ToolRun r = run_tool(folder, GetParam().arguments);
    EXPECT_EQ(r.status, GetParam().status) << r.err;
    // Looks at the first line alone, because the usage text that follows a usage error names the
    // options too and could match by accident.
    const std::string first_line = r.err.substr(0, r.err.find('\n'));
    EXPECT_EQ(first_line.rfind("quorrel_image: ", 0), 0u) << r.err;
    EXPECT_NE(first_line.find(GetParam().message), std::string::npos) << r.err;
    // A usage error shows the usage; a failure at work does not.
    EXPECT_EQ(r.err.find("\nusage: quorrel_image ") != std::string::npos, GetParam().status == 2) << r.err;
    // Failures speak on standard error; standard output stays empty, for usage errors as well.
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(folder.listing(), before) << "the tool left a file behind";
}

// Uses the row's name as the suffix, so a failing case can be read and filtered by name and not by
// number.
INSTANTIATE_TEST_SUITE_P(BadInput, ImageToolRefuses, ::testing::ValuesIn(bad_runs()),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(ImageTool, AFailedRunKeepsTheOldOutput) {
    ScratchDir folder;
    folder.write("huge.pbm", huge_claim_pbm());
    // The old output is planted first; its exact text and the listing show that the failed run
    // neither changed it nor left anything beside it.
    folder.write("out.h", "// the old file\n");
    EXPECT_EQ(run_tool(folder, "huge.pbm -o out.h").status, 1);
    EXPECT_EQ(file_contents(folder.file("out.h")), "// the old file\n");
    EXPECT_EQ(folder.listing(), "huge.pbm out.h");
}

// A full disk is reported as one (it said "No such file or directory"), for
// every kind of output, and the link standing for the output stays.
TEST(ImageTool, AFullDiskSaysSoAndKeepsTheLink) {
    // /dev/full is a Linux device on which writes fail as if the disk were full. Other systems may
    // lack it, and then the test is skipped.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    for (const char* out : {"out.pbm", "out.png", "out.h"}) {
        ScratchDir folder;
        folder.write("good.pgm", pgm_ramp());
        // The link bears the output's name, so writing through it reaches the full device.
        std::filesystem::create_symlink("/dev/full", folder.file(out));
        const ToolRun r = run_tool(folder, std::string("good.pgm -o ") + out);
        EXPECT_EQ(r.status, 1) << out;
        // The entire standard error, so the line stands alone and carries the system's own reason.
        EXPECT_EQ(r.err, std::string("quorrel_image: could not write ") + out + ": No space left on device\n");
        // is_symlink looks at the link and not at its target, so it fails if the tool deleted the
        // link or put a regular file in its place.
        EXPECT_TRUE(std::filesystem::is_symlink(folder.file(out))) << out;
    }
}
#else
TEST(ImageTool, NotBuilt) { GTEST_SKIP() << "quorrel_image is not part of this build"; }
#endif

}  // namespace

}  // namespace quorrel
