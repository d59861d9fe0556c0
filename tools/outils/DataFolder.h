// The data folder of the pupils' score files, found as the player finds it, or given.
#ifndef ZOLTE_OUTILS_DATAFOLDER_H
#define ZOLTE_OUTILS_DATAFOLDER_H

#include "CommandLine.h"
#include "ToolContext.h"

#include <optional>
#include <string>

struct DataFolder {
    std::string path;   // ends with '/'
    std::string origin; // how it was found, in French
};

// The folder given with --dossier; else the installation folder of the settings file followed
// by "Exer6"; else the folder of the tool's own file, which lives beside the player. Reports
// and gives nothing when none can be found.
std::optional<DataFolder> FindDataFolder(const CommandLine &line, const ToolContext &context);

// The line that tells which folder a command used.
void SayDataFolder(const DataFolder &folder, std::ostream &out);

#endif
