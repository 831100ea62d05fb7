// Blind-reading sheets for the built-in fonts, and the scorer of what a
// reader wrote down.
//
// A sheet is random characters of four classes (capitals, lower case, digits,
// punctuation), four lines of twelve each, a space between characters so each
// is read alone, drawn by the renderer and enlarged 2x as the panel shows
// them. The sheet carries no text and no font name: the answer key, with the
// font and the characters it draws alike, goes to a separate file. The scorer
// compares a transcription with the key character by character and counts as
// correct every reading that the font cannot tell apart from the right one
// (the one-case fonts' lower case, S = 5 where the font draws them alike).
//
//   legibility_sheets sheet FONT SEED SHEET.png KEY.txt [--black-on-white]
//   legibility_sheets set SEED SHEET_DIR KEY_DIR [--black-on-white]
//   legibility_sheets score KEY.txt TRANSCRIPT.txt
//
// `set` writes one sheet per font, sheet-01.png .. sheet-13.png in an order
// shuffled by the seed, each font with its own seed, the keys key-01.txt ..
// and mapping.txt (sheet to font) into KEY_DIR.
//
// A transcription has one line per line of the sheet, top to bottom (blank
// lines are skipped), the characters separated by spaces; write "??" for a
// character that cannot be read. Any token that is not one character is wrong.
// Each line is lined up with the key before it is compared, so a character
// left out or written twice costs only itself.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <quorrel/files/atomic_file.h>
#include <quorrel/headless/headless.h>
#include "tools/cli/arguments.h"
#include <quorrel/fonts/fonts.h>
#include <quorrel/renderer/low_level_renderer.h>

using namespace quorrel;

namespace {

constexpr int32_t kZoom = 2;
constexpr int kLinesPerClass = 4;
constexpr int kCharsPerLine = 12;
constexpr int32_t kMargin = 8;     // raster pixels around the sheet
constexpr int32_t kPitchX = 12;    // a glyph and a space
constexpr int32_t kPitchY = 12;    // 8 rows and a gap of 4
constexpr int32_t kClassGap = 10;  // extra space between the classes

struct CharClass {
    std::string_view name;
    std::string chars;
};

const NamedFont* find_font(std::string_view name) {
    for (const NamedFont& f : builtin_fonts())
        if (f.name == name) return &f;
    return nullptr;
}

bool is_blank(const NamedFont& font, int code) {
    const uint8_t* g = font.table[code - 32];
    return std::all_of(g, g + 6, [](uint8_t b) { return b == 0; });
}

// The classes a reader is given; punctuation leaves out the font's blank
// signs, which would show as nothing.
std::vector<CharClass> classes_for(const NamedFont& font) {
    std::string punctuation;
    for (int code = 33; code <= 126; ++code)
        if (std::ispunct(code) && !is_blank(font, code)) punctuation += static_cast<char>(code);
    return {{"capitals", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
            {"lower case", "abcdefghijklmnopqrstuvwxyz"},
            {"digits", "0123456789"},
            {"punctuation", punctuation}};
}

// Groups of characters the font draws with one glyph: either reading is right.
std::vector<std::string> alike_groups(const NamedFont& font) {
    std::map<std::array<uint8_t, 6>, std::string> users;
    for (int code = 33; code <= 126; ++code) {
        if (is_blank(font, code)) continue;
        std::array<uint8_t, 6> g{};
        std::memcpy(g.data(), font.table[code - 32], 6);
        users[g] += static_cast<char>(code);
    }
    std::vector<std::string> groups;
    for (const auto& [glyph, chars] : users)
        if (chars.size() > 1) groups.push_back(chars);
    std::sort(groups.begin(), groups.end());
    return groups;
}

struct Key {
    std::string font;
    std::vector<std::string> alike;
    std::vector<std::pair<std::string, std::string>> lines;  // class name, characters
};

// Draws from the engine itself (its output is the same everywhere, unlike
// the standard distributions'), so a seed gives the same sheet on any machine.
Key make_key(const NamedFont& font, uint32_t seed) {
    std::mt19937 engine(seed);
    Key key{std::string(font.name), alike_groups(font), {}};
    for (const CharClass& cls : classes_for(font))
        for (int line = 0; line < kLinesPerClass; ++line) {
            std::string chars;
            for (int i = 0; i < kCharsPerLine; ++i) chars += cls.chars[engine() % cls.chars.size()];
            key.lines.emplace_back(std::string(cls.name), chars);
        }
    return key;
}

PackedRaster draw_sheet(const NamedFont& font, const Key& key) {
    const int32_t classes = static_cast<int32_t>(key.lines.size()) / kLinesPerClass;
    const int32_t width = 2 * kMargin + (kCharsPerLine - 1) * kPitchX + 6;
    const int32_t height = 2 * kMargin + static_cast<int32_t>(key.lines.size()) * kPitchY + (classes - 1) * kClassGap;
    PackedRaster raster(width, height);
    LowLevelRenderer r(raster.bits.data(), width, height);
    r.set_font(font.table);
    for (std::size_t i = 0; i < key.lines.size(); ++i) {
        const int32_t y =
            kMargin + static_cast<int32_t>(i) * kPitchY + static_cast<int32_t>(i / kLinesPerClass) * kClassGap;
        const std::string& chars = key.lines[i].second;
        for (std::size_t k = 0; k < chars.size(); ++k)
            r.draw_char_vcol(kMargin + static_cast<int32_t>(k) * kPitchX, y, chars[k]);
    }
    return raster;
}

std::string spaced(const std::string& chars) {
    std::string out;
    for (char c : chars) {
        if (!out.empty()) out += ' ';
        out += c;
    }
    return out;
}

std::string key_text(const Key& key, uint32_t seed) {
    std::ostringstream out;
    out << "# answer key of a blind-reading sheet: not for the reader\n";
    out << "font " << key.font << "\nseed " << seed << "\nalike";
    for (const std::string& g : key.alike) out << ' ' << g;
    out << '\n';
    for (const auto& [cls, chars] : key.lines) out << "line " << cls << ": " << spaced(chars) << '\n';
    return out.str();
}

bool write_text(const std::string& path, const std::string& text) { return write_file_atomically(path, text); }

std::optional<uint32_t> parse_seed(const std::string& text) {
    if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), ::isdigit)) return std::nullopt;
    return static_cast<uint32_t>(std::stoul(text));
}

