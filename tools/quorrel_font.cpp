// quorrel_font: converts a font file (TTF, OTF, BDF, PCF) at one pixel size
// into a Quorrel bitmap font, as C++ source or as a file to load at run time,
// or a small bitmap font into the 6 x 8 column format of the built-in fonts.
//
// A .h output is the whole font, guarded and inline, to include from any
// number of files; a .cpp output is its definition, and --header writes the
// declaration that goes with it.
//
// Exit status: 0 written, 1 bad input (the font cannot be read or
// converted, the output cannot be written), 2 bad usage. Nothing is left
// behind on failure: the output is written to a temporary file and renamed.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "fonts/convert/char_set.h"
#include "fonts/convert/font_source.h"
#include "fonts/convert/freetype_font.h"
#include <quorrel/files/atomic_file.h>
#include <quorrel/files/font_file.h>
#include "tools/cli/arguments.h"

using namespace quorrel;

namespace {

// Printed after the parser's usage by --help.
constexpr const char* kNotes =
    "\nCode points the font lacks are left out and counted. Malformed text and missing\n"
    "code points draw the font's U+FFFD, or a box when the font has none.\n"
    "A .h OUTPUT holds the whole font (guarded, inline constexpr): include it from any\n"
    "number of files. A .cpp OUTPUT is the definition; --header writes its declaration.\n"
    "Exit status: 0 written, 1 bad input, 2 bad usage.\n";

bool ends_with(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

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

// "a" or "a::b::c": what a namespace definition may name.
bool is_namespace_name(const std::string& s) {
    size_t start = 0;
    for (;;) {
        const size_t end = s.find("::", start);
        if (!is_identifier(s.substr(start, end == std::string::npos ? std::string::npos : end - start))) return false;
        if (end == std::string::npos) return true;
        start = end + 2;
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string font_path, output, header, chars, text, name, name_space, format = "bitmap";
    int32_t size = 0;
    cli::Arguments args("quorrel_font",
                        "Converts a TTF, OTF, BDF or PCF font at one pixel size, in monochrome, into a Quorrel\n"
                        "bitmap font (fonts/bitmap_font.h) or a 6 x 8 column font.");
    args.positional("FONTFILE", font_path, "the font to convert");
    args.whole_number("--size", "PX", size, 1, 1024, "the em of an outline font, a strike's height of a bitmap font")
        .required();
    args.output("-o, --output", "OUTPUT", output, {".cpp", ".cc", ".h", ".qfont"},
                "C++ source, or a font file for read_font_file")
        .required();
    args.output("--header", "HEADER", header, {".h", ".hpp"},
                "with a .cpp OUTPUT: also write the header declaring its font");
    const cli::Arguments::Item& chars_option =
        args.text("--chars", "SET", chars,
                  "sets (ascii latin1 signs arrows box default), code points (U+20AC 0x20AC 8364), "
                  "ranges A-B, joined by commas (default: default; only --text's when that is given)");
    const cli::Arguments::Item& text_option =
        args.text("--text", "TEXT", text, "also every character of this UTF-8 text: --text '0123456789:.-°'");
    const cli::Arguments::Item& name_option =
        args.text("--name", "NAME", name, "C++ name of the font (default: font_<file name>_<size>)");
    args.text("--namespace", "NS", name_space, "C++ namespace to declare the font in (default: none)");
    args.choice("--format", format, {"bitmap", "column"},
                "bitmap: any size; column: 6 x 8 as the built-in fonts, codes 33..126");
    if (const auto status = args.parse(argc, argv)) {
        if (*status == 0) std::fputs(kNotes, stdout);
        return *status;
    }

    // The values the parser takes as text, checked here against the converter's
    // own rules, all before any work. An empty set or text given is a mistake
    // (a shell variable left unset), not a request for the default.
    if (chars_option.given() && chars.empty()) return args.refuse("--chars: an empty set");
    if (text_option.given() && text.empty()) return args.refuse("--text: an empty text");
    if (name_option.given() && name.empty()) return args.refuse("--name: an empty name");
    std::string why;
    std::optional<CharSet> chosen;
    if (!chars.empty() && !(chosen = parse_char_set(chars, &why))) return args.refuse("--chars: " + why);
    CharSet extra;
    if (!text.empty()) {
        const auto set = char_set_of_text(text, &why);
        if (!set) return args.refuse("--text: " + why);
        extra = *set;
    }
    if (!name.empty() && !is_identifier(name))
        return args.refuse("--name: \"" + name + "\" is not a C++ identifier (or is a keyword)");
    if (!name_space.empty() && !is_namespace_name(name_space))
        return args.refuse("--namespace: \"" + name_space +
                           "\" is not a C++ namespace name (identifiers joined by ::)");
    const bool column = format == "column";
    const bool binary = ends_with(output, ".qfont");
    if (column && binary) return args.refuse("--format column: column fonts are written as C++ source only");
    const bool header_output = ends_with(output, ".h");
    if (!header.empty() && (binary || header_output))
        return args.refuse("--header goes with a .cpp or .cc OUTPUT, which it declares");
    if (!header.empty() && header == output) return args.refuse("--header: the same file as OUTPUT");
    if (name.empty()) name = default_name(font_path, size);

    ConvertRequest request;
    request.path = font_path;
    request.pixel_size = size;
    request.chars =
        column ? CharSet{{33, 126}} : united(chosen.value_or(text.empty() ? default_char_set() : CharSet{}), extra);
    request.name = name;
    ConvertReport report;
    const auto font = convert_font(request, &why, &report);
    if (!font) return args.fail(why);

    const std::string origin =
        font_path.substr(font_path.find_last_of('/') + 1) + " at " + std::to_string(size) + " px";
    const FontSourceKind kind = header_output ? FontSourceKind::header : FontSourceKind::definition;
    std::string source, declaration;
    if (column) {
        const auto table = to_column_font(*font, &why);
        if (!table) return args.fail(font_path + ": " + why);
        source = column_font_source(*table, name, origin, name_space, kind);
        declaration = column_font_source(*table, name, origin, name_space, FontSourceKind::declaration);
    } else if (!binary) {
        source = bitmap_font_source(*font, name, origin, name_space, kind);
        declaration = bitmap_font_source(*font, name, origin, name_space, FontSourceKind::declaration);
    }
    bool ok = false;
    if (binary) {
        ok = write_font_file(output, *font, &why);
    } else if (header.empty()) {
        ok = write_file_atomically(output, source, &why);
    } else {
        // The definition is written to its (unnamed) temporary, then the
        // header, and only then is the definition renamed into place: a
        // failure on either leaves both files as they were.
        AtomicFile definition(output);
        if (definition.open(&why)) {
            if (!definition.write(source))
                definition.commit(&why);  // refuses, with the write's reason
            else
                ok = write_file_atomically(header, declaration, &why) && definition.commit(&why);
        }
    }
    if (!ok) return args.fail(why);
    std::printf("quorrel_font: wrote %s: %s %s, %zu glyphs", output.c_str(), column ? "column font" : "bitmap font",
                name.c_str(), font->glyphs.size());
    if (!column) std::printf(", line height %d, ascent %d, descent %d", font->line_height, font->ascent, font->descent);
    std::printf("; %llu of %llu chosen code points not in the font%s\n",
                static_cast<unsigned long long>(report.missing), static_cast<unsigned long long>(report.asked),
                report.synthesised_replacement && !column ? "; no U+FFFD, a box replaces it" : "");
    if (!header.empty()) std::printf("quorrel_font: wrote %s: the declaration of %s\n", header.c_str(), name.c_str());
    return 0;
}
