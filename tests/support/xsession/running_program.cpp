// Starting the program on a pseudo-terminal and watching it from outside.
#include "tests/support/xsession/running_program.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace e2e {

// Runs a child process on a pseudo-terminal and keeps the outer ends of its streams, so that a
// test can type into it, read what it prints and ask the kernel about its state. The constructor
// sets pid_ last, so ok() stays false when an earlier step fails. Keys go in through the master
// end, and output is pulled without blocking into buffers that only grow. Once an exit has been
// collected, status_ holds it and the destructor neither kills nor waits.
RunningProgram::RunningProgram(const std::string& path, const LaunchOptions& options) {
    if (openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0) {
        return;
    }
    fcntl(master_, F_SETFD, FD_CLOEXEC);
    fcntl(slave_, F_SETFD, FD_CLOEXEC);
    // Read before the fork, so these are the settings from before the program could change them.
    tcgetattr(slave_, &initial_);
    int err[2];
    int out[2] = {-1, -1};
    if (pipe2(err, O_CLOEXEC) != 0 || (options.stdout_to_pipe && pipe2(out, O_CLOEXEC) != 0)) {
        return;
    }

    started_ = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // A session leader without a controlling terminal is what TIOCSCTTY below needs to claim
        // the slave.
        setsid();
        int in = slave_;
        if (options.stdin_at_end) {
            in = open("/dev/null", O_RDONLY);
        } else {
            ioctl(slave_, TIOCSCTTY, 0);
        }
        dup2(in, 0);
        dup2(options.stdout_to_pipe ? out[1] : slave_, 1);
        dup2(err[1], 2);
        // The copies on 0, 1 and 2 stay open across execv; this closes the rest, including
        // descriptors of the test process that lack close-on-exec.
        close_range(3, ~0U, 0);
        if (options.display.empty()) {
            unsetenv("DISPLAY");
        } else {
            setenv("DISPLAY", options.display.c_str(), 1);
        }
        // The software renderer's worker threads would only add CPU time that
        // is not the program's own, and crowd a machine running tests in parallel.
        setenv("LP_NUM_THREADS", "0", 1);
        // putenv keeps the pointer rather than a copy, so the strings must live until execv, as
        // those in `options` do.
        for (const std::string& variable : options.environment) putenv(const_cast<char*>(variable.c_str()));
        std::vector<char*> argv{const_cast<char*>(path.c_str())};
        for (const std::string& a : options.arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(path.c_str(), argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stdio buffers inherited
        // from the test process.
        _exit(127);
    }
    close(err[1]);
    stderr_pipe_ = err[0];
    // Without O_NONBLOCK, drain() would hang the test as soon as the pipe ran empty.
    fcntl(stderr_pipe_, F_SETFL, O_NONBLOCK);
    if (options.stdout_to_pipe) {
        close(out[1]);
        stdout_pipe_ = out[0];
        fcntl(stdout_pipe_, F_SETFL, O_NONBLOCK);
    }
    fcntl(master_, F_SETFL, O_NONBLOCK);
    pid_ = pid;
}

RunningProgram::~RunningProgram() {
    // A collected pid may already belong to another process, so it must not be signalled.
    if (pid_ > 0 && !status_) {
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
    for (int fd : {master_, slave_, stdout_pipe_, stderr_pipe_}) {
        if (fd >= 0) close(fd);
    }
}

void RunningProgram::write_all(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(master_, bytes.data(), bytes.size());
        if (n <= 0) {
            // The terminal takes no more input for now: give the program time to read, then send
            // the same bytes again. On other errors the rest is dropped.
            if (n < 0 && errno == EAGAIN) {
                std::this_thread::sleep_for(1ms);
                continue;
            }
            return;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
}

void RunningProgram::type(std::string_view keys, Millis gap) {
    for (char c : keys) {
        write_all(std::string_view(&c, 1));
        std::this_thread::sleep_for(gap);
    }
}

void RunningProgram::write_burst(std::string_view bytes) { write_all(bytes); }

void RunningProgram::drain(int fd, std::string& into) {
    char chunk[4096];
    for (;;) {
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n <= 0) return;
        into.append(chunk, static_cast<size_t>(n));
    }
}

bool RunningProgram::wait_for_output(std::string_view text, Millis timeout) {
    const int fd = stdout_pipe_ >= 0 ? stdout_pipe_ : master_;
    return wait_until(
        [&] {
            // The search covers everything read so far, so text split over two reads is found and
            // text from before the call counts at once.
            drain(fd, output_);
            return output_.find(text) != std::string::npos;
        },
        timeout, 5ms);
}

std::string RunningProgram::error_output() {
    drain(stderr_pipe_, errors_);
    return errors_;
}

termios RunningProgram::terminal_settings() const {
    termios t{};
    tcgetattr(slave_, &t);
    return t;
}

bool RunningProgram::wait_for_keystroke_mode(Millis timeout) {
    return wait_until([&] { return (terminal_settings().c_lflag & (ICANON | ECHO)) == 0; }, timeout, 5ms);
}

std::optional<int> RunningProgram::wait_for_exit(Millis timeout) {
    if (!status_ && pid_ > 0) {
        wait_until(
            [&] {
                int status = 0;
                // waitpid gives 0 while the program runs and can collect the exit only once, so
                // the status is kept for later calls.
                if (waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
                return status_.has_value();
            },
            timeout, 5ms);
    }
    return status_;
}

double RunningProgram::cpu_seconds() const {
    std::ifstream file("/proc/" + std::to_string(pid_) + "/stat");
    std::string all((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Fields after the command name, which ends at the last ')': state is
    // field 3, utime and stime are fields 14 and 15.
    const auto close_paren = all.rfind(')');
    if (close_paren == std::string::npos) return -1;
    // Skips the parenthesis and the space: "7 (a b) S 1" leaves "S 1", so counting starts at field
    // 3.
    std::istringstream fields(all.substr(close_paren + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i >= 14) ticks += std::stod(field);
    }
    // At 100 ticks a second, utime 30 and stime 20 give 0.5.
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace e2e
