// quorrel_image: a picture (PNG, JPEG, PBM, PGM) to a packed 1-bit raster
// for draw_bitmap, written as C++ source, a PBM, or an enlarged PNG preview.
//
//   quorrel_image INPUT -o OUTPUT [--width W] [--height H] [--stretch]
//                 [--dither METHOD] [--level N] [--invert] [--gamma G]
//                 [--brightness B] [--contrast C] [--background white|black]
//                 [--name NAME] [--zoom Z]
//
// Exit status: 0 written, 1 the input could not be read or the output not
// written, 2 a usage error. Nothing is left at OUTPUT unless it was written
// whole (it is written beside it under a temporary name, then renamed).
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "headless/headless.h"
#include "images/images.h"

namespace {

using namespace quorrel::images;

struct Settings {
    std::string input;
    std::string output;
    ConvertOptions convert;
    std::string name;
    int32_t zoom = 1;
    bool zoom_given = false;
    bool help = false;
};

// Each option: its name, the name of its value (none for a flag), its help,
// and how it sets Settings (nullopt, or what is wrong with the value). One
// table, read by the parser and by --help alike.
struct Option {
    std::string_view name;
    std::string_view value;
    std::string_view help;
    std::function<std::optional<std::string>(Settings&, std::string_view)> apply;
};

std::optional<int64_t> whole(std::string_view s) {
    int64_t v = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<float> real(std::string_view s) {
    const std::string copy(s);
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(copy.c_str(), &end);
    if (copy.empty() || end != copy.c_str() + copy.size() || errno != 0 || !std::isfinite(v)) return std::nullopt;
    return static_cast<float>(v);
}

// A setter for a whole number in [low, high].
auto whole_in(int64_t low, int64_t high, std::function<void(Settings&, int32_t)> set) {
    return [=](Settings& s, std::string_view v) -> std::optional<std::string> {
        const auto n = whole(v);
        if (!n || *n < low || *n > high)
            return "must be a whole number from " + std::to_string(low) + " to " + std::to_string(high);
        set(s, static_cast<int32_t>(*n));
        return std::nullopt;
    };
}

// A setter for a number in [low, high]; with `open_low` the low end is excluded.
auto real_in(float low, float high, bool open_low, std::function<void(Settings&, float)> set) {
    return [=](Settings& s, std::string_view v) -> std::optional<std::string> {
        const auto n = real(v);
        if (!n || *n < low || *n > high || (open_low && *n == low)) {
            char why[96];
            std::snprintf(why, sizeof why, "must be a number %s %g and at most %g", open_low ? "above" : "from", low, high);
            return std::string(why);
        }
        set(s, *n);
        return std::nullopt;
    };
}

const std::vector<Option>& options() {
    const int64_t side = image_limits::kMaxSide;
    static const std::vector<Option> table = {
        {"-o", "OUTPUT", "where to write: .cpp or .h (C++ source), .pbm, or .png (a preview)",
         [](Settings& s, std::string_view v) -> std::optional<std::string> {
             s.output = v;
             return std::nullopt;
         }},
        {"--width", "W", "width in pixels (the height follows the picture's shape unless given)",
         whole_in(1, side, [](Settings& s, int32_t n) { s.convert.size.width = n; })},
        {"--height", "H", "height in pixels (the width follows unless given; with both, the picture fits inside)",
         whole_in(1, side, [](Settings& s, int32_t n) { s.convert.size.height = n; })},
        {"--stretch", "", "with --width and --height: exactly that size, the shape not kept",
         [](Settings& s, std::string_view) -> std::optional<std::string> {
             s.convert.size.keep_aspect = false;
             return std::nullopt;
         }},
        {"--dither", "METHOD", "threshold, floyd-steinberg (the default), atkinson, bayer4 or bayer8",
         [](Settings& s, std::string_view v) -> std::optional<std::string> {
             const auto m = find_dither_method(v);
             if (!m) return "must be threshold, floyd-steinberg, atkinson, bayer4 or bayer8";
             s.convert.method = *m;
             return std::nullopt;
         }},
        {"--level", "N", "threshold: greys from N (0 to 255, default 128) up are light",
         whole_in(0, 255, [](Settings& s, int32_t n) { s.convert.level = static_cast<float>(n); })},
        {"--invert", "", "swap light and dark: dark pixels become the 1 bits",
         [](Settings& s, std::string_view) -> std::optional<std::string> {
             s.convert.invert = true;
             return std::nullopt;
         }},
        {"--gamma", "G", "gamma (default 1): above 1 lightens the mid-greys, below 1 darkens them",
         real_in(0, 10, true, [](Settings& s, float f) { s.convert.tone.gamma = f; })},
        {"--brightness", "B", "add B (-1 to 1, default 0) of full white to every grey",
         real_in(-1, 1, false, [](Settings& s, float f) { s.convert.tone.brightness = f; })},
        {"--contrast", "C", "scale the greys' distance from mid-grey by C (0 to 10, default 1)",
         real_in(0, 10, false, [](Settings& s, float f) { s.convert.tone.contrast = f; })},
        {"--background", "white|black", "what transparent pixels are laid on (default white)",
         [](Settings& s, std::string_view v) -> std::optional<std::string> {
             if (v != "white" && v != "black") return "must be white or black";
             s.convert.read.background = v == "white" ? 255.0f : 0.0f;
             return std::nullopt;
         }},
        {"--name", "NAME", "C++ output: the array's name (default: from OUTPUT's name)",
         [](Settings& s, std::string_view v) -> std::optional<std::string> {
             if (!is_identifier(std::string(v))) return "must be a C++ identifier (letters, digits, _)";
             s.name = v;
             return std::nullopt;
         }},
        {"--zoom", "Z", "PNG output: each pixel as a Z x Z block (1 to 8, default 1)",
         whole_in(1, 8, [](Settings& s, int32_t n) { s.zoom = n, s.zoom_given = true; })},
        {"--help", "", "show this help",
         [](Settings& s, std::string_view) -> std::optional<std::string> {
             s.help = true;
             return std::nullopt;
         }},
    };
    return table;
}

void print_usage(std::FILE* to) {
    std::fprintf(to,
                 "usage: quorrel_image INPUT -o OUTPUT [options]\n"
                 "Converts a PNG, JPEG, PBM or PGM picture into a packed 1-bit raster for draw_bitmap.\n"
                 "1 bits are the picture's light pixels (draw_bitmap lights them with invert = false).\n"
                 "options:\n");
    for (const Option& o : options()) {
        std::string head(o.name);
        if (!o.value.empty()) head.append(" ").append(o.value);
        std::fprintf(to, "  %-26s %.*s\n", head.c_str(), static_cast<int>(o.help.size()), o.help.data());
    }
}

int usage_error(const std::string& why) {
    std::fprintf(stderr, "quorrel_image: %s\n", why.c_str());
    print_usage(stderr);
    return 2;
}

const Option* find_option(std::string_view name) {
    if (name == "--output") name = "-o";
    for (const Option& o : options())
        if (o.name == name) return &o;
    return nullptr;
}

// nullopt when the arguments are good; otherwise the complaint.
std::optional<std::string> parse(int argc, char** argv, Settings& s) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if (a.size() < 2 || a[0] != '-') {
            if (!s.input.empty()) return "one input only: " + s.input + " and " + std::string(a);
            s.input = a;
            continue;
        }
        std::optional<std::string_view> value;
        if (const auto eq = a.find('='); a.starts_with("--") && eq != std::string_view::npos) {
            value = a.substr(eq + 1);
            a = a.substr(0, eq);
        }
        const Option* o = find_option(a);
        if (!o) return "unknown option " + std::string(a);
        if (o->value.empty()) {
            if (value) return std::string(a) + " takes no value";
        } else if (!value) {
            if (i + 1 >= argc) return std::string(a) + " needs a value (" + std::string(o->value) + ")";
            value = argv[++i];
        }
        if (auto wrong = o->apply(s, value.value_or(""))) return std::string(a) + " " + *wrong;
    }
    return std::nullopt;
}

