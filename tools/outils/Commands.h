// The tool's commands. Each takes the whole command line, its words starting with the
// command's name, and returns the exit status.
#ifndef ZOLTE_OUTILS_COMMANDS_H
#define ZOLTE_OUTILS_COMMANDS_H

#include "CommandLine.h"
#include "ToolContext.h"

#include <string>
#include <vector>

// The tool: picks the command named by the first words.
int RunOutils(const std::vector<std::string> &arguments, ToolContext &context);

int RunVerify(const CommandLine &line, ToolContext &context);        // verifier
int RunCreatePupil(const CommandLine &line, ToolContext &context);   // eleve creer
int RunImportPupils(const CommandLine &line, ToolContext &context);  // eleve importer
int RunRenamePupil(const CommandLine &line, ToolContext &context);   // eleve renommer
int RunArchivePupils(const CommandLine &line, ToolContext &context); // eleve archiver, restaurer
int RunListPupils(const CommandLine &line, ToolContext &context);    // eleves
int RunResults(const CommandLine &line, ToolContext &context);       // resultats
int RunAnalyse(const CommandLine &line, ToolContext &context);       // analyse

#endif
