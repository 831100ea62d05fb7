// The shared command-line parser, as a table of command lines: what each one
// sets, or how it is refused (status, and the message naming the option).
#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>
#include <vector>

#include "tools/cli/arguments.h"

namespace quorrel {

namespace {

// The options a frame tool has: one of each kind.
struct Tool {
    // These start values are the defaults that the usage text shows and that an unnamed option
    // keeps.
    bool grid = false;
    std::string line;
    int32_t zoom = 1;
    int32_t refresh = 1;
    std::string look = "plain";
    std::string out;
    cli::Arguments args{"frame_tool", "Writes a frame."};

    // The parser is bound to this object's own fields: parse() writes to them later, through what
    // is registered here. A Tool must therefore stay where it was built, since the parser in a
    // copy would still refer to the fields of the original. The order of registration is also the
    // order of the options in the usage line.
    Tool() {
        args.flag("--grid", grid, "draw the pixel grid");
        args.text("--line", "TEXT", line, "the typed line");
        args.whole_number("--zoom", "Z", zoom, 1, 8, "picture pixels per panel pixel");
        args.whole_number("--refresh", "N", refresh, 1, INT32_MAX, "the refresh");
        args.choice("--look", look, {"plain", "epaper", "oled"}, "the panel's look");
        // The list names both spellings, but messages and the usage line use the short one, -o.
        args.output("-o, --output", "FILE", out, {".png", ".pbm"}, "the file to write").required();
    }
};

struct Parsed {
    // Empty means the command line was accepted and the program goes on. A value is the exit
    // status to end with: 0 after help, 2 after a refusal.
    std::optional<int> status;
    std::string out, err;
};

// The two streams are local, so only their text outlives the call. A test that needs the parser to
// write again after parsing has to call parse() with streams of its own.
Parsed run(cli::Arguments& args, const std::vector<std::string>& command_line) {
    std::ostringstream out, err;
    Parsed r;
    r.status = args.parse(command_line, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

// One accepted command line and the value expected in every bound variable, so a case also shows
// that the options it leaves out keep their defaults.
struct Accepted {
    const char* name;
    std::vector<std::string> command_line;
    bool grid;
    const char* line;
    int32_t zoom;
    int32_t refresh;
    const char* look;
    const char* out;
};
// GoogleTest finds this by argument-dependent lookup. Without it a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const Accepted& c, std::ostream* os) { *os << c.name; }

class AcceptedCommandLine : public ::testing::TestWithParam<Accepted> {};

TEST_P(AcceptedCommandLine, SetsEveryValue) {
    const Accepted& c = GetParam();
    Tool t;
    const Parsed r = run(t.args, c.command_line);
    // This asks whether the optional holds a value, not whether the value is zero. A status of 0
    // from help would therefore fail here too.
    EXPECT_FALSE(r.status) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(t.grid, c.grid);
    EXPECT_EQ(t.line, c.line);
    EXPECT_EQ(t.zoom, c.zoom);
    EXPECT_EQ(t.refresh, c.refresh);
    EXPECT_EQ(t.look, c.look);
    EXPECT_EQ(t.out, c.out);
}

// The rows fix how a value is found. With the equals form the name ends at the first equals sign,
// so --line=a=b yields a=b. With the separate form the next argument is the value even when it is
// empty or starts with a dash, as -x does for --line. Output names are stricter and need ./ in
// front of a leading dash. A repeated option overwrites the earlier value: zoom 2 and then 5
// leaves 5.
INSTANTIATE_TEST_SUITE_P(
    Table, AcceptedCommandLine,
    ::testing::Values(
        Accepted{"DefaultsWithTheRequiredOutput", {"-o", "a.png"}, false, "", 1, 1, "plain", "a.png"},
        Accepted{"EveryOptionAnyOrder",
                 {"--look", "oled", "--grid", "--output", "b.pbm", "--zoom", "8", "--line", "HI", "--refresh", "9"},
                 true,
                 "HI",
                 8,
                 9,
                 "oled",
                 "b.pbm"},
        Accepted{"EqualsForm", {"--zoom=3", "--line=a=b", "--output=c.png"}, false, "a=b", 3, 1, "plain", "c.png"},
        Accepted{"ValueMayStartWithADash", {"--line", "-x", "-o", "d.png"}, false, "-x", 1, 1, "plain", "d.png"},
        Accepted{"EmptyText", {"--line", "", "-o", "e.png"}, false, "", 1, 1, "plain", "e.png"},
        Accepted{"LastRepeatWins", {"--zoom", "2", "--zoom", "5", "-o", "f.png"}, false, "", 5, 1, "plain", "f.png"},
        Accepted{"RangeEnds",
                 {"--zoom", "1", "--refresh", "2147483647", "-o", "g.png"},
                 false,
                 "",
                 1,
                 INT32_MAX,
                 "plain",
                 "g.png"},
        Accepted{"DotSlashForANameWithADash", {"-o", "./-h.png"}, false, "", 1, 1, "plain", "./-h.png"}),
    [](const ::testing::TestParamInfo<Accepted>& p) { return std::string(p.param.name); });

// One refused command line. Apart from the cases about the output itself, each carries a valid -o,
// so that the missing required option cannot be what gets reported.
struct Refused {
    const char* name;
    std::vector<std::string> command_line;
    const char* message;  // the first line on standard error, after "frame_tool: "
};
void PrintTo(const Refused& c, std::ostream* os) { *os << c.name; }

class RefusedCommandLine : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedCommandLine, NamesTheOptionAndShowsTheUsage) {
    const Refused& c = GetParam();
    Tool t;
    const Parsed r = run(t.args, c.command_line);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    // Without a newline, find() gives npos and substr() takes the whole text, so empty error
    // output ends in a plain mismatch on the next check.
    const std::string first_line = r.err.substr(0, r.err.find('\n'));
    EXPECT_EQ(first_line, std::string("frame_tool: ") + c.message);
    // The newline at the front of the pattern demands that the usage starts a line of its own
    // after the message.
    EXPECT_NE(r.err.find("\nusage: frame_tool "), std::string::npos) << r.err;
}

// A number is judged in two steps: text that is no whole number gets one message, a number outside
// the range another. Twenty nines do not fit in 64 bits but are still digits, so they count as out
// of range, while 9x and the empty value are not numbers. The empty value explains the two spaces
// after the colon in that message. Extensions compare by exact case, and .png alone is refused
// because no name comes before the extension.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedCommandLine,
    ::testing::Values(
        Refused{"Nothing", {}, "missing -o FILE"},
        Refused{"UnknownOption", {"--frobnicate", "-o", "a.png"}, "unknown option --frobnicate"},
        Refused{"UnknownWithEquals", {"--frob=1", "-o", "a.png"}, "unknown option --frob"},
        Refused{"ZoomZero", {"--zoom", "0", "-o", "a.png"}, "--zoom: 0 is out of range (1 to 8)"},
        Refused{"ZoomNegative", {"--zoom", "-3", "-o", "a.png"}, "--zoom: -3 is out of range (1 to 8)"},
        Refused{"ZoomNine", {"--zoom", "9", "-o", "a.png"}, "--zoom: 9 is out of range (1 to 8)"},
        Refused{"ZoomHuge", {"--zoom", "100000", "-o", "a.png"}, "--zoom: 100000 is out of range (1 to 8)"},
        Refused{"BeyondSixtyFourBits",
                {"--refresh", "99999999999999999999", "-o", "a.png"},
                "--refresh: 99999999999999999999 is out of range (1 to 2147483647)"},
        Refused{"RefreshNotANumber", {"--refresh", "x", "-o", "a.png"}, "--refresh: x is not a whole number"},
        Refused{"NumberWithTail", {"--refresh", "9x", "-o", "a.png"}, "--refresh: 9x is not a whole number"},
        Refused{"NumberEmpty", {"--refresh=", "-o", "a.png"}, "--refresh:  is not a whole number"},
        Refused{"ValueMissingAtTheEnd", {"-o", "a.png", "--refresh"}, "--refresh needs a value (N)"},
        Refused{"UnknownChoice",
                {"--look", "sepia", "-o", "a.png"},
                "--look: unknown value sepia (choose plain, epaper or oled)"},
        Refused{"FlagWithValue", {"--grid=yes", "-o", "a.png"}, "--grid takes no value"},
        Refused{"WrongExtension", {"-o", "x.jpg"}, "-o: cannot write x.jpg: the name must end in .png or .pbm"},
        Refused{"ExtensionCase", {"-o", "x.PBM"}, "-o: cannot write x.PBM: the name must end in .png or .pbm"},
        Refused{"ExtensionAlone", {"-o", ".png"}, "-o: cannot write .png: the name must end in .png or .pbm"},
        Refused{"OutputNamedAfterAnOption",
                {"-o", "--zoom.png"},
                "-o: refuses --zoom.png as a file name (write ./--zoom.png for a name that starts with -)"},
        Refused{"StrayArgument", {"-o", "a.png", "extra"}, "unexpected argument extra"},
        Refused{"ShortOptionsDoNotCombine", {"-ho", "a.png"}, "unknown option -ho"}),
    [](const ::testing::TestParamInfo<Refused>& p) { return std::string(p.param.name); });

// Help outranks the other outcomes: it wins over an error earlier on the line (--zoom 0) and over
// being the value of -o. A parser that stopped at the first error, or let -o swallow the next
// argument, would fail here.
TEST(Help, GoesToStandardOutputWithStatusZeroWhereverItIs) {
    for (const std::vector<std::string>& command_line :
         std::vector<std::vector<std::string>>{{"--help"}, {"-h"}, {"--zoom", "0", "-h"}, {"-o", "--help"}}) {
        Tool t;
        const Parsed r = run(t.args, command_line);
        EXPECT_EQ(r.status, 0) << command_line.back();
        EXPECT_EQ(r.err, "");
        // rfind() with position 0 can match only at the very start, so this is a starts-with test.
        // The option table that follows is left open.
        EXPECT_EQ(r.out.rfind("usage: frame_tool [--grid] [--line TEXT] [--zoom Z] [--refresh N] "
                              "[--look plain|epaper|oled] -o FILE\nWrites a frame.\n",
                              0),
                  0u)
            << r.out;
        EXPECT_EQ(t.out, "");  // nothing was taken as a file name
    }
}

TEST(Help, ListsEveryOptionWithItsRangeAndDefault) {
    Tool t;
    const std::string u = t.args.usage();
    // Name and help text are looked up as separate fragments, which leaves the padding between
    // them free. The help row is expected although Tool never registers it: the parser adds it by
    // itself.
    for (const char* row :
         {"  --zoom Z ", "picture pixels per panel pixel (1 to 8; default 1)", "  --look plain|epaper|oled ",
          "the panel's look (default plain)", "  -o, --output FILE ",
          "the file to write (a name ending in .png or .pbm)", "  -h, --help ", "show this help and exit"})
        EXPECT_NE(u.find(row), std::string::npos) << row << "\n" << u;
}

// A required option has no default to show, only its range.
TEST(Help, ARequiredOptionShowsNoDefault) {
    int32_t size = 0;
    std::string format = "bitmap";
    cli::Arguments args("font_tool", "Converts.");
    args.whole_number("--size", "PX", size, 1, 1024, "pixel size").required();
    // The variable holds a valid choice, yet no default may appear, because a required option
    // never falls back to it.
    args.choice("--format", format, {"bitmap", "column"}, "the format").required();
    const std::string u = args.usage();
    EXPECT_NE(u.find("pixel size (1 to 1024)\n"), std::string::npos) << u;
    EXPECT_NE(u.find("the format\n"), std::string::npos) << u;
    EXPECT_EQ(u.find("default"), std::string::npos) << u;
}

TEST(Help, ShowsNoDefaultForANumberThatIsNotSet) {
    // The start value lies outside 1 to 100, so it cannot be a default, and the row ends after the
    // range. A start value inside the range is shown even when it is 0, as the brightness in the
    // RealNumber test shows.
    int32_t width = 0;  // 0: the picture's own
    cli::Arguments args("gen", "Generates.");
    args.whole_number("--width", "W", width, 1, 100, "the width");
    const std::string u = args.usage();
    EXPECT_NE(u.find("the width (1 to 100)\n"), std::string::npos) << u;
}

TEST(Help, PutsTheHelpOfALongChoiceOnTheNextLine) {
    std::string method = "floyd-steinberg";
    int32_t level = 128;
    cli::Arguments args("gen", "Generates.");
    args.choice("--dither", method, {"threshold", "floyd-steinberg", "atkinson"}, "how greys become dots");
    args.whole_number("--level", "N", level, 0, 255, "the level");
    const std::string u = args.usage();
    // The long choice does not push the help column outwards. The --level row has its help after 2
    // + 9 + 3 = 14 characters, and the continuation line is indented by the same 14 spaces.
    EXPECT_NE(u.find("\n  --dither threshold|floyd-steinberg|atkinson\n"
                     "              how greys become dots (default floyd-steinberg)\n"
                     "  --level N   the level (0 to 255; default 128)\n"),
              std::string::npos)
        << u;
}

TEST(Given, TellsANamedOptionFromItsDefault) {
    for (const bool named : {false, true}) {
        int32_t zoom = 1;
        cli::Arguments args("gen", "Generates.");
        // The reference is taken at registration and read after parsing, so it must still refer to
        // the parser's own item by then. Each pass builds a new parser, and the unnamed case comes
        // first.
        const cli::Arguments::Item& item = args.whole_number("--zoom", "Z", zoom, 1, 8, "the zoom");
        std::vector<std::string> command_line;
        if (named) command_line = {"--zoom", "1"};  // the default's value, but named
        EXPECT_FALSE(run(args, command_line).status);
        EXPECT_EQ(item.given(), named);
    }
}

TEST(Help, AfterADoubleDashIsAnArgument) {
    std::string first;
    std::vector<std::string> rest;
    cli::Arguments args("gen", "Generates.");
    args.positional("NAME", first, "a name");
    args.remaining("MORE", rest, "more names");
    // The double dash itself is dropped. What follows fills the positional first and then the
    // remaining list, so -h arrives as a name and no help is printed.
    const Parsed r = run(args, {"--", "-h", "--help", "-x"});
    EXPECT_FALSE(r.status) << r.err;
    EXPECT_EQ(first, "-h");
    EXPECT_EQ(rest, (std::vector<std::string>{"--help", "-x"}));
}

TEST(Positional, TakenInOrderThenTheRest) {
    std::string table, preview;
    std::vector<std::string> rest;
    int32_t n = 4;
    cli::Arguments args("gen", "Generates.");
    args.positional_output("TABLE.cpp", table, {".cpp"}, "the table");
    args.positional_output("PREVIEW.png", preview, {".png"}, "the preview");
    args.remaining("FONT", rest, "fonts");
    args.whole_number("--refresh", "N", n, 1, 100, "the refresh");
    // Options come before positionals in the usage line, although --refresh is registered last
    // here. The brackets show that the remaining list may be empty.
    EXPECT_EQ(args.usage().rfind("usage: gen [--refresh N] TABLE.cpp PREVIEW.png [FONT...]\n", 0), 0u);

    // An option and its value between two positionals do not use up a place: p.png still becomes
    // the second positional.
    EXPECT_FALSE(run(args, {"t.cpp", "--refresh", "7", "p.png", "a", "b"}).status);
    EXPECT_EQ(table, "t.cpp");
    EXPECT_EQ(preview, "p.png");
    EXPECT_EQ(rest, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(n, 7);
}

// A positional output follows the same file name rules as an output option, with its own label in
// the messages. The double dash makes -x.png a positional, but the check for a leading dash still
// applies to it. --help.png is an unknown option, since --help must match as a whole.
TEST(Positional, RefusalsNameTheArgument) {
    const struct {
        std::vector<std::string> command_line;
        const char* message;
    } cases[] = {
        {{}, "gen: missing OUT.png\n"},
        {{"--help.png"}, "gen: unknown option --help.png\n"},
        {{"x.jpg"}, "gen: OUT.png: cannot write x.jpg: the name must end in .png\n"},
        {{"a.png", "b.png"}, "gen: unexpected argument b.png\n"},
        {{"--", "-x.png"},
         "gen: OUT.png: refuses -x.png as a file name (write ./-x.png for a name that starts with -)\n"},
    };
    for (const auto& c : cases) {
        std::string out;
        cli::Arguments args("gen", "Generates.");
        args.positional_output("OUT.png", out, {".png"}, "the picture");
        const Parsed r = run(args, c.command_line);
        EXPECT_EQ(r.status, 2) << c.message;
        // Only the start is compared, because the usage text follows the message.
        EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
    }
}

// As with whole numbers, range and syntax are told apart: 1e400 is a well-formed number too large
// for a double and counts as out of range, whereas inf and nan are refused as not being numbers.
TEST(RealNumber, TakesDecimalsWithinTheRangeAndRefusesTheRest) {
    const struct {
        std::vector<std::string> command_line;
        float gamma, brightness;
        const char* message;  // empty when accepted
    } cases[] = {
        {{}, 1.0f, 0.0f, ""},
        {{"--gamma", "2.5", "--brightness=-0.25"}, 2.5f, -0.25f, ""},
        {{"--gamma", "10", "--brightness", "1"}, 10.0f, 1.0f, ""},  // both ends of a closed range
        {{"--gamma", "0.001", "--brightness", "-1"}, 0.001f, -1.0f, ""},
        {{"--gamma", "0"}, 1.0f, 0.0f, "gen: --gamma: 0 is out of range (more than 0, up to 10)\n"},
        {{"--gamma", "-0.5"}, 1.0f, 0.0f, "gen: --gamma: -0.5 is out of range (more than 0, up to 10)\n"},
        {{"--gamma", "10.5"}, 1.0f, 0.0f, "gen: --gamma: 10.5 is out of range (more than 0, up to 10)\n"},
        {{"--brightness", "1.5"}, 1.0f, 0.0f, "gen: --brightness: 1.5 is out of range (-1 to 1)\n"},
        {{"--gamma", "1e400"}, 1.0f, 0.0f, "gen: --gamma: 1e400 is out of range (more than 0, up to 10)\n"},
        {{"--gamma", "1.5x"}, 1.0f, 0.0f, "gen: --gamma: 1.5x is not a number\n"},
        {{"--gamma", "inf"}, 1.0f, 0.0f, "gen: --gamma: inf is not a number\n"},
        {{"--gamma", "nan"}, 1.0f, 0.0f, "gen: --gamma: nan is not a number\n"},
        {{"--gamma="}, 1.0f, 0.0f, "gen: --gamma:  is not a number\n"},
    };
    for (const auto& c : cases) {
        float gamma = 1, brightness = 0;
        cli::Arguments args("gen", "Generates.");
        // The final true leaves the lower bound itself out, so 0 is refused while 0.001 and 10
        // pass. The brightness below omits it and accepts both -1 and 1.
        args.real_number("--gamma", "G", gamma, 0, 10, "the gamma", true);
        args.real_number("--brightness", "B", brightness, -1, 1, "the brightness");
        const Parsed r = run(args, c.command_line);
        // back() on an empty vector is undefined, so the case without arguments gets a label of
        // its own.
        const std::string shown = c.command_line.empty() ? "(none)" : c.command_line.back();
        if (*c.message == 0) {
            EXPECT_FALSE(r.status) << shown << "\n" << r.err;
        } else {
            EXPECT_EQ(r.status, 2) << shown;
            EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
        }
        // Exact comparison is intended. 2.5 and -0.25 have exact binary forms, and 0.001 has to
        // arrive as the same float that the literal gives.
        EXPECT_EQ(gamma, c.gamma) << shown;  // a refused value leaves the default
        EXPECT_EQ(brightness, c.brightness) << shown;
        // The usage is read only for the case that sets nothing, where both variables still hold
        // their defaults.
        if (c.command_line.empty()) {
            const std::string u = args.usage();
            EXPECT_NE(u.find("the gamma (more than 0, up to 10; default 1)"), std::string::npos) << u;
            EXPECT_NE(u.find("the brightness (-1 to 1; default 0)"), std::string::npos) << u;
        }
    }
}

TEST(Failures, RefuseShowsTheUsageAndFailDoesNot) {
    Tool t;
    std::ostringstream out, err;
    // refuse() and fail() take no stream; they write to the error stream given to this parse()
    // call. So parsing must come first, and both streams must outlive the later calls. That rules
    // out run(), whose streams end with it.
    ASSERT_FALSE(t.args.parse({"-o", "a.png"}, out, err));
    EXPECT_EQ(t.args.refuse("unknown font Comic"), 2);
    EXPECT_EQ(t.args.fail("could not write a.png"), 1);
    const std::string e = err.str();
    EXPECT_EQ(e.rfind("frame_tool: unknown font Comic\nusage: frame_tool ", 0), 0u) << e;
    // Refusing is status 2 and is followed by the usage, failing is status 1. Since the failure
    // message has to be the very end of the output, a usage text after it would be caught.
    const std::string tail = "frame_tool: could not write a.png\n";
    EXPECT_EQ(e.substr(e.size() - tail.size()), tail) << e;
}

}  // namespace

}  // namespace quorrel
