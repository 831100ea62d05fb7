// The command line typed in the terminal, and the editor that applies each byte.
#pragma once

#include <cstdint>
#include <cstdio>

namespace quorrel {

inline constexpr int32_t kCommandLineCapacity = 255;  // characters, then the terminator

using CommandLineBuffer = char[kCommandLineCapacity + 1];

// Applies one byte of standard input (0..255, or EOF) to the line in `buffer`
// holding `index` characters:
//   10, 13    write "Command entered: <line>\n" to `out`, flush it, empty the line
//   8, 127    erase the last character (nothing on an empty line)
//   32..126   append, unless 255 characters are already held
//   other     ignored
void edit_command_line(CommandLineBuffer& buffer, int32_t& index, int byte, std::FILE* out);

// A line and its length, kept where its owner chooses: an emulator's own, or
// the program's globals. NUL-terminated, `length` characters.
struct CommandLineRef {
    CommandLineBuffer& buffer;
    int32_t& length;

    void edit(int byte, std::FILE* out) const { edit_command_line(buffer, length, byte, out); }
    const char* text() const { return buffer; }
};

}  // namespace quorrel
