// Writing a whole file or nothing: the bytes go to a temporary file beside
// the target, which is renamed over it only once everything is written, so a
// failed or interrupted write never leaves a half-written output.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace quorrel {

// False, with the reason in *why (when given), if the file could not be
// written; the target is then untouched and no temporary file is left.
bool write_file_atomically(const std::string& path, std::string_view bytes, std::string* why = nullptr);

// The same for writers that want a file name (libpng's, for example):
// `write` is given the temporary file's name, beside the target, and returns
// whether it wrote it whole; only then is it renamed over `path`.
bool write_file_through(const std::string& path, const std::function<bool(const std::string& temporary)>& write,
                        std::string* why = nullptr);

}  // namespace quorrel
