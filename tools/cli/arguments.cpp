// The shared command-line parser: declarations, parsing and the usage text.
#include "tools/cli/arguments.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <sstream>

namespace quorrel {

namespace cli {

namespace {

// Blanks around each name are trimmed and empty pieces dropped, so "-o, --output" gives "-o" and
// "--output". The first name matters beyond lookup: the usage line and the "missing" message show
// only that one.
std::vector<std::string> split_names(std::string_view names) {
    std::vector<std::string> out;
    while (!names.empty()) {
        const std::size_t comma = names.find(',');
        // With no comma left, the count is npos and substr takes the whole rest; the break below
        // then ends the loop after this last name.
        std::string_view name = names.substr(0, comma);
        while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
        while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
        if (!name.empty()) out.emplace_back(name);
        if (comma == std::string_view::npos) break;
        names.remove_prefix(comma + 1);
    }
    return out;
}

// The size test is strict, so a bare ".png" does not pass as a name ending in ".png": something
// must stand before the extension. It also keeps the subtraction from wrapping round when the tail
// is longer.
bool ends_with(const std::string& s, const std::string& tail) {
    return s.size() > tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// "a", "a or b", "a, b or c"
std::string one_of(const std::vector<std::string>& words) {
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // With three words, i = 1 puts ", " before the second and i = 2 puts " or " before the
        // last; with two words, i = 1 is already the last and gives " or ".
        if (i > 0) out += i + 1 == words.size() ? " or " : ", ";
        out += words[i];
    }
    return out;
}

std::string joined(const std::vector<std::string>& words, const char* between) {
    std::string out;
    for (const std::string& w : words) out += (out.empty() ? "" : between) + w;
    return out;
}

// Returns what is wrong, worded to follow "<option>: ", or nothing when the name will do. The
// empty test must come first because the next one reads value[0]. Only the first character is
// checked for a dash, so "./-x.png" passes.
std::optional<std::string> check_output_name(const std::string& value, const std::vector<std::string>& extensions) {
    if (value.empty()) return "needs a file name";
    if (value[0] == '-')
        return "refuses " + value + " as a file name (write ./" + value + " for a name that starts with -)";
    for (const std::string& e : extensions)
        if (ends_with(value, e)) return std::nullopt;
    return "cannot write " + value + ": the name must end in " + one_of(extensions);
}

// A float as briefly as it reads back: 0.5, 10, -1.
std::string shortest(float value) {
    // The shortest text that reads back as the same float fits easily in 32 characters;
    // std::to_string is only the fallback should to_chars report an error.
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::to_string(value);
}

}  // namespace

Arguments::Item& Arguments::Item::required() {
    is_required = true;
    return *this;
}

// Messages go to standard error until parse() is given another stream, so refuse() and fail() also
// work before parsing.
Arguments::Arguments(std::string program, std::string summary)
    : program_(std::move(program)), summary_(std::move(summary)), err_(&std::cerr) {}

// Both help texts start out equal. A caller that adds a default to item.help afterwards leaves
// help_if_required without it, and usage() picks between the two.
Arguments::Item& Arguments::add(std::string_view names, std::string value_name, std::string help) {
    Item& item = options_.emplace_back();
    item.names = split_names(names);
    item.label = joined(item.names, ", ");
    item.value_name = std::move(value_name);
    item.help_if_required = help;
    item.help = std::move(help);
    return item;
}

// An item with its flag pointer set has no take function. parse() must therefore test flag before
// it calls take.
Arguments::Item& Arguments::flag(std::string_view names, bool& target, std::string help) {
    Item& item = add(names, "", std::move(help));
    item.flag = &target;
    return item;
}

Arguments::Item& Arguments::text(std::string_view names, std::string value_name, std::string& target,
                                 std::string help) {
    Item& item = add(names, std::move(value_name), std::move(help));
    if (!target.empty()) item.help += " (default: " + target + ")";
    // The target is captured by reference, here and in the other declarations, so the variable
    // must outlive every parse() call. Any text is accepted, the empty one included.
    item.take = [&target](const std::string& value) -> std::optional<std::string> {
        target = value;
        return std::nullopt;
    };
    return item;
}

Arguments::Item& Arguments::whole_number(std::string_view names, std::string value_name, int32_t& target, int32_t min,
                                         int32_t max, std::string help) {
    // The bracket is left open so that it can be closed in two ways: "(1 to 8)" for a required
    // item, or "(1 to 8; default 1)" when the target holds a default.
    help += " (" + std::to_string(min) + " to " + std::to_string(max);
    Item& item = add(names, std::move(value_name), help + ")");
    // A default outside the range means "not set": there is none to show.
    if (target >= min && target <= max) item.help = help + "; default " + std::to_string(target) + ")";
    item.take = [&target, min, max](const std::string& value) -> std::optional<std::string> {
        // Reading into 64 bits lets a number too big for int32_t reach the range test below
        // instead of failing to parse.
        int64_t v = 0;
        const char* first = value.data();
        const char* last = first + value.size();
        const auto [end, error] = std::from_chars(first, last, v);
        const std::string range = " is out of range (" + std::to_string(min) + " to " + std::to_string(max) + ")";
        // Digits too many even for 64 bits still form a whole number, so the message speaks of the
        // range. If other characters follow them, end stops short of last and the next line
        // refuses the value as not a number.
        if (error == std::errc::result_out_of_range && end == last) return value + range;
        if (error != std::errc() || end != last || value.empty()) return value + " is not a whole number";
        if (v < min || v > max) return value + range;
        // The cast loses nothing: v lies between two int32_t bounds by now.
        target = static_cast<int32_t>(v);
        return std::nullopt;
    };
    return item;
}

Arguments::Item& Arguments::real_number(std::string_view names, std::string value_name, float& target, float min,
                                        float max, std::string help, bool above_min) {
    const std::string range =
        (above_min ? "more than " + shortest(min) + ", up to " : shortest(min) + " to ") + shortest(max);
    help += " (" + range + "; default " + shortest(target) + ")";
    Item& item = add(names, std::move(value_name), std::move(help));
    item.take = [&target, min, max, above_min, range](const std::string& value) -> std::optional<std::string> {
        double v = 0;
        const char* first = value.data();
        const char* last = first + value.size();
        const auto [end, error] = std::from_chars(first, last, v);
        if (error == std::errc::result_out_of_range && end == last) return value + " is out of range (" + range + ")";
        // from_chars reads "inf" and "nan" too: neither is a setting.
        if (error != std::errc() || end != last || !std::isfinite(v)) return value + " is not a number";
        // With above_min and a min of 0, "0" is refused and "0.01" is accepted; without it, both
        // ends of the range are allowed.
        if (v < min || v > max || (above_min && v == min)) return value + " is out of range (" + range + ")";
        target = static_cast<float>(v);
        return std::nullopt;
    };
    return item;
}

Arguments::Item& Arguments::choice(std::string_view names, std::string& target, std::vector<std::string> choices,
                                   std::string help) {
    // The choices themselves serve as the value name, so the usage shows them as "a|b|c". They are
    // joined here, before the list is moved into the lambda below.
    Item& item = add(names, joined(choices, "|"), std::move(help));
    if (!target.empty()) item.help += " (default " + target + ")";
    // Matching is exact, case included, and the target keeps its old value when nothing matches.
    item.take = [&target, choices = std::move(choices)](const std::string& value) -> std::optional<std::string> {
        for (const std::string& c : choices)
            if (value == c) {
                target = value;
                return std::nullopt;
            }
        return "unknown value " + value + " (choose " + one_of(choices) + ")";
    };
    return item;
}

Arguments::Item& Arguments::output(std::string_view names, std::string value_name, std::string& target,
                                   std::vector<std::string> extensions, std::string help) {
    // The help needs the extensions, so it is built before they are moved into the lambda.
    help += " (a name ending in " + one_of(extensions) + ")";
    Item& item = add(names, std::move(value_name), std::move(help));
    item.take = [&target, extensions = std::move(extensions)](const std::string& value) -> std::optional<std::string> {
        if (auto wrong = check_output_name(value, extensions)) return wrong;
        target = value;
        return std::nullopt;
    };
    return item;
}

// A positional has no names, so find() never meets it; its value name doubles as the label in
// messages and in the usage.
Arguments::Item& Arguments::positional(std::string value_name, std::string& target, std::string help) {
    Item& item = positionals_.emplace_back();
    item.label = item.value_name = std::move(value_name);
    item.help = std::move(help);
    item.is_required = true;
    item.take = [&target](const std::string& value) -> std::optional<std::string> {
        target = value;
        return std::nullopt;
    };
    return item;
}

Arguments::Item& Arguments::positional_output(std::string value_name, std::string& target,
                                              std::vector<std::string> extensions, std::string help) {
    help += " (a name ending in " + one_of(extensions) + ")";
    Item& item = positional(std::move(value_name), target, std::move(help));
    // Replaces the take that positional() installed, so that the name is checked before the target
    // is written.
    item.take = [&target, extensions = std::move(extensions)](const std::string& value) -> std::optional<std::string> {
        if (auto wrong = check_output_name(value, extensions)) return wrong;
        target = value;
        return std::nullopt;
    };
    return item;
}

// Not marked required, so no arguments at all is fine. Declare it last: take_positional() never
// moves past a repeating item, and a positional declared after it would receive nothing.
Arguments::Item& Arguments::remaining(std::string value_name, std::vector<std::string>& target, std::string help) {
    Item& item = positionals_.emplace_back();
    item.label = item.value_name = std::move(value_name);
    item.help = std::move(help);
    item.repeats = true;
    item.take = [&target](const std::string& value) -> std::optional<std::string> {
        target.push_back(value);
        return std::nullopt;
    };
    return item;
}

// Names must match in full; a shortened "--zoo" does not find "--zoom".
Arguments::Item* Arguments::find(std::string_view name) {
    for (Item& item : options_)
        for (const std::string& n : item.names)
            if (n == name) return &item;
    return nullptr;
}

// `next` is the index of the positional to fill, kept by parse() between calls. The list has no
// random access, so the item is reached by stepping. Once every positional is filled, a further
// argument is refused.
std::optional<std::string> Arguments::take_positional(const std::string& arg, std::size_t& next) {
    auto it = positionals_.begin();
    for (std::size_t i = 0; i < next && it != positionals_.end(); ++i) ++it;
    if (it == positionals_.end()) return "unexpected argument " + arg;
    Item& item = *it;
    // A repeating item leaves the index where it is and so receives each later positional too.
    if (!item.repeats) ++next;
    item.seen = true;
    if (auto wrong = item.take(arg)) return item.label + ": " + *wrong;
    return std::nullopt;
}

std::optional<int> Arguments::parse(int argc, const char* const* argv) {
    std::vector<std::string> args;
    // argv[0] is the program's own path and is skipped; messages use the name given to the
    // constructor.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return parse(args, std::cout, std::cerr);
}

std::optional<int> Arguments::parse(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Kept after parsing, so that later refuse() and fail() calls write to the same stream, which
    // must still exist then.
    err_ = &err;
    // Help is looked for before anything is stored, so it wins even when an earlier argument is
    // bad. Only arguments ahead of "--" count.
    for (const std::string& a : args) {
        if (a == "--") break;
        if (a == "--help" || a == "-h") {
            out << usage();
            return 0;
        }
    }
    std::size_t next_positional = 0;
    bool options_ended = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A lone "-" and an empty argument count as positionals, being shorter than two
        // characters. After "--" everything does, so "-- -x" passes "-x" on as a positional.
        if (options_ended || a.size() < 2 || a[0] != '-') {
            if (auto wrong = take_positional(a, next_positional)) return refuse(*wrong);
            continue;
        }
        if (a == "--") {
            options_ended = true;
            continue;
        }
        // Only names with two dashes split at "=", and at the first one: "--out=a=b" gives "--out"
        // and the value "a=b". A short "-o=x" is looked up whole, and "=" inside a positional
        // never gets here.
        const std::size_t equals = a.rfind("--", 0) == 0 ? a.find('=') : std::string::npos;
        const std::string name = a.substr(0, equals);
        Item* item = find(name);
        if (!item) return refuse("unknown option " + name);
        item->seen = true;
        if (item->flag) {
            if (equals != std::string::npos) return refuse(name + " takes no value");
            *item->flag = true;
            continue;
        }
        std::string value;
        if (equals != std::string::npos) {
            value = a.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            // The next argument is taken as the value whatever it looks like, which is what lets
            // "--offset -1" carry a negative number. The increment keeps the loop from reading it
            // again.
            value = args[++i];
        } else {
            return refuse(name + " needs a value (" + item->value_name + ")");
        }
        // An option given twice simply stores again, so the last value wins. On a refusal, targets
        // set by earlier arguments keep their new values.
        if (auto wrong = item->take(value)) return refuse(name + ": " + *wrong);
    }
    // Checked only after the whole line is read, because options and positionals may come in any
    // order.
    for (const Item& item : options_)
        if (item.is_required && !item.seen) return refuse("missing " + item.names.front() + " " + item.value_name);
    for (const Item& item : positionals_)
        if (item.is_required && !item.seen) return refuse("missing " + item.label);
    return std::nullopt;
}

int Arguments::refuse(const std::string& message) {
    *err_ << program_ << ": " << message << "\n" << usage();
    return 2;
}

int Arguments::fail(const std::string& message) {
    *err_ << program_ << ": " << message << "\n";
    return 1;
}

std::string Arguments::usage() const {
    std::ostringstream u;
    u << "usage: " << program_;
    for (const Item& item : options_) {
        // A required option stands bare and an optional one in brackets, as in "[--zoom Z] -o
        // FILE".
        std::string shown = item.names.front() + (item.value_name.empty() ? "" : " " + item.value_name);
        u << " " << (item.is_required ? shown : "[" + shown + "]");
    }
    for (const Item& item : positionals_) u << " " << (item.repeats ? "[" + item.label + "...]" : item.label);
    u << "\n" << summary_ << "\n\n";

    std::vector<std::pair<std::string, std::string>> rows;
    for (const Item& item : positionals_) rows.emplace_back(item.label, item.help);
    // The help text is chosen here, not at declaration, because required() is called on an item
    // that has already been built.
    for (const Item& item : options_)
        rows.emplace_back(item.label + (item.value_name.empty() ? "" : " " + item.value_name),
                          item.is_required ? item.help_if_required : item.help);
    rows.emplace_back("-h, --help", "show this help and exit");
    // A long left side (a choice's whole list) has its help on the next line,
    // so that it does not push every other row's help far to the right.
    constexpr std::size_t kLongest = 28;
    // The help row just added is 10 characters long, so width is at least 10, and no short row is
    // longer than width: the subtraction below cannot wrap. With a width of 17, a 10-character
    // left side gets 9 blanks and its help starts after 21 characters, the same indent as the 17 +
    // 4 blanks under a long row.
    std::size_t width = 0;
    for (const auto& row : rows)
        if (row.first.size() <= kLongest) width = std::max(width, row.first.size());
    for (const auto& [left, right] : rows) {
        if (left.size() > kLongest)
            u << "  " << left << "\n" << std::string(width + 4, ' ') << right << "\n";
        else
            u << "  " << left << std::string(width - left.size() + 2, ' ') << right << "\n";
    }
    return u.str();
}

}  // namespace cli

}  // namespace quorrel
