// quorrel_font: converts a font file (TTF, OTF, BDF, PCF) at one pixel size
// into a Quorrel bitmap font, as C++ source or as a file to load at run time,
// or a small bitmap font into the 6 x 8 column format of the built-in fonts.
//
// Exit status: 0 written, 1 bad input (the font cannot be read or
// converted, the output cannot be written), 2 bad usage. Nothing is left
// behind on failure: the output is written to a temporary file and renamed.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fontconv/char_set.h"
#include "fontconv/font_source.h"
#include "fontconv/freetype_font.h"
#include "headless/atomic_file.h"
#include "headless/font_file.h"

namespace {

constexpr const char* kUsage = "usage: quorrel_font FONTFILE --size PX -o OUTPUT [--chars SET] [--text TEXT] "
                               "[--name NAME] [--format bitmap|column]";

struct Settings {
    std::string font_path;
    std::optional<int32_t> size;
    std::string output;
    std::optional<CharSet> chars;
    CharSet text;
    std::string name;
    bool column = false;
    bool help = false;
};

// The options, in one table: a handler returns an error ("" when accepted).
struct Option {
    const char* name;
    const char* short_name;  // or nullptr
    const char* value;       // the value's name, nullptr for a flag
    const char* help;
    std::function<std::string(Settings&, const std::string&)> take;
};

const std::vector<Option>& options() {
    static const std::vector<Option> table = {
        {"--size", nullptr, "PX", "pixel size: the em of an outline font, a strike's height of a bitmap font",
         [](Settings& s, const std::string& v) -> std::string {
             char* end = nullptr;
             const long n = std::strtol(v.c_str(), &end, 10);
             if (v.empty() || *end != '\0' || n < 1 || n > 1024) return "\"" + v + "\" is not a size of 1 to 1024 pixels";
             s.size = static_cast<int32_t>(n);
             return "";
         }},
        {"--output", "-o", "OUTPUT",
         "file to write: .cpp/.cc/.h C++ source, .qfont a font file for read_font_file",
         [](Settings& s, const std::string& v) -> std::string {
             if (v.empty()) return "the output name is empty";
             s.output = v;
             return "";
         }},
        {"--chars", nullptr, "SET",
         "code points: named sets ascii, latin1, signs, arrows, box, default; U+20AC, 0x20AC, 8364; ranges A-B; "
         "joined by commas (default: default)",
         [](Settings& s, const std::string& v) -> std::string {
             std::string why;
             s.chars = parse_char_set(v, &why);
             return s.chars ? "" : why;
         }},
        {"--text", nullptr, "TEXT", "also every character of this UTF-8 text, e.g. --text '0123456789:.-°'",
         [](Settings& s, const std::string& v) -> std::string {
             std::string why;
             const auto set = char_set_of_text(v, &why);
             if (!set) return why;
             s.text = united(s.text, *set);
             return "";
         }},
        {"--name", nullptr, "NAME", "C++ name of the font (default: font_<file name>_<size>)",
         [](Settings& s, const std::string& v) -> std::string {
             if (!is_identifier(v)) return "\"" + v + "\" is not a C++ identifier";
             s.name = v;
             return "";
         }},
        {"--format", nullptr, "bitmap|column",
         "bitmap (default): any size; column: the 6 x 8 format of the built-in fonts, codes 33..126",
         [](Settings& s, const std::string& v) -> std::string {
             if (v != "bitmap" && v != "column") return "\"" + v + "\" is neither bitmap nor column";
             s.column = v == "column";
             return "";
         }},
        {"--help", "-h", nullptr, "show this help",
         [](Settings& s, const std::string&) -> std::string {
             s.help = true;
             return "";
         }},
    };
    return table;
}

void print_help() {
    std::printf("quorrel_font: converts a TTF, OTF, BDF or PCF font at one pixel size, in monochrome,\n"
                "into a Quorrel bitmap font (fonts/bitmap_font.h) or a 6 x 8 column font.\n\n%s\n\n",
                kUsage);
    for (const Option& o : options()) {
        std::string head = o.short_name ? std::string(o.short_name) + ", " + o.name : std::string("    ") + o.name;
        if (o.value) head += std::string(" ") + o.value;
        std::printf("  %-26s %s\n", head.c_str(), o.help);
    }
    std::printf("\nCode points the font lacks are left out and counted. Malformed text and missing\n"
                "code points draw the font's U+FFFD, or a box when the font has none.\n"
                "Exit status: 0 written, 1 bad input, 2 bad usage.\n");
}

int usage_error(const std::string& why) {
    std::fprintf(stderr, "quorrel_font: %s\n%s\n(quorrel_font --help tells more)\n", why.c_str(), kUsage);
    return 2;
}

int input_error(const std::string& why) {
    std::fprintf(stderr, "quorrel_font: %s\n", why.c_str());
    return 1;
}

bool ends_with(std::string_view s, std::string_view end) { return s.size() >= end.size() && s.substr(s.size() - end.size()) == end; }

// font_<file name without folders and extensions>_<size>, made an identifier.
std::string default_name(const std::string& path, int32_t size) {
    std::string stem = path.substr(path.find_last_of('/') + 1);
    stem = stem.substr(0, stem.find('.'));
    std::string name = "font_";
    for (const char c : stem) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        name.push_back(ok ? static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) : '_');
    }
    return name + "_" + std::to_string(size);
}

}  // namespace

