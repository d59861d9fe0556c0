// A refused command line: the reason and where to find the help, on standard error.
#ifndef ZOLTE_OUTILS_USAGE_H
#define ZOLTE_OUTILS_USAGE_H

#include "ToolContext.h"

#include <string>

// Returns kExitUsage. command names the help to read ("eleve creer"); empty for the tool's.
int UsageError(const std::string &message, const std::string &command, ToolContext &context);

// Returns kExitFailure after writing "zolte-outils : " and the message.
int Failure(const std::string &message, ToolContext &context);

#endif
