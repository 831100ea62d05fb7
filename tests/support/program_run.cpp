/*
 * Forks a child, points its standard streams at files, waits for it to end and then reads the
 * files back. Because the output goes to files and not pipes, a program that prints a lot cannot
 * block while the parent waits. Paths and arguments are prepared before the fork, leaving the
 * child little to do before it becomes the program.
 */
#include "tests/support/program_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "tests/support/scratch_dir.h"

namespace quorrel {

namespace {

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

ProgramRun run_program(const std::string& program, const std::vector<std::string>& args,
                       const std::filesystem::path& working_dir) {
    // The streams go to files of their own folder, so the working folder
    // holds only what the program wrote.
    const ScratchDir streams;
    const std::string out_path = streams.file("out"), err_path = streams.file("err");
    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    const pid_t pid = ::fork();
    if (pid == 0) {
        const int in = ::open("/dev/null", O_RDONLY);
        const int out = ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // 126 reports failed setup and 127 a failed exec, as shells do. The folder changes before
        // execv, so a relative `program` is resolved from `working_dir`.
        if (in < 0 || out < 0 || err < 0 || ::chdir(working_dir.c_str()) != 0) ::_exit(126);
        ::dup2(in, 0), ::dup2(out, 1), ::dup2(err, 2);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ProgramRun run;
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return run;
    // A child ended by signal 11 gives 139. If fork or waitpid fails, status stays -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = contents(out_path);
    run.err = contents(err_path);
    return run;
}

}  // namespace quorrel
