// The program as a user starts it from a terminal.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/xsession/polling.h"

namespace e2e {

struct LaunchOptions {
    std::string display;                   // DISPLAY for the program; empty leaves it unset
    bool stdin_at_end = false;             // standard input from /dev/null, no controlling terminal
    bool stdout_to_pipe = false;           // standard output to a pipe instead of the terminal
    std::vector<std::string> arguments;    // after the program's name
    std::vector<std::string> environment;  // "NAME=value", set on top of the test's own
};

// The program, started in a new session on a new pseudo-terminal that is its
// controlling terminal (so the interrupt key raises SIGINT in it). Standard
// error goes to a pipe of its own. The terminal stays open after the program
// ends, so its settings can still be read. Killed on destruction if running.
class RunningProgram {
public:
    RunningProgram(const std::string& path, const LaunchOptions& options);
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    bool ok() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    Clock::time_point started() const { return started_; }

    // Types each byte in its own write, `gap` apart, as fingers do.
    void type(std::string_view keys, Millis gap = 30ms);
    // Writes all bytes in one write, as a paste does.
    void write_burst(std::string_view bytes);

    // Standard output read so far (from the terminal or the pipe), after
    // waiting until `text` has arrived or `timeout` has passed.
    bool wait_for_output(std::string_view text, Millis timeout);
    const std::string& output() const { return output_; }
    std::string error_output();  // standard error read so far

    termios terminal_settings() const;
    const termios& initial_settings() const { return initial_; }
    // Waits until ICANON and ECHO are off, so typed bytes reach the program as they are.
    bool wait_for_keystroke_mode(Millis timeout);

    // The raw wait status, once the program has ended within `timeout`.
    std::optional<int> wait_for_exit(Millis timeout);
    // User plus system CPU time used so far, in seconds, all threads.
    double cpu_seconds() const;

private:
    void write_all(std::string_view bytes);
    static void drain(int fd, std::string& into);

    pid_t pid_ = -1;
    std::optional<int> status_;
    int master_ = -1;
    int slave_ = -1;
    int stdout_pipe_ = -1;
    int stderr_pipe_ = -1;
    termios initial_{};
    std::string output_;
    std::string errors_;
    Clock::time_point started_;
};

}  // namespace e2e
