// Writing a whole file or nothing: the bytes go to a temporary file beside
// the target, which is renamed over it only once everything is written, so a
// failed or interrupted write never leaves a half-written output.
#pragma once

#include <string>
#include <string_view>

// False, with the reason in *why (when given), if the file could not be
// written; the target is then untouched and no temporary file is left.
bool write_file_atomically(const std::string& path, std::string_view bytes, std::string* why = nullptr);
