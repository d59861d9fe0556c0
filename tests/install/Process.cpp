/*
 * Runs one program to its end and gathers its exit status and everything it writes. RunProcess
 * prepares the arguments, the environment and three pipes before the fork; the child then goes
 * through StartChild into the program, while the parent closes the child's ends and enters
 * Exchange. Exchange is one poll loop that feeds the input, fills the result and applies the
 * deadline, and it finishes when the pipes are closed. The child is reaped after that, so a
 * program blocked on a full output pipe is drained before anyone waits for its exit.
 */
#include "Process.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Pipe {
    int read = -1;
    int write = -1;
};

// O_CLOEXEC keeps the raw pipe ends out of the started program. Without it the program would
// inherit the write end of its own standard input and would wait for an end of file that cannot
// come.
Pipe MakePipe() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    }
    return {ends[0], ends[1]};
}

// Going through a map lets a change replace the inherited value instead of adding a second entry
// of the same name. An empty value does not remove the variable: {"DISPLAY", ""} becomes
// "DISPLAY=".
std::vector<std::string> MergedEnvironment(const std::map<std::string, std::string> &changes) {
    std::map<std::string, std::string> merged;
    for (char **entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        // The first equals sign splits the entry, so "A=b=c" gives the name A and the value "b=c".
        // An entry without one is dropped.
        const std::size_t equals = text.find('=');
        if (equals != std::string::npos) {
            merged[text.substr(0, equals)] = text.substr(equals + 1);
        }
    }
    for (const auto &[name, value] : changes) {
        merged[name] = value;
    }
    std::vector<std::string> result;
    for (const auto &[name, value] : merged) {
        result.push_back(name + "=" + value);
    }
    return result;
}

// The pointers lead into the strings of texts, which must stay alive and unchanged until the exec.
// The closing null is how execvpe finds the end of the list.
std::vector<char *> Pointers(std::vector<std::string> &texts) {
    std::vector<char *> result;
    for (std::string &text : texts) {
        result.push_back(text.data());
    }
    result.push_back(nullptr);
    return result;
}

// In the child: plug the pipes in and start the program; never returns. Everything it needs is
// made before the fork, so the child allocates nothing.
[[noreturn]] void StartChild(const char *folder, char *const *arguments, char *const *environment,
                             const Pipe &in, const Pipe &out, const Pipe &err) {
    // The copies made by dup2 do not carry the close-on-exec flag, so they outlive the exec while
    // the original ends are closed by it.
    dup2(in.read, STDIN_FILENO);
    dup2(out.write, STDOUT_FILENO);
    dup2(err.write, STDERR_FILENO);
    if (folder != nullptr && chdir(folder) != 0) {
        // 126 tells the parent that the folder could not be entered, 127 below that the program
        // could not be started. Both arrive as ordinary exit statuses.
        _exit(126);
    }
    execvpe(arguments[0], arguments, environment);
    // Reached when execvpe fails, since it does not return on success. _exit skips the exit
    // handlers and the buffered output copied from the parent, which exit would run and write a
    // second time.
    _exit(127);
}

// Milliseconds to wait in poll until the deadline, or -1 for none.
int RemainingMs(int stopAfterMs, const std::chrono::steady_clock::time_point &start) {
    if (stopAfterMs < 0) {
        return -1;
    }
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    // With a limit of 2000, 1500 ms elapsed leaves 500, and 2300 ms leaves 0 instead of -300,
    // because poll takes a negative timeout as no limit.
    return std::max(0, stopAfterMs - static_cast<int>(elapsed.count()));
}

