// The calculator's command line.
#ifndef FORMIX_CLI_COMMAND_LINE_H
#define FORMIX_CLI_COMMAND_LINE_H

#include <cstdint>
#include <string>
#include <vector>

struct Options {
    bool help = false;
    bool radians = false;
    uint8_t decimals = 8;
    // The lines to answer, one a word; none means: read standard input.
    std::vector<std::string> lines;
    // Why the command line was refused, in French; empty when it was accepted.
    std::string error;
};

// Options are words that begin with "--" (and "-h"); "--" ends them, so that the lines may
// follow whatever they look like. Every other word, "-3*2" among them, is one line.
Options ParseCommandLine(const std::vector<std::string> &arguments);

#endif