PanelLook look_for(bool black_on_white) {
    PanelLook look = kPlainLook;  // white ink on black, as the host shows the panel
    look.zoom = kZoom;
    if (black_on_white) {
        look.ink = 0x000000FF;
        look.paper = 0xFFFFFFFF;
    }
    return look;
}

bool write_sheet(const NamedFont& font, uint32_t seed, const std::string& png, const std::string& key_path,
                 bool black_on_white) {
    const Key key = make_key(font, seed);
    if (!write_frame_file(png, draw_sheet(font, key), look_for(black_on_white))) {
        std::fprintf(stderr, "legibility_sheets: cannot write %s\n", png.c_str());
        return false;
    }
    if (!write_text(key_path, key_text(key, seed))) {
        std::fprintf(stderr, "legibility_sheets: cannot write %s\n", key_path.c_str());
        std::remove(png.c_str());
        return false;
    }
    return true;
}

std::vector<std::string> tokens_of(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> tokens;
    for (std::string t; in >> t;) tokens.push_back(t);
    return tokens;
}

std::optional<Key> read_key(const std::string& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    Key key;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("font ", 0) == 0)
            key.font = line.substr(5);
        else if (line.rfind("alike", 0) == 0)
            key.alike = tokens_of(line.substr(5));
        else if (line.rfind("line ", 0) == 0) {
            const std::size_t colon = line.find(": ");
            if (colon == std::string::npos) return std::nullopt;
            std::string chars;
            for (const std::string& t : tokens_of(line.substr(colon + 2))) {
                if (t.size() != 1) return std::nullopt;
                chars += t;
            }
            key.lines.emplace_back(line.substr(5, colon - 5), chars);
        }
    }
    if (key.font.empty() || key.lines.empty()) return std::nullopt;
    return key;
}

