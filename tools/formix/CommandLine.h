// The calculator's command line.
#ifndef FORMIX_CLI_COMMAND_LINE_H
#define FORMIX_CLI_COMMAND_LINE_H

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Options {
    bool help = false;
    bool radians = false;
    uint8_t decimals = 8;
    // The words of the calculation, joined by blanks; none means: read standard input.
    std::optional<std::string> expression;
    // Why the command line was refused, in French; empty when it was accepted.
    std::string error;
};

// Options are words that begin with "--" (and "-h"); "--" ends them, so that the calculation
// may follow whatever it looks like. Other words, "-3*2" among them, make up the calculation.
Options ParseCommandLine(const std::vector<std::string> &arguments);

#endif