int main(int argc, char** argv) {
    Settings s;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.size() > 1 && a[0] == '-') {
            const Option* o = nullptr;
            for (const Option& candidate : options())
                if (a == candidate.name || (candidate.short_name && a == candidate.short_name)) o = &candidate;
            if (!o) return usage_error("unknown option " + a);
            std::string value;
            if (o->value) {
                if (i + 1 >= argc) return usage_error(a + " needs a value (" + o->value + ")");
                value = argv[++i];
            }
            if (std::string why = o->take(s, value); !why.empty()) return usage_error(a + ": " + why);
        } else {
            if (!s.font_path.empty()) return usage_error("more than one font file: " + s.font_path + " and " + a);
            s.font_path = a;
        }
    }
    if (s.help) {
        print_help();
        return 0;
    }
    if (s.font_path.empty()) return usage_error("no font file given");
    if (!s.size) return usage_error("--size: no pixel size given");
    if (s.output.empty()) return usage_error("-o: no output file given");
    const bool binary = ends_with(s.output, ".qfont");
    const bool source = ends_with(s.output, ".cpp") || ends_with(s.output, ".cc") || ends_with(s.output, ".h");
    if (!binary && !source) return usage_error("-o: " + s.output + " ends in neither .cpp, .cc, .h nor .qfont");
    if (s.column && binary) return usage_error("--format column: column fonts are written as C++ source only");
    if (s.name.empty()) s.name = default_name(s.font_path, *s.size);

    ConvertRequest request;
    request.path = s.font_path;
    request.pixel_size = *s.size;
    request.chars = s.column ? CharSet{{33, 126}} : united(s.chars.value_or(s.text.empty() ? default_char_set() : CharSet{}), s.text);
    request.name = s.name;
    std::string why;
    ConvertReport report;
    const auto font = convert_font(request, &why, &report);
    if (!font) return input_error(why);

    const std::string origin = s.font_path.substr(s.font_path.find_last_of('/') + 1) + " at " +
                               std::to_string(*s.size) + " px";
    bool ok = false;
    if (s.column) {
        const auto table = to_column_font(*font, &why);
        if (!table) return input_error(s.font_path + ": " + why);
        ok = write_file_atomically(s.output, column_font_source(*table, s.name, origin), &why);
    } else if (binary) {
        ok = write_font_file(s.output, *font, &why);
    } else {
        ok = write_file_atomically(s.output, bitmap_font_source(*font, s.name, origin), &why);
    }
    if (!ok) return input_error(why);
    std::printf("quorrel_font: wrote %s: %s %s, %zu glyphs", s.output.c_str(), s.column ? "column font" : "bitmap font",
                s.name.c_str(), font->glyphs.size());
    if (!s.column)
        std::printf(", line height %d, ascent %d, descent %d", font->line_height, font->ascent, font->descent);
    std::printf("; %llu of %llu chosen code points not in the font%s\n",
                static_cast<unsigned long long>(report.missing), static_cast<unsigned long long>(report.asked),
                report.synthesised_replacement && !s.column ? "; no U+FFFD, a box replaces it" : "");
    return 0;
}
