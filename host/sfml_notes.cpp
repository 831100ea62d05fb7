/*
 * Captures what SFML writes to its error stream while a filter object lives, then prints it to
 * stderr without the lines about unsupported vertical sync. The constructor swaps the stream's
 * buffer; the destructor must put the old one back before the capturing buffer dies.
 */
#include "host/detail/sfml_notes.h"

#include <SFML/System/Err.hpp>

#include <cstdio>

namespace quorrel::detail {

namespace {

constexpr const char* kVsyncNote = "Setting vertical sync not supported";

}  // namespace

SfmlNoteFilter::SfmlNoteFilter() : previous_(sf::err().rdbuf(&caught_)) {}

SfmlNoteFilter::~SfmlNoteFilter() {
    sf::err().rdbuf(previous_);
    const std::string rest = without_vsync_note(caught_.str());
    if (!rest.empty()) std::fputs(rest.c_str(), stderr);
}

std::string SfmlNoteFilter::without_vsync_note(const std::string& caught) {
    std::string rest;
    for (std::size_t at = 0; at < caught.size();) {
        std::size_t end = caught.find('\n', at);
        end = end == std::string::npos ? caught.size() : end + 1;
        const std::string line = caught.substr(at, end - at);
        if (line.rfind(kVsyncNote, 0) != 0) rest += line;
        at = end;
    }
    return rest;
}

}  // namespace quorrel::detail
