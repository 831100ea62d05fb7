// One command-line parser for every Quorrel program, so that all of them
// behave alike:
//   - `--help` or `-h` prints the usage to standard output; the status is 0;
//   - an unknown option, a missing or bad value, or a missing argument prints
//     "<program>: <what is wrong, naming the option>" and the usage to
//     standard error; the status is 2;
//   - whole numbers outside their range are refused, never clamped;
//   - an output name must end in one of the extensions the program writes,
//     and is never a name that starts with '-' (so that no file is ever
//     named after an option; "./-x.png" is the way to write such a name);
//   - options may come in any order, as `--name VALUE` or `--name=VALUE`.
//
// A program declares its options once, each bound to a variable that holds
// its default, then parses:
//
//   cli::Arguments args("quorrel_frame", "Writes the demo frame at one refresh to a file.");
//   int32_t zoom = 1;
//   std::string out;
//   args.whole_number("--zoom", "Z", zoom, 1, 8, "picture pixels per panel pixel");
//   args.output("-o, --output", "FILE", out, {".png", ".pbm"}, "the file to write").required();
//   if (const auto status = args.parse(argc, argv)) return *status;  // help shown, or refused
//   ...
//   if (!write_frame_file(out, frame)) return args.fail("could not write " + out);  // status 1
//
// Checks that need more than one option (or a table the parser does not
// know) report through refuse(), which prints the usage and gives 2.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorrel {

namespace cli {

class Arguments {
public:
    // An option or a positional argument; returned so that it can be marked required.
    class Item {
    public:
        Item& required();
        // After parse(): whether the command line named it (for checks such
        // as "--zoom applies only to a .png", where the default would pass).
        bool given() const { return seen; }

    private:
        friend class Arguments;
        std::vector<std::string> names;  // "-o", "--output"; empty for a positional argument
        std::string label;               // as the usage shows the names
        std::string value_name;          // empty for a flag
        std::string help;
        std::string help_if_required;  // the help without a default, which a required item has not
        bool is_required = false;
        bool repeats = false;  // a positional that takes every remaining argument
        bool seen = false;
        bool* flag = nullptr;
        // Takes a value; returns what is wrong with it, or nothing.
        std::function<std::optional<std::string>(const std::string&)> take;
    };

    // `program` starts every message; `summary` is the usage's second line.
    Arguments(std::string program, std::string summary);

    // `names` is one or two names separated by a comma: "-o, --output".
    Item& flag(std::string_view names, bool& target, std::string help);
    Item& text(std::string_view names, std::string value_name, std::string& target, std::string help);
    // A target outside [min, max] means "not set" and is not shown as a default.
    Item& whole_number(std::string_view names, std::string value_name, int32_t& target, int32_t min, int32_t max,
                       std::string help);
    // A number such as 1.5 or -0.25 in [min, max]; with `above_min` the low end
    // itself is refused too (a gamma of 0 means nothing).
    Item& real_number(std::string_view names, std::string value_name, float& target, float min, float max,
                      std::string help, bool above_min = false);
    Item& choice(std::string_view names, std::string& target, std::vector<std::string> choices, std::string help);
    // Extensions are compared exactly (".png" does not accept "x.PNG"), as the writers choose by them.
    Item& output(std::string_view names, std::string value_name, std::string& target,
                 std::vector<std::string> extensions, std::string help);

    // Positional arguments, in the order declared; each is required.
    Item& positional(std::string value_name, std::string& target, std::string help);
    Item& positional_output(std::string value_name, std::string& target, std::vector<std::string> extensions,
                            std::string help);
    // Zero or more arguments after the other positional ones.
    Item& remaining(std::string value_name, std::vector<std::string>& target, std::string help);

    // Nothing when the program should go on; otherwise the status to exit with
    // (0 after --help, 2 after a refused command line), the message written.
    std::optional<int> parse(int argc, const char* const* argv);
    std::optional<int> parse(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

    // Writes "<program>: <message>" and the usage to `err`; returns 2.
    int refuse(const std::string& message);
    // Writes "<program>: <message>" to `err`; returns 1 (a failure at work,
    // not a bad command line: no usage).
    int fail(const std::string& message);

    std::string usage() const;
    const std::string& program() const { return program_; }

private:
    Item& add(std::string_view names, std::string value_name, std::string help);
    Item* find(std::string_view name);
    std::optional<std::string> take_positional(const std::string& arg, std::size_t& next);

    std::string program_;
    std::string summary_;
    std::list<Item> options_;  // a list, so that the Item& handed out stays valid
    std::list<Item> positionals_;
    std::ostream* err_;
};

}  // namespace cli

}  // namespace quorrel
