// Runs a program as a user would from a shell, and collects what it wrote.
#ifndef INSTALL_TESTS_PROCESS_H
#define INSTALL_TESTS_PROCESS_H

#include <map>
#include <string>
#include <vector>

struct ProcessResult {
    int status = -1;      // the exit status, or -1 when the program did not exit normally
    bool stopped = false; // still running when its time was up, and then stopped
    std::string out;
    std::string err;
};

struct ProcessRequest {
    std::vector<std::string> command; // the program (looked up in PATH) and its arguments
    std::string input{};              // written to its standard input, which is then closed
    std::string folder{};             // its working folder; empty for the current one
    std::map<std::string, std::string> environment{}; // added to, or replacing, the current one
    int stopAfterMs = -1; // for a program that runs until it is stopped; -1 waits for its end
};

ProcessResult RunProcess(const ProcessRequest &request);

// The text of a command's result, to explain a failed check.
std::string Describe(const ProcessRequest &request, const ProcessResult &result);

#endif
