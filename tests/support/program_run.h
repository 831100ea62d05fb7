// Runs a built program as a user would, in a folder of the test's choosing,
// and keeps what it printed on each stream apart.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quorrel {

struct ProgramRun {
    int status = -1;  // the exit status, or 128 + the signal that ended it
    std::string out;  // standard output
    std::string err;  // standard error
};

ProgramRun run_program(const std::string& program, const std::vector<std::string>& args,
                       const std::filesystem::path& working_dir);

}  // namespace quorrel
