// What a command of the teacher's tool works with: its two output streams, the environment in
// which the settings file is looked up, and the tool's own file name.
#ifndef ZOLTE_OUTILS_TOOLCONTEXT_H
#define ZOLTE_OUTILS_TOOLCONTEXT_H

#include "SettingsLocation.h"

#include <ostream>
#include <string>

struct ToolContext {
    std::ostream &out; // results, in UTF-8
    std::ostream &err; // errors and refusals, in UTF-8
    zolte::EnvironmentLookup environment;
    std::string programPath; // the running program's full file name
};

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1; // an error was found or something was refused
inline constexpr int kExitUsage = 2;   // the command line was wrong

#endif