bool ends_with(const std::string& s, std::string_view tail) { return s.size() >= tail.size() && s.ends_with(tail); }

enum class OutputKind { header, source, pbm, png };

std::optional<OutputKind> output_kind(const std::string& path) {
    if (ends_with(path, ".h") || ends_with(path, ".hpp")) return OutputKind::header;
    if (ends_with(path, ".cpp") || ends_with(path, ".cc")) return OutputKind::source;
    if (ends_with(path, ".pbm")) return OutputKind::pbm;
    if (ends_with(path, ".png")) return OutputKind::png;
    return std::nullopt;
}

bool write_text(const std::string& path, const std::string& text) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    return std::fclose(f) == 0 && ok;
}

// Writes through a temporary file beside `path`, renamed over it only when
// whole: a reader of `path` never sees half a file.
bool write_whole(const std::string& path, const std::function<bool(const std::string&)>& write) {
    const std::filesystem::path target(path);
    std::string temp = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    // mkstemp makes the file private; the output gets the usual permissions.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const bool opened_up = ::fchmod(fd, 0666 & ~mask) == 0;
    ::close(fd);
    if (opened_up && write(temp) && std::rename(temp.c_str(), path.c_str()) == 0) return true;
    std::remove(temp.c_str());
    return false;
}

std::string origin_of(const Settings& s) {
    std::string o = std::filesystem::path(s.input).filename().string() + " (" +
                    std::string(dither_name(s.convert.method));
    if (s.convert.invert) o += ", inverted";
    return o + ")";
}

}  // namespace

