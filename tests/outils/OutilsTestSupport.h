// A temporary installation for the teacher's tool, and the tool run on it as the program runs
// it, with its two outputs caught.
#ifndef ZOLTE_TESTS_OUTILSTESTSUPPORT_H
#define ZOLTE_TESTS_OUTILSTESTSUPPORT_H

#include "Commands.h"
#include "FolderNames.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace outils::test {

using zolte::test::ReadBytes;
using zolte::test::TempFolder;

using zolte::test::SortedNames;

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

// The environment of a run: only the variables given are set.
using Environment = std::map<std::string, std::string>;

inline ToolRun RunTool(const std::vector<std::string> &arguments,
                       const Environment &environment = {}, const std::string &programPath = {}) {
    std::ostringstream out;
    std::ostringstream err;
    ToolContext context{out, err,
                        [environment](const std::string &name) {
                            const auto found = environment.find(name);
                            return found == environment.end() ? std::string() : found->second;
                        },
                        programPath};
    ToolRun run;
    run.status = RunOutils(arguments, context);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// Runs the built program with its outputs sent to files of the folder, in this process's
// environment with the given variables added; returns the status.
inline ToolRun RunProgram(const TempFolder &folder, const std::vector<std::string> &arguments,
                          const std::vector<std::string> &addedEnvironment = {}) {
    std::vector<char *> argv{const_cast<char *>(OUTILS_PROGRAM)};
    for (const std::string &argument : arguments) {
        argv.push_back(const_cast<char *>(argument.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char *> envp;
    for (const std::string &variable : addedEnvironment) {
        envp.push_back(const_cast<char *>(variable.c_str()));
    }
    for (char **variable = environ; *variable != nullptr; ++variable) {
        envp.push_back(*variable);
    }
    envp.push_back(nullptr);
    const std::string out = folder.Path() + "out.txt";
    const std::string err = folder.Path() + "err.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    ToolRun run;
    if (posix_spawn(&pid, OUTILS_PROGRAM, &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = ReadBytes(out);
    run.err = ReadBytes(err);
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return run;
}

// The lines of a text, without their line ends.
inline std::vector<std::string> Lines(const std::string &text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Every occurrence of `from` in text replaced by `to`.
inline std::string Replaced(std::string text, const std::string &from, const std::string &to) {
    for (size_t pos = text.find(from); pos != std::string::npos;
         pos = text.find(from, pos + to.size())) {
        text.replace(pos, from.size(), to);
    }
    return text;
}

} // namespace outils::test

#endif