// A key character and the token read for it (-1: none), or a token the
// reader added (key -1).
struct Aligned {
    int key, read;
};

// Lines up what was read with the key so that one character skipped or
// written twice costs that one character, not the rest of the line: the
// alignment with the most right readings, and among those the fewest gaps.
template <typename Alike>
std::vector<Aligned> align(const std::string& chars, const std::vector<std::string>& got, Alike alike) {
    const std::size_t n = chars.size(), m = got.size();
    // best[i][j]: (right readings, -gaps) for chars[i..] against got[j..].
    std::vector<std::vector<std::pair<int, int>>> best(n + 1, std::vector<std::pair<int, int>>(m + 1));
    for (std::size_t i = n + 1; i-- > 0;)
        for (std::size_t j = m + 1; j-- > 0;) {
            if (i == n && j == m) continue;
            std::pair<int, int> b{-1, -1000000};
            if (i < n && j < m) {
                const auto& d = best[i + 1][j + 1];
                b = std::max(b, std::pair{d.first + (alike(chars[i], got[j]) ? 1 : 0), d.second});
            }
            if (i < n) b = std::max(b, std::pair{best[i + 1][j].first, best[i + 1][j].second - 1});
            if (j < m) b = std::max(b, std::pair{best[i][j + 1].first, best[i][j + 1].second - 1});
            best[i][j] = b;
        }
    std::vector<Aligned> out;
    std::size_t i = 0, j = 0;
    while (i < n || j < m) {
        const auto here = best[i][j];
        if (i < n && j < m &&
            here ==
                std::pair{best[i + 1][j + 1].first + (alike(chars[i], got[j]) ? 1 : 0), best[i + 1][j + 1].second}) {
            out.push_back({static_cast<int>(i++), static_cast<int>(j++)});
        } else if (i < n && here == std::pair{best[i + 1][j].first, best[i + 1][j].second - 1}) {
            out.push_back({static_cast<int>(i++), -1});
        } else {
            out.push_back({-1, static_cast<int>(j++)});
        }
    }
    return out;
}

int score(const std::string& key_path, const std::string& transcript_path) {
    const std::optional<Key> key = read_key(key_path);
    if (!key) {
        std::fprintf(stderr, "legibility_sheets: %s is not an answer key\n", key_path.c_str());
        return 1;
    }
    std::ifstream in(transcript_path);
    if (!in) {
        std::fprintf(stderr, "legibility_sheets: cannot read %s\n", transcript_path.c_str());
        return 1;
    }
    std::vector<std::vector<std::string>> read;
    for (std::string line; std::getline(in, line);)
        if (auto t = tokens_of(line); !t.empty()) read.push_back(t);
    if (read.size() > key->lines.size()) {
        std::fprintf(stderr, "legibility_sheets: %s has %zu lines, the sheet %zu\n", transcript_path.c_str(),
                     read.size(), key->lines.size());
        return 1;
    }
    auto alike = [&](char a, const std::string& token) {
        if (token.size() != 1) return false;
        const char b = token[0];
        if (a == b) return true;
        return std::any_of(key->alike.begin(), key->alike.end(), [&](const std::string& g) {
            return g.find(a) != std::string::npos && g.find(b) != std::string::npos;
        });
    };
    std::map<std::string, std::pair<int, int>> by_class;  // right, total
    std::vector<std::string> order;
    std::map<std::string, int> confusions;
    int right = 0, total = 0;
    for (std::size_t i = 0; i < key->lines.size(); ++i) {
        const auto& [cls, chars] = key->lines[i];
        if (!by_class.contains(cls)) order.push_back(cls);
        auto& [class_right, class_total] = by_class[cls];
        const std::vector<std::string> none;
        const std::vector<std::string>& got = i < read.size() ? read[i] : none;
        const std::vector<Aligned> pairs = align(chars, got, alike);
        for (const Aligned& p : pairs) {
            if (p.key < 0) continue;  // a token the reader added
            const char c = chars[static_cast<std::size_t>(p.key)];
            const bool ok = p.read >= 0 && alike(c, got[static_cast<std::size_t>(p.read)]);
            class_right += ok;
            right += ok;
            ++class_total;
            ++total;
            if (!ok)
                ++confusions[std::string(1, c) + " read as " +
                             (p.read < 0 ? "nothing" : got[static_cast<std::size_t>(p.read)])];
        }
    }
    std::printf("font %s\n", key->font.c_str());
    for (const std::string& cls : order) {
        const auto [r, t] = by_class[cls];
        std::printf("%-12s %3d / %3d  %5.1f %%\n", cls.c_str(), r, t, 100.0 * r / t);
    }
    std::printf("%-12s %3d / %3d  %5.1f %%\n", "all", right, total, 100.0 * right / total);
    for (const auto& [what, n] : confusions) std::printf("  %s (%d)\n", what.c_str(), n);
    return 0;
}

