// A temporary installation for the teacher's tool, and the tool run on it as the program runs
// it, with its two outputs caught.
#ifndef ZOLTE_TESTS_OUTILSTESTSUPPORT_H
#define ZOLTE_TESTS_OUTILSTESTSUPPORT_H

#include "Commands.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace outils::test {

class TempFolder {
  public:
    TempFolder() {
        std::string pattern = testing::TempDir() + "outils-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder under " + testing::TempDir());
        }
        path_ = std::filesystem::path(pattern).lexically_normal();
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    // The folder with its final '/'.
    std::string Path() const { return path_.string() + "/"; }

    // Writes the bytes into a file of the folder (making its folders) and returns its path.
    std::string Write(const std::string &name, const std::string &bytes) const {
        const std::filesystem::path file = path_ / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
        if (!out.good()) {
            throw std::runtime_error("cannot write " + file.string());
        }
        return file.string();
    }

  private:
    std::filesystem::path path_;
};

inline std::string ReadBytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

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
