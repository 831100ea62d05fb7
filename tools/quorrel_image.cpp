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
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <quorrel/files/atomic_file.h>
#include <quorrel/headless/headless.h>
#include <quorrel/images/images.h>
#include "tools/cli/arguments.h"

using namespace quorrel;

namespace {

using namespace quorrel::images;

// The parser fills most of these fields directly. Options that arrive as text, as a whole number
// for a float, or with the opposite sense go through locals in main and are copied over after
// parsing.
struct Settings {
    std::string input;
    std::string output;
    ConvertOptions convert;
    // Empty unless --name is given; main then derives the array's name from the output path.
    std::string name;
    int32_t zoom = 1;
};

bool ends_with(const std::string& s, std::string_view tail) { return s.size() >= tail.size() && s.ends_with(tail); }

// Header and source are both C++ text, kept apart because c_source is told which of the two it is
// producing.
enum class OutputKind { header, source, pbm, png };

// The ending alone decides, and case counts: "a.PNG" gives nullopt. Main dereferences the result
// unchecked, so an ending added to the parser's --output list must be added here too.
std::optional<OutputKind> output_kind(const std::string& path) {
    if (ends_with(path, ".h") || ends_with(path, ".hpp")) return OutputKind::header;
    if (ends_with(path, ".cpp") || ends_with(path, ".cc")) return OutputKind::source;
    if (ends_with(path, ".pbm")) return OutputKind::pbm;
    if (ends_with(path, ".png")) return OutputKind::png;
    return std::nullopt;
}

std::string origin_of(const Settings& s) {
    std::string o =
        std::filesystem::path(s.input).filename().string() + " (" + std::string(dither_name(s.convert.method));
    if (s.convert.invert) o += ", inverted";
    return o + ")";
}

// The values --dither accepts. They come from dither_name so that find_dither_method can turn the
// chosen one back into its method; a new method can't be selected until it is listed here.
std::vector<std::string> dither_names() {
    std::vector<std::string> names;
    for (const DitherMethod m : {DitherMethod::threshold, DitherMethod::floyd_steinberg, DitherMethod::atkinson,
                                 DitherMethod::bayer4, DitherMethod::bayer8})
        names.emplace_back(dither_name(m));
    return names;
}

}  // namespace

