/*
 * Both functions write one message to the error stream and hand back the exit status, so a command
 * can refuse in a single return statement.
 */
#include "Usage.h"

int UsageError(const std::string &message, const std::string &command, ToolContext &context) {
    const std::string help =
        command.empty() ? "zolte-outils --help" : "zolte-outils " + command + " --help";
    context.err << "zolte-outils : " << message << "\nVoir « " << help << " ».\n";
    return kExitUsage;
}

int Failure(const std::string &message, ToolContext &context) {
    context.err << "zolte-outils : " << message << '\n';
    return kExitFailure;
}
