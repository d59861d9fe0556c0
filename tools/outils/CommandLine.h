// The tool's command line: the words of the command and its operands, and the options.
#ifndef ZOLTE_OUTILS_COMMANDLINE_H
#define ZOLTE_OUTILS_COMMANDLINE_H

#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    std::vector<std::string> words;    // the command, its sub-command, then the operands
    std::vector<std::string> switches; // "--csv", "--apercu", in the order given
    bool help = false;
    bool version = false;              // --version
    std::optional<std::string> folder; // --dossier
    std::optional<std::string> draws;  // --tirages
    std::string error;                 // why the line was refused, in French; empty if not

    bool Has(const std::string &name) const;
};

// Options may stand anywhere; "--" ends them, so that a file name may begin with '-'. The
// folder is given as "--dossier DOSSIER" or "--dossier=DOSSIER", the count of drawn versions
// as "--tirages N" or "--tirages=N".
CommandLine ParseCommandLine(const std::vector<std::string> &arguments);

// An error when the line holds a switch other than the allowed ones; empty when it does not.
std::string UnexpectedSwitch(const CommandLine &line, const std::vector<std::string> &allowed,
                             const std::string &command);

#endif