std::string two_digits(std::size_t n) {
    char digits[24];
    std::snprintf(digits, sizeof digits, "%02zu", n);  // not a string sum: GCC 12 misreads those as overlapping
    return digits;
}

int write_set(uint32_t seed, const std::string& sheet_dir, const std::string& key_dir, bool black_on_white) {
    std::vector<const NamedFont*> fonts;
    for (const NamedFont& f : builtin_fonts()) fonts.push_back(&f);
    std::mt19937 engine(seed);
    for (std::size_t i = fonts.size() - 1; i > 0; --i) std::swap(fonts[i], fonts[engine() % (i + 1)]);
    std::string mapping = "# sheet -> font: not for the reader\n";
    std::vector<std::string> written;  // removed again if the set cannot be finished
    auto give_up = [&] {
        for (const std::string& path : written) std::remove(path.c_str());
        return 1;
    };
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        const std::string n = two_digits(i + 1);
        const std::string png = sheet_dir + "/sheet-" + n + ".png", key = key_dir + "/key-" + n + ".txt";
        const uint32_t font_seed = static_cast<uint32_t>(engine() % 1000000000u);
        if (!write_sheet(*fonts[i], font_seed, png, key, black_on_white)) return give_up();
        written.push_back(png);
        written.push_back(key);
        mapping += "sheet-" + n + ".png " + std::string(fonts[i]->name) + " key-" + n + ".txt\n";
    }
    if (!write_text(key_dir + "/mapping.txt", mapping)) {
        std::fprintf(stderr, "legibility_sheets: cannot write %s/mapping.txt\n", key_dir.c_str());
        return give_up();
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    cli::Arguments cmd("legibility_sheets",
                       "Writes blind-reading sheets of random characters (no font name on them) with separate answer "
                       "keys, or scores a reader's transcription against a key. Commands:\n"
                       "  sheet FONT SEED SHEET.png KEY.txt   one font's sheet and its key\n"
                       "  set SEED SHEET_DIR KEY_DIR          every font, shuffled, with mapping.txt beside the keys\n"
                       "  score KEY.txt TRANSCRIPT.txt        right / total per class, and each confusion");
    std::string command;
    std::vector<std::string> args;
    bool black_on_white = false;
    cmd.positional("COMMAND", command, "sheet, set or score");
    cmd.remaining("ARGUMENTS", args, "the command's arguments, as listed above");
    cmd.flag("--black-on-white", black_on_white, "draw black ink on white paper (sheet and set)");
    if (const auto status = cmd.parse(argc, argv)) return *status;

    if (command == "sheet" && args.size() == 4) {
        const NamedFont* font = find_font(args[0]);
        if (!font) return cmd.refuse("sheet: unknown font " + args[0]);
        const auto seed = parse_seed(args[1]);
        if (!seed) return cmd.refuse("sheet: the seed must be a number below 10^9: " + args[1]);
        return write_sheet(*font, *seed, args[2], args[3], black_on_white) ? 0 : 1;
    }
    if (command == "set" && args.size() == 3) {
        const auto seed = parse_seed(args[0]);
        if (!seed) return cmd.refuse("set: the seed must be a number below 10^9: " + args[0]);
        return write_set(*seed, args[1], args[2], black_on_white);
    }
    if (command == "score" && args.size() == 2 && !black_on_white) return score(args[0], args[1]);
    return cmd.refuse("unknown command or wrong number of arguments: " + command);
}
