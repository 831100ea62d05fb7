// The command line typed in the terminal, and the editor that applies each byte.
#pragma once

#include <cstdint>
#include <cstdio>

inline constexpr int32_t kCommandLineCapacity = 255;  // characters, then the terminator

using CommandLineBuffer = char[kCommandLineCapacity + 1];

// The program's command line: NUL-terminated, `command_buffer_index` characters.
extern CommandLineBuffer command_buffer;
extern int32_t command_buffer_index;

// Applies one byte of standard input (0..255, or EOF) to the line in `buffer`
// holding `index` characters:
//   10, 13    write "Command entered: <line>\n" to `out`, flush it, empty the line
//   8, 127    erase the last character (nothing on an empty line)
//   32..126   append, unless 255 characters are already held
//   other     ignored
void edit_command_line(CommandLineBuffer& buffer, int32_t& index, int byte, std::FILE* out);

// The same, on the program's own command line.
inline void edit_command_line(int byte, std::FILE* out) {
    edit_command_line(command_buffer, command_buffer_index, byte, out);
}
