// SFML's error stream while a window is made. SFML turns vertical sync off
// on every new window and, where the GL driver cannot (Xvfb's, for one),
// says "Setting vertical sync not supported" on every start: a note about a
// setting the host never asked for. This drops that line only; anything
// else SFML says still reaches standard error.
#pragma once

#include <sstream>
#include <streambuf>
#include <string>

namespace quorrel::detail {

class SfmlNoteFilter {
public:
    SfmlNoteFilter();
    ~SfmlNoteFilter();  // writes what was caught, less the vertical sync note
    SfmlNoteFilter(const SfmlNoteFilter&) = delete;
    SfmlNoteFilter& operator=(const SfmlNoteFilter&) = delete;

    // What of `caught` goes on to standard error.
    static std::string without_vsync_note(const std::string& caught);

private:
    std::stringbuf caught_;
    std::streambuf* previous_;
};

}  // namespace quorrel::detail