int main(int argc, char** argv) {
    Settings s;
    if (auto wrong = parse(argc, argv, s)) return usage_error(*wrong);
    if (s.help) {
        print_usage(stdout);
        return 0;
    }
    if (s.input.empty()) return usage_error("no input picture");
    if (s.output.empty()) return usage_error("no output (-o OUTPUT)");
    const auto kind = output_kind(s.output);
    if (!kind) return usage_error("-o " + s.output + ": the name must end in .cpp, .h, .pbm or .png");
    if (s.zoom_given && kind != OutputKind::png) return usage_error("--zoom applies only to a .png preview");
    if (!s.name.empty() && kind != OutputKind::header && kind != OutputKind::source)
        return usage_error("--name applies only to C++ output (.cpp or .h)");

    ImageReadFailure why;
    const auto raster = convert_picture_file(s.input, s.convert, &why);
    if (!raster) {
        std::fprintf(stderr, "quorrel_image: %s: %s: %s\n", s.input.c_str(), image_read_error_name(why.error),
                     why.message.c_str());
        return 1;
    }
    bool written = false;
    switch (*kind) {
        case OutputKind::header:
        case OutputKind::source: {
            const std::string name = s.name.empty() ? identifier_from_path(s.output) : s.name;
            const std::string text = c_source(*raster, name, *kind == OutputKind::header ? SourceKind::header : SourceKind::source,
                                              origin_of(s));
            written = write_whole(s.output, [&](const std::string& p) { return write_text(p, text); });
            break;
        }
        case OutputKind::pbm:
            written = write_whole(s.output, [&](const std::string& p) { return write_pbm_file(p, *raster); });
            break;
        case OutputKind::png: {
            if (check_image_size(int64_t{raster->width} * s.zoom, int64_t{raster->height} * s.zoom))
                return usage_error("--zoom " + std::to_string(s.zoom) + ": the preview would be beyond the size limit");
            PanelLook look = kPlainLook;
            look.zoom = s.zoom;
            const PanelImage picture = to_rgba(raster->bits.data(), raster->width, raster->height, look);
            written = write_whole(s.output, [&](const std::string& p) { return write_png_file(p, picture); });
            break;
        }
    }
    if (!written) {
        std::fprintf(stderr, "quorrel_image: could not write %s: %s\n", s.output.c_str(), std::strerror(errno));
        return 1;
    }
    std::printf("quorrel_image: wrote %s: %d x %d pixels, %s%s\n", s.output.c_str(), raster->width, raster->height,
                std::string(dither_name(s.convert.method)).c_str(), s.convert.invert ? ", inverted" : "");
    return 0;
}
