// Binary Netpbm headers: P4 and P5.
#include "files/detail/netpbm.h"

#include <cctype>
#include <string>

namespace quorrel {

namespace {

bool is_space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Skips whitespace and '#' comments, then reads a decimal number. Digits past
// 2^31 stop adding, so the value stays far from overflow and above any limit.
std::optional<int64_t> number(std::string_view s, std::size_t& at) {
    // A comment is skipped up to its newline, which the next turn takes as whitespace. A file that
    // ends inside a comment leaves `at` at the end, so no number is found.
    while (at < s.size() && (is_space(s[at]) || s[at] == '#')) {
        if (s[at] == '#')
            while (at < s.size() && s[at] != '\n') ++at;
        else
            ++at;
    }
    int64_t value = 0;
    const std::size_t start = at;
    // For "99999999999" the first ten digits give 9999999999, already past 2^31; the last digit is
    // consumed but not added.
    for (; at < s.size() && std::isdigit(static_cast<unsigned char>(s[at])); ++at)
        if (value < (int64_t{1} << 31)) value = value * 10 + (s[at] - '0');
    // A sign is not a digit, so "-5" gives nothing and a negative size never gets past here.
    if (at == start) return std::nullopt;
    return value;
}

}  // namespace

std::optional<NetpbmHeader> read_netpbm_header(std::string_view s, ImageReadFailure* failure) {
    if (s.size() < 2 || s[0] != 'P' || !std::isdigit(static_cast<unsigned char>(s[1])))
        return refuse(failure, ImageReadError::wrong_format, "not a PBM or PGM file");
    NetpbmHeader h;
    h.type = s[1];
    if (h.type != '4' && h.type != '5')
        return refuse(failure, ImageReadError::wrong_depth,
                      std::string("a P") + h.type + " Netpbm file: only binary PBM (P4) and PGM (P5) are read");
    std::size_t at = 2;
    const auto w = number(s, at);
    const auto ht = number(s, at);
    // P4 has no maxval field. The 1 put in its place passes the shared range check and keeps
    // sample_bytes at 1.
    const auto maxval = h.type == '5' ? number(s, at) : std::optional<int64_t>(1);
    // One whitespace byte ends the header; the pixels follow.
    if (!w || !ht || !maxval || at >= s.size() || !is_space(s[at]))
        return refuse(failure, at >= s.size() ? ImageReadError::truncated : ImageReadError::corrupt,
                      "the Netpbm header is incomplete or malformed");
    // Must come before the sizes below: number() can return more than 2^31, and only bounded sides
    // keep the row and total arithmetic small.
    if (auto too_big = check_image_size(*w, *ht)) return refuse(failure, too_big->error, too_big->message);
    if (*maxval < 1 || *maxval > 65535)
        return refuse(failure, ImageReadError::wrong_depth,
                      "a maximum grey of " + std::to_string(*maxval) + " (PGM allows 1 to 65535)");
    h.width = *w;
    h.height = *ht;
    h.maxval = *maxval;
    h.data_at = at + 1;
    const int64_t sample_bytes = h.maxval > 255 ? 2 : 1;
    // P4 packs eight pixels a byte, so a width of 10 takes 2 bytes; a P5 row of 10 takes 10, or 20
    // when maxval is above 255.
    h.row_bytes = static_cast<std::size_t>(h.type == '4' ? (h.width + 7) / 8 : h.width * sample_bytes);
    const uint64_t needed = uint64_t{h.row_bytes} * static_cast<uint64_t>(h.height);
    // Cannot wrap, since `at` was checked to be inside the file. Bytes beyond `needed` are
    // accepted.
    const uint64_t present = s.size() - h.data_at;
    if (present < needed)
        return refuse(failure, ImageReadError::truncated,
                      "the header promises " + std::to_string(needed) + " bytes of pixels but the file holds " +
                          std::to_string(present));
    return h;
}

}  // namespace quorrel
