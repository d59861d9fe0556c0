// A temporary installation for the teacher's tool, and the tool run on it as the program runs
// it, with its two outputs caught.
#ifndef ZOLTE_TESTS_OUTILSTESTSUPPORT_H
#define ZOLTE_TESTS_OUTILSTESTSUPPORT_H

#include "Commands.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace outils::test {

using zolte::test::ReadBytes;
using zolte::test::TempFolder;

// The names of a folder's files, sorted.
inline std::vector<std::string> FileNames(const std::string &folder) {
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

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