// Runs from cheap to costly: parse, refuse options that don't fit together, test the zoomed size
// from the picture's header, and only then convert and write. Usage errors leave through
// args.refuse, failures of reading or writing through args.fail.
int main(int argc, char** argv) {
    Settings s;
    // Starts from the converter's own default, so leaving out --level changes nothing; the option
    // takes whole numbers while the converter holds a float.
    int32_t level = static_cast<int32_t>(s.convert.level);
    bool stretch = false;
    std::string method(dither_name(s.convert.method));
    std::string background = "white";

    cli::Arguments args("quorrel_image",
                        "Converts a PNG, JPEG, PBM or PGM picture into a packed 1-bit raster for draw_bitmap.\n"
                        "1 bits are the picture's light pixels, or with --invert its dark ones (draw_bitmap\n"
                        "lights them with invert = false).\n"
                        "Status 0 written, 1 the input unreadable or the output not written, 2 a usage error;\n"
                        "OUTPUT is written whole or not at all.");
    args.positional("INPUT", s.input, "the picture to convert: PNG, JPEG, PBM (P4) or PGM (P5)");
    args.output("-o, --output", "OUTPUT", s.output, {".cpp", ".cc", ".h", ".hpp", ".pbm", ".png"},
                "where to write: C++ source, a PBM, or an enlarged PNG preview")
        .required();
    const int32_t side = static_cast<int32_t>(image_limits::kMaxSide);
    args.whole_number("--width", "W", s.convert.size.width, 1, side,
                      "width in pixels; the height follows the picture's shape unless given");
    args.whole_number("--height", "H", s.convert.size.height, 1, side,
                      "height in pixels; the width follows unless given, and with both the picture fits inside");
    args.flag("--stretch", stretch, "with --width and --height: exactly that size, the shape not kept");
    args.choice("--dither", method, dither_names(), "how greys become dots");
    args.whole_number("--level", "N", level, 0, 255, "threshold: greys from N up are light");
    args.flag("--invert", s.convert.invert, "swap light and dark: dark pixels become the 1 bits");
    args.real_number("--gamma", "G", s.convert.tone.gamma, 0, 10,
                     "gamma: above 1 lightens the mid-greys, below 1 darkens them", true);
    args.real_number("--brightness", "B", s.convert.tone.brightness, -1, 1, "add B of full white to every grey");
    args.real_number("--contrast", "C", s.convert.tone.contrast, 0, 10, "scale the greys' distance from mid-grey by C");
    args.choice("--background", background, {"white", "black"}, "what transparent pixels are laid on");
    // The returned items are kept because the values can't show whether an option was typed:
    // --zoom 1 equals the default, yet must still be refused for a .pbm.
    const cli::Arguments::Item& name =
        args.text("--name", "NAME", s.name, "C++ output: the array's name (default: from OUTPUT's name)");
    const cli::Arguments::Item& zoom =
        args.whole_number("--zoom", "Z", s.zoom, 1, 8, "PNG output: each pixel as a Z x Z block");
    // A status means the run is over already, as after --help or a usage error; without one, the
    // settings are filled in.
    if (const auto status = args.parse(argc, argv)) return *status;

    // Dereferenced unchecked: the text is either the default method's name or one of dither_names,
    // which the parser was given as the only choices.
    s.convert.method = *find_dither_method(method);
    s.convert.level = static_cast<float>(level);
    // The option and the field have opposite senses: --stretch turns keep_aspect off.
    s.convert.size.keep_aspect = !stretch;
    s.convert.read.background = background == "white" ? 255.0f : 0.0f;
    if (name.given() && !is_identifier(s.name))
        return args.refuse("--name: " + s.name +
                           " is not a C++ identifier (letters, digits and _, not starting with a digit)");
    const OutputKind kind = *output_kind(s.output);  // the parser let only these endings through
    if (zoom.given() && kind != OutputKind::png) return args.refuse("--zoom applies only to a .png preview");
    if (name.given() && kind != OutputKind::header && kind != OutputKind::source)
        return args.refuse("--name applies only to C++ output (.cpp or .h)");

    ImageReadFailure why;
    if (zoom.given()) {
        // The preview's size from the header and the request alone, so that
        // a zoom beyond the limit is refused before any conversion.
        const auto file = read_file_bytes(s.input, &why);
        // A file that can't be read or measured is passed over here without a message;
        // convert_picture_file below meets it again and reports the reason.
        const auto claimed = file ? read_picture_size(*file, &why) : std::nullopt;
        // check_image_size yields a value when the size is refused, so the negation means the size
        // is acceptable. A picture too large in itself is left to the conversion to report.
        if (claimed && !check_image_size(claimed->width, claimed->height)) {
            // For a 100 x 50 picture with --width 200, the height follows the shape and gives 200
            // x 100; --zoom 8 then asks for a preview of 1600 x 800.
            const PictureSize size = fit_size({claimed->width, claimed->height}, s.convert.size);
            if (check_image_size(size.width * s.zoom, size.height * s.zoom))
                return args.refuse("--zoom: " + std::to_string(s.zoom) +
                                   " would make the preview beyond the size limit");
        }
    }
    const auto raster = convert_picture_file(s.input, s.convert, &why);
    if (!raster) return args.fail(s.input + ": " + std::string(image_read_error_name(why.error)) + ": " + why.message);
    // Every output is written whole or not at all, with the system's reason on failure.
    bool written = false;
    std::string failed;
    switch (kind) {
        case OutputKind::header:
        case OutputKind::source: {
            // Only C++ output needs a name, so the default is worked out here, from the output's
            // path and not the input's.
            const std::string array = s.name.empty() ? identifier_from_path(s.output) : s.name;
            const SourceKind source = kind == OutputKind::header ? SourceKind::header : SourceKind::source;
            // The raster's bits were already swapped by the conversion if --invert was given;
            // BitMeaning only tells c_source which pixels the 1 bits stand for.
            const std::string text =
                c_source(*raster, array, source, origin_of(s), s.convert.invert ? BitMeaning::dark : BitMeaning::light);
            written = write_file_atomically(s.output, text, &failed);
            break;
        }
        case OutputKind::pbm:
            written = write_pbm_file(s.output, *raster, &failed);
            break;
        case OutputKind::png: {
            // Tested on the real raster, since the earlier test is skipped without --zoom or when
            // the header gave no usable size. Widening to 64 bits first keeps the products from
            // overflowing before they are compared.
            if (check_image_size(int64_t{raster->width} * s.zoom, int64_t{raster->height} * s.zoom))
                return args.refuse("--zoom: " + std::to_string(s.zoom) +
                                   " would make the preview beyond the size limit");
            // A copy of the plain look with only the zoom changed: a 128 x 64 raster at zoom 4
            // becomes a 512 x 256 picture.
            PanelLook look = kPlainLook;
            look.zoom = s.zoom;
            const PanelImage picture = to_rgba(raster->bits.data(), raster->width, raster->height, look);
            written = write_png_file(s.output, picture, &failed);
            break;
        }
    }
    // All the writers end here, each having put its reason in failed, so nothing is reported as
    // written unless it was.
    if (!written) return args.fail(failed);
    // The sizes are the raster's, before any zoom. The temporary string gives printf a terminated
    // name and lives until the call returns.
    std::printf("quorrel_image: wrote %s: %d x %d pixels, %s%s\n", s.output.c_str(), raster->width, raster->height,
                std::string(dither_name(s.convert.method)).c_str(), s.convert.invert ? ", inverted" : "");
    return 0;
}