// Feeds the input and drains both outputs together, so that neither side waits on a full pipe;
// a program still running at its deadline is stopped, and its outputs drained to their end.
void Exchange(const ProcessRequest &request, pid_t child, int in, int out, int err,
              ProcessResult &result) {
    const std::string &input = request.input;
    const auto start = std::chrono::steady_clock::now();
    std::size_t written = 0;
    // Places 0 and 1 match the entries of targets. A descriptor set to -1 is skipped by poll,
    // which is how a finished pipe leaves the loop.
    pollfd fds[3] = {{out, POLLIN, 0}, {err, POLLIN, 0}, {in, POLLOUT, 0}};
    std::string *targets[2] = {&result.out, &result.err};
    int open = 3;
    // With nothing to send, the pipe is closed at once so that a program reading its input sees
    // the end of file.
    if (input.empty()) {
        close(in);
        fds[2].fd = -1;
        --open;
    }
    while (open > 0) {
        // Once the program has been told to stop, the wait has no limit; a timeout of 0 would send
        // SIGTERM again on every turn.
        const int timeout = result.stopped ? -1 : RemainingMs(request.stopAfterMs, start);
        const int ready = poll(fds, 3, timeout);
        if (ready < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw std::runtime_error(std::string("poll: ") + std::strerror(errno));
        }
        if (ready == 0) {
            kill(child, SIGTERM);
            result.stopped = true;
            continue;
        }
        for (int i = 0; i < 2; ++i) {
            // Testing for any event, not just POLLIN, also catches a hang-up without data. The
            // read then returns 0 and the pipe is closed; data still in the pipe is read first.
            if (fds[i].fd >= 0 && fds[i].revents != 0) {
                char buffer[4096];
                const ssize_t count = read(fds[i].fd, buffer, sizeof buffer);
                if (count > 0) {
                    targets[i]->append(buffer, static_cast<std::size_t>(count));
                } else {
                    close(fds[i].fd);
                    fds[i].fd = -1;
                    --open;
                }
            }
        }
        if (fds[2].fd >= 0 && fds[2].revents != 0) {
            // An event without POLLOUT means that the reading end is gone. It is treated like a
            // failed write: the rest of the input is given up, and the outputs are still
            // collected.
            const ssize_t count = (fds[2].revents & POLLOUT)
                                      ? write(in, input.data() + written, input.size() - written)
                                      : -1;
            written += count > 0 ? static_cast<std::size_t>(count) : 0;
            if (count < 0 || written == input.size()) {
                close(in);
                fds[2].fd = -1;
                --open;
            }
        }
    }
}

} // namespace

ProcessResult RunProcess(const ProcessRequest &request) {
    // A child that stops reading its input must not kill the test with SIGPIPE.
    signal(SIGPIPE, SIG_IGN);
    // Copies, because the request is const and Pointers needs strings it can point into as char *.
    std::vector<std::string> arguments = request.command;
    std::vector<std::string> environment = MergedEnvironment(request.environment);
    const std::vector<char *> argumentPointers = Pointers(arguments);
    const std::vector<char *> environmentPointers = Pointers(environment);
    const char *folder = request.folder.empty() ? nullptr : request.folder.c_str();
    const Pipe in = MakePipe();
    const Pipe out = MakePipe();
    const Pipe err = MakePipe();
    const pid_t child = fork();
    if (child < 0) {
        throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    }
    if (child == 0) {
        StartChild(folder, argumentPointers.data(), environmentPointers.data(), in, out, err);
    }
    // The parent must give up the child's ends. If it kept a write end of out or err, reading
    // would not reach the end of file and Exchange would not finish.
    close(in.read);
    close(out.write);
    close(err.write);
    ProcessResult result;
    Exchange(request, child, in.write, out.read, err.read, result);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A program killed by a signal gives -1, which includes one ended by the SIGTERM from
    // Exchange; one that catches the signal and exits reports its own status.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string Describe(const ProcessRequest &request, const ProcessResult &result) {
    std::string text = "command:";
    for (const std::string &word : request.command) {
        text += " " + word;
    }
    text += "\nstatus: " + std::to_string(result.status) + "\nstdout:\n" + result.out +
            "\nstderr:\n" + result.err;
    return text;
}
