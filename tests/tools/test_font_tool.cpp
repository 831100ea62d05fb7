// quorrel_font run as a user runs it: what it writes loads back as the
// converter's font, and bad usage (status 2) or bad input (status 1) gets one
// clear message and leaves no output behind, not even a temporary file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

#include "fonts/convert/freetype_font.h"
#include <quorrel/files/font_file.h>
#include "tests/support/scratch_dir.h"

namespace quorrel {

namespace {

#if defined(QUORREL_FONT_TOOL) && defined(QUORREL_DEJAVU_SANS)
// Wraps a word in single quotes so that the shell hands it on unchanged, spaces and $ included.
// Nothing is escaped, so the text must hold no single quote of its own.
std::string quoted(const std::string& s) { return "'" + s + "'"; }

// One finished run: its exit status (-1 if it did not exit normally) and all it wrote to standard
// output and standard error.
struct ToolRun {
    int status;
    std::string out, err;
};

// Runs the tool through the shell with its two streams sent to files in dir, reads them back and
// deletes them. The arguments go in raw: callers quote their own paths, and in return may use
// shell syntax such as $(printf ...) to make odd bytes.
ToolRun run(const ScratchDir& dir, const std::string& arguments) {
    const std::string command = quoted(QUORREL_FONT_TOOL) + " " + arguments + " >" + quoted(dir.file("stdout.txt")) +
                                " 2>" + quoted(dir.file("stderr.txt"));
    // std::system returns a wait status, not an exit code: on Linux an exit with 2 arrives here as
    // 512. It has to be unpacked before it can be compared with 0, 1 or 2.
    const int raw = std::system(command.c_str());
    // A file that cannot be opened reads as an empty string.
    const auto slurp = [](const std::string& p) {
        std::ifstream in(p);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // -1 matches none of the statuses the tests expect, so an abnormal end fails them. The braces
    // evaluate left to right and both files are read here, before they are removed below.
    ToolRun r{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(dir.file("stdout.txt")), slurp(dir.file("stderr.txt"))};
    // The stream files must go before returning: the tests compare dir.listing() with exact names
    // and would otherwise find these two in it.
    std::remove(dir.file("stdout.txt").c_str());
    std::remove(dir.file("stderr.txt").c_str());
    return r;
}

TEST(FontTool, WritesAFontFileThatLoadsAsTheConvertersFont) {
    ScratchDir dir;
    // Asks for the characters in both ways at once, a named set and a literal text, so the two
    // must be merged into one font.
    const ToolRun r = run(dir, quoted(QUORREL_DEJAVU_SANS) + " --size 14 --chars ascii --text '°µ→' --name clock -o " +
                                   quoted(dir.file("clock.qfont")));
    ASSERT_EQ(r.status, 0) << r.err;
    // The ascii set runs from 0x20 to 0x7E, which is 95 code points; the three characters of
    // --text make it 98.
    EXPECT_NE(r.out.find("wrote " + dir.file("clock.qfont") + ": bitmap font clock, 98 glyphs"), std::string::npos)
        << r.out;
    std::string why;
    const auto loaded = read_font_file(dir.file("clock.qfont"), &why);
    ASSERT_TRUE(loaded) << why;
    // Converts the same font inside the test to compare with: same file, size and name, and the
    // same code points as numbers. The degree sign, micro sign and arrow of --text are 0xB0, 0xB5
    // and 0x2192.
    const auto now = convert_font(
        {QUORREL_DEJAVU_SANS, 14, united({{0x20, 0x7E}}, {{0xB0, 0xB0}, {0xB5, 0xB5}, {0x2192, 0x2192}}), "clock"});
    ASSERT_TRUE(now);
    EXPECT_EQ(loaded->glyphs, now->glyphs);
    EXPECT_EQ(loaded->bitmaps, now->bitmaps);
    // An exact listing, so a temporary file left beside the output fails here too.
    EXPECT_EQ(dir.listing(), "clock.qfont");
}

TEST(FontTool, WritesSourceAndColumnFonts) {
    ScratchDir dir;
    // Uses the --option=value spelling where the first test gave values as separate words. Without
    // --name the tool chooses the font's name itself; the one expected below ends in the size, 12.
    ASSERT_EQ(run(dir, quoted(QUORREL_DEJAVU_SANS) + " --size=12 --output=" + quoted(dir.file("f.cpp"))).status, 0);
    std::ifstream in(dir.file("f.cpp"));
    const std::string src(std::istreambuf_iterator<char>(in), {});
    EXPECT_NE(src.find("const quorrel::BitmapFont font_dejavusans_12 = {"), std::string::npos);
    EXPECT_EQ(src.find("namespace"), std::string::npos) << "no namespace unless asked for";
    ASSERT_EQ(run(dir, quoted(QUORREL_DEJAVU_SANS) +
                           " --size=12 --namespace=panel::fonts --output=" + quoted(dir.file("n.cpp")))
                  .status,
              0);
    std::ifstream nin(dir.file("n.cpp"));
    const std::string named(std::istreambuf_iterator<char>(nin), {});
    EXPECT_NE(named.find("namespace panel::fonts {"), std::string::npos);
    const ToolRun col = run(dir, quoted(QUORREL_FIXED_5X8) + " --size 8 --format column --name font_mine -o " +
                                     quoted(dir.file("mine.cpp")));
    ASSERT_EQ(col.status, 0) << col.err;
    std::ifstream cin(dir.file("mine.cpp"));
    const std::string column(std::istreambuf_iterator<char>(cin), {});
    // One row of six bytes for each code from 32 to 127: 127 - 32 + 1 = 96 rows, which is why the
    // last row below is marked 127. A character's row is its code less 32.
    EXPECT_NE(column.find("const uint8_t font_mine[96][6] = {"), std::string::npos);
    EXPECT_NE(column.find("},  // 127\n};"), std::string::npos);
}

#if defined(QUORREL_CXX_COMPILER)
// Does what the lambda in run() does, for the tests in this #if block: a missing file reads as
// empty text, so a comparison fails instead of the test stopping.
std::string slurp(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Two files of one program include what the tool wrote and draw with the
// font; it compiles, links (one font, not two definitions) and the program
// finds the font's glyphs. Each way of writing a font is a row.
TEST(FontTool, WrittenFontsLinkIntoAProgramOfTwoFiles) {
    // One way of writing a font. `font` holds the font file and its options; `arguments` holds the
    // output options with the bare names font.cpp and font.h, which the loop turns into paths in
    // the scratch folder.
    struct Case {
        const char* what;
        std::string font, arguments;
        std::string include;  // what each file includes
        bool compile_output;  // whether OUTPUT is compiled in as well
        std::string use;      // an expression for the glyph count
    };
    const std::string bitmap = quoted(QUORREL_DEJAVU_SANS) + " --size 12 --chars ascii --name clock_font";
    // The header rows leave compile_output false because both program files include the font
    // itself; the source rows must compile font.cpp in, or the link finds no definition. A column
    // font is a plain array without a count, so its expression looks at one byte of 'A' (row 65 -
    // 32 = 33) and gives 95 if it is set, else 0. The bitmap rows yield their true count, 95 for
    // ascii, so one test of more than 90 serves both.
    const Case cases[] = {
        {"bitmap header", bitmap, "-o font.h", "font.h", false, "clock_font.glyph_count"},
        {"bitmap header in a namespace", bitmap + " --namespace panel::fonts", "-o font.h", "font.h", false,
         "panel::fonts::clock_font.glyph_count"},
        {"bitmap source with its header", bitmap, "-o font.cpp --header font.h", "font.h", true,
         "clock_font.glyph_count"},
        {"column header", quoted(QUORREL_FIXED_5X8) + " --size 8 --format column --name mine", "-o font.h", "font.h",
         false, "(mine['A' - 32][1] != 0 ? 95u : 0u)"},
        {"column source with its header", quoted(QUORREL_FIXED_5X8) + " --size 8 --format column --name mine",
         "-o font.cpp --header font.h", "font.h", true, "(mine['A' - 32][1] != 0 ? 95u : 0u)"},
    };
    for (const Case& c : cases) {
        // A fresh folder for each row, so a font.h from an earlier row cannot stand in for one the
        // tool failed to write.
        ScratchDir dir;
        std::string arguments = c.arguments;
        // Puts the quoted full path in place of each bare name. Replacing the first match is
        // enough, as no row uses a name twice, and a row without font.cpp skips that turn.
        for (const char* file : {"font.cpp", "font.h"})
            if (const std::size_t at = arguments.find(file); at != std::string::npos)
                arguments.replace(at, std::string(file).size(), quoted(dir.file(file)));
        const ToolRun r = run(dir, c.font + " " + arguments);
        ASSERT_EQ(r.status, 0) << c.what << "\n" << r.err;
        // The unnamed stream is closed at the end of the statement, so the source is complete on
        // disk before the compiler reads it.
        std::ofstream(dir.file("a.cpp")) << "#include \"" << c.include << "\"\nunsigned a() { return " << c.use
                                         << "; }\n";
        // The program exits with 0 only if both files see the same value and it is above 90; the
        // second condition stops a font that is empty in both from passing.
        std::ofstream(dir.file("main.cpp"))
            << "#include \"" << c.include << "\"\nunsigned a();\nint main() { return a() == " << c.use
            << " && a() > 90 ? 0 : 3; }\n";
        const std::string sources = quoted(dir.file("a.cpp")) + " " + quoted(dir.file("main.cpp")) +
                                    (c.compile_output ? " " + quoted(dir.file("font.cpp")) : "");
        // With -Wall -Werror a mere warning in the written code fails the row. The 2>&1 must come
        // after the redirection to cc.txt, or the compiler's errors would go to the terminal and
        // be missing from the failure message.
        const std::string compile = std::string(QUORREL_CXX_COMPILER) + " -std=c++20 -Wall -Werror -I" +
                                    quoted(QUORREL_SOURCE_DIR "/fonts/include") + " " + sources + " -o " +
                                    quoted(dir.file("program")) + " >" + quoted(dir.file("cc.txt")) + " 2>&1";
        const int built = std::system(compile.c_str());
        // Expected, not asserted, so that a row that fails to build still has its header checked
        // and its files removed, and the later rows still run.
        EXPECT_EQ(built, 0) << c.what << "\n" << slurp(dir.file("cc.txt"));
        if (built == 0) {
            EXPECT_EQ(std::system(quoted(dir.file("program")).c_str()), 0) << c.what;
        }
        const std::string header = slurp(dir.file("font.h"));
        EXPECT_EQ(header.find('#'), header.find("#pragma once")) << c.what << ": guarded before anything else\n"
                                                                 << header.substr(0, 400);
        // Names what any row can make; removing a file that this row did not make, such as
        // font.cpp in the header rows, just fails without harm.
        for (const char* file : {"a.cpp", "main.cpp", "font.h", "font.cpp", "program", "cc.txt"})
            std::remove(dir.file(file).c_str());
    }
}

// Refusals that can be told from the names alone are usage errors, status 2; a folder that turns
// out not to exist is a failure at work, status 1. The runs share one folder, and its listing is
// checked once at the end.
TEST(FontTool, RefusesAHeaderWithoutADefinitionToDeclare) {
    ScratchDir dir;
    const std::string font = quoted(QUORREL_DEJAVU_SANS) + " --size 12 ";
    for (const std::string& bad : {"-o " + quoted(dir.file("f.h")) + " --header " + quoted(dir.file("g.h")),
                                   "-o " + quoted(dir.file("f.qfont")) + " --header " + quoted(dir.file("g.h"))}) {
        const ToolRun r = run(dir, font + bad);
        EXPECT_EQ(r.status, 2) << bad;
        EXPECT_NE(r.err.find("--header goes with a .cpp or .cc OUTPUT"), std::string::npos) << r.err;
    }
    const ToolRun wrong = run(dir, font + "-o " + quoted(dir.file("f.cpp")) + " --header " + quoted(dir.file("g.txt")));
    EXPECT_EQ(wrong.status, 2);
    EXPECT_NE(wrong.err.find("--header: cannot write"), std::string::npos) << wrong.err;
    // A definition that cannot be written takes no header with it.
    const ToolRun lost =
        run(dir, font + "-o " + quoted(dir.file("no/such/f.cpp")) + " --header " + quoted(dir.file("g.h")));
    // The folder no/such does not exist, so the definition fails. That g.h was not written either
    // shows in the listing at the end.
    EXPECT_EQ(lost.status, 1);
    // and a header that cannot be written leaves the definition's old text.
    std::ofstream(dir.file("old.cpp")) << "keep me";
    // Here the definition could be written and the header could not, so the two outputs must
    // succeed or fail together.
    const ToolRun kept =
        run(dir, font + "-o " + quoted(dir.file("old.cpp")) + " --header " + quoted(dir.file("no/such/g.h")));
    EXPECT_EQ(kept.status, 1);
    EXPECT_NE(kept.err.find("no/such/g.h"), std::string::npos) << kept.err;
    EXPECT_EQ(slurp(dir.file("old.cpp")), "keep me");
    // Covers all five runs above: no f.h, f.qfont, f.cpp, g.h or temporary file remains, just the
    // file the test planted.
    EXPECT_EQ(dir.listing(), "old.cpp");
}
#endif

TEST(FontTool, HelpDescribesEveryOption) {
    ScratchDir dir;
    const ToolRun r = run(dir, "--help");
    EXPECT_EQ(r.status, 0);
    // rfind with position 0 can match at the very start and nowhere else, so this is a test for a
    // prefix.
    EXPECT_EQ(r.out.rfind("usage: quorrel_font --size PX -o OUTPUT ", 0), 0u) << r.out;
    for (const char* o : {"FONTFILE", "--size", "--output", "--chars", "--text", "--name", "--format",
                          "Code points the font lacks", "Exit status"})
        EXPECT_NE(r.out.find(o), std::string::npos) << o;
    // Help that was asked for goes to standard output, with nothing on standard error.
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(dir.listing(), "");
}

TEST(FontTool, RefusesBadUsageNamingTheOption) {
    ScratchDir dir;
    const std::string font = quoted(QUORREL_DEJAVU_SANS);
    const std::string out = " -o " + quoted(dir.file("out.cpp"));
    // The arguments are shell text, already quoted where needed; the message is a piece to be
    // found anywhere in standard error.
    struct Case {
        std::string arguments;
        std::string message;
    };
    // `out` begins with -o, so in the row with a bare --size that option takes -o as its value and
    // the complaint is about a number; --name at the very end has nothing to take and is told it
    // needs a value. The printf row has the shell make the byte 0xFF (octal 377), which cannot
    // occur in UTF-8. Sizes 0 and 2000 lie on either side of the range 1 to 1024.
    const Case cases[] = {
        {"", "missing --size PX"},
        {"--size 12" + out, "missing FONTFILE"},
        {font + out, "missing --size PX"},
        {font + " --size 12", "missing -o OUTPUT"},
        {font + " --size" + out, "--size: -o is not a whole number"},
        {font + " --size 0" + out, "--size: 0 is out of range (1 to 1024)"},
        {font + " --size 2000" + out, "--size: 2000 is out of range (1 to 1024)"},
        {font + " --size twelve" + out, "--size: twelve is not a whole number"},
        {font + " --size 12 --chars greek" + out, "--chars: \"greek\" is not a set name"},
        {font + " --size 12 --chars 90-65" + out, "--chars: \"90-65\" is a range that runs backwards"},
        {font + " --size 12 --text \"$(printf '\\377')\"" + out, "--text: the text is not valid UTF-8"},
        {font + " --size 12 --name 9lives" + out, "--name: \"9lives\" is not a C++ identifier"},
        {font + " --size 12 --format tiles" + out, "--format: unknown value tiles (choose bitmap or column)"},
        {font + " --size 12 --frobnicate" + out, "unknown option --frobnicate"},
        {font + " --size 12 -o " + quoted(dir.file("out.png")),
         "-o: cannot write " + dir.file("out.png") + ": the name must end in .cpp, .cc, .h or .qfont"},
        {font + " --size 12 -o -x.cpp", "-o: refuses -x.cpp as a file name"},
        {font + " --size 12 --format column -o " + quoted(dir.file("out.qfont")),
         "--format column: column fonts are written as C++ source only"},
        {font + " " + font + " --size 12" + out, std::string("unexpected argument ") + QUORREL_DEJAVU_SANS},
        {font + " --size 12 --name", "--name needs a value (NAME)"},
        // Given but empty is a mistake, not a request for the default.
        {font + " --size 12 --chars ''" + out, "--chars: an empty set"},
        {font + " --size 12 --text ''" + out, "--text: an empty text"},
        {font + " --size 12 --name ''" + out, "--name: an empty name"},
        // A keyword made C++ that does not compile.
        {font + " --size 12 --name int" + out, "--name: \"int\" is not a C++ identifier (or is a keyword)"},
        {font + " --size 12 --namespace ui::class" + out, "--namespace: \"ui::class\" is not a C++ namespace name"},
    };
    for (const Case& c : cases) {
        const ToolRun r = run(dir, c.arguments);
        // Expectations, with the arguments in the message, so one failing row is identified and
        // does not hide those after it.
        EXPECT_EQ(r.status, 2) << c.arguments << "\n" << r.err;
        EXPECT_EQ(r.err.rfind("quorrel_font: ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.arguments << "\n" << r.err;
        EXPECT_NE(r.err.find("usage: quorrel_font"), std::string::npos) << r.err;
        // The rows share the folder, so a file left by one row also fails the rows after it; the
        // first failure is the one to look at.
        EXPECT_EQ(dir.listing(), "") << c.arguments;
    }
}

// Missing, corrupt, truncated and empty font files, a bitmap font at a size
// it lacks, a face too large for columns, an output that cannot be written:
// status 1, and an earlier output of the same name is left as it was.
TEST(FontTool, RefusesBadInputAndKeepsTheOldOutput) {
    ScratchDir dir;
    {
        std::ifstream ttf(QUORREL_DEJAVU_SANS, std::ios::binary);
        const std::string bytes(std::istreambuf_iterator<char>(ttf), {});
        // The start of a real font, cut off after 3000 bytes.
        std::ofstream(dir.file("truncated.ttf"), std::ios::binary) << bytes.substr(0, 3000);
        std::string corrupt = bytes;
        // Spares the first 12 bytes, the fixed header of a TrueType file, so the file still begins
        // like a font while the table directory after it is nonsense.
        for (std::size_t i = 12; i < 400; ++i) corrupt[i] = static_cast<char>(0xA5);
        std::ofstream(dir.file("corrupt.ttf"), std::ios::binary) << corrupt;
        std::ofstream(dir.file("empty.ttf"), std::ios::binary) << "";
        // Planted once and never rewritten, so it has to survive every row that aims at it.
        std::ofstream(dir.file("old.qfont")) << "keep me";
    }
    struct Case {
        std::string font;
        std::string more;
        const char* message;
    };
    // missing.ttf is deliberately never made. The other rows use sound fonts with a request they
    // cannot meet: a bitmap font that has 16 px and no 13, code points the face lacks, and glyphs
    // at 16 px for a cell 6 wide and 8 high.
    const Case cases[] = {
        {dir.file("missing.ttf"), "--size 12", "missing.ttf: cannot open the file"},
        {dir.file("truncated.ttf"), "--size 12", "truncated.ttf: not a font file FreeType can read"},
        {dir.file("corrupt.ttf"), "--size 12", "corrupt.ttf: not a font file FreeType can read"},
        {dir.file("empty.ttf"), "--size 12", "empty.ttf: not a font file"},
        {QUORREL_TERMINUS_16, "--size 13", "has no 13 px size (it has: 16)"},
        {QUORREL_DEJAVU_SANS, "--size 16 --chars 0x4E00-0x4E0F", "none of the chosen code points"},
        {QUORREL_DEJAVU_SANS, "--size 16 --format column", "does not fit the 6 x 8 cell"},
    };
    for (const Case& c : cases) {
        // Column fonts are written as C++ source only, so with a .qfont output that row would stop
        // as a usage error, status 2, before reaching the failure it is about.
        const std::string output = c.more.find("column") != std::string::npos ? "old.cpp" : "old.qfont";
        std::ofstream(dir.file("old.cpp")) << "keep me";
        const ToolRun r = run(dir, quoted(c.font) + " " + c.more + " -o " + quoted(dir.file(output)));
        EXPECT_EQ(r.status, 1) << c.font << " " << c.more << "\n" << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // The first newline is also the last character: one line, with no usage text after it as
        // there is for status 2.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
        std::ifstream old(dir.file(output));
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), "keep me") << c.font;
    }
    // The five files planted by the test and nothing else, after all the rows have run.
    EXPECT_EQ(dir.listing(), "corrupt.ttf empty.ttf old.cpp old.qfont truncated.ttf");
    // The font is good here and the output's folder is missing, so the message must name the
    // output and not the font.
    const ToolRun r =
        run(dir, quoted(QUORREL_DEJAVU_SANS) + " --size 12 -o " + quoted(dir.file("no/such/dir/f.qfont")));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("no/such/dir/f.qfont"), std::string::npos) << r.err;
}
#else
// Keeps the suite visible as skipped when the tool or its font is not configured.
TEST(FontTool, NotBuilt) { GTEST_SKIP() << "quorrel_font or its fonts are not part of this build"; }
#endif

}  // namespace

}  // namespace quorrel
