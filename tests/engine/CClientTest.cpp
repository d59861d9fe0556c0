// A C program that includes only the library's header and links with -lformix builds and runs
// the worked sequence of one formula.
#include "TestValues.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace formix_test {
namespace {

namespace fs = std::filesystem;

// Runs command and returns its standard output; the test fails when the command fails.
std::string Output(const std::string &command) {
    std::string output;
    // The pipe carries standard output alone, so a command that wants its error messages read must
    // redirect them itself, as the build does with 2>&1.
    FILE *pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot run " << command;
        return output;
    }
    char buffer[512];
    // A line longer than the buffer arrives in pieces, which the appending joins again.
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) {
        output += buffer;
    }
    // A failing command fails the test, but its output is still returned for the caller to show.
    EXPECT_EQ(pclose(pipe), 0) << command;
    return output;
}

std::vector<std::string> Lines(const std::string &text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // A line counts once its newline is found: "a\nb" gives "a" alone.
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

// Windows-1252 (Latin-1 letters only) to UTF-8.
std::string Readable(const std::string &line) {
    // The line is put back into a counted string, whose length is one byte, so that Shown converts
    // it as it does the library's messages.
    CountedString text{};
    text.length = static_cast<uint8_t>(line.size());
    line.copy(text.text, line.size());
    return Shown(text);
}

TEST(CClient, RunsTheWorkedSequence) {
    // The process number keeps test runs going on at the same time from writing the same program.
    const fs::path program =
        fs::temp_directory_path() / ("formix-worked-sequence-" + std::to_string(getpid()));
    // The paths are quoted against blanks, while the flags are not, so that the shell splits them
    // into separate arguments. The rpath lets the program find the library when it runs, without
    // any setting in the environment.
    const std::string build = std::string("'") + FORMIX_C_COMPILER + "' " + FORMIX_C_FLAGS +
                              " -std=c11 -Wall -Wextra -Werror -I'" + FORMIX_INCLUDE_DIR + "' '" +
                              FORMIX_C_CLIENT + "' -L'" + FORMIX_LIBRARY_DIR +
                              "' -lformix -Wl,-rpath,'" + FORMIX_LIBRARY_DIR + "' -o '" +
                              program.string() + "' 2>&1";
    const std::string diagnostics = Output(build);
    ASSERT_TRUE(fs::exists(program)) << build << "\n" << diagnostics;
    EXPECT_EQ(diagnostics, "") << "the header compiles cleanly as C";

    const std::vector<std::string> lines = Lines(Output("'" + program.string() + "'"));
    // Removed before the comparisons, so that a failed one leaves no program behind.
    fs::remove(program);
    const std::vector<std::string> expected = {
        "create: 1",
        "valid after compile: valid",
        "first evaluation: 1 ok",
        "evaluation after defining REP: 11 ok",
        "valid after failed compile: invalid",
        "first message: [Erreur de parenthèses.]",
        "second message: []",
        "valid after fetch: invalid",
        "handle after destroy: 0",
        "valid after destroy: invalid",
        "message after destroy: [Identificateur de formule incorrect.]",
    };
    // Equal sizes are required first because the loop indexes lines by the expected count.
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i]);
        EXPECT_EQ(Readable(lines[i]), expected[i]);
    }
}

} // namespace
} // namespace formix_test
