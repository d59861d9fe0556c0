/*
 * Decides which folder of pupils' files a command works on, and says why. The --dossier option
 * wins; without it the settings and the program's path are searched through
 * FindInstallationDataFolder. A result pairs the path with its origin, which the folder line then
 * shows. Failures are already told on the error stream when nothing is returned, so a caller only
 * has to give back a failing status.
 */
#include "DataFolder.h"

#include "InstallationDataFolder.h"
#include "TerminalText.h"

#include <filesystem>
#include <system_error>

namespace {

// Callers can then append a file name directly: "/notes" becomes "/notes/", while "/notes/" and
// "/" stay as they are. An empty text stays empty, because a lone slash would name the root.
std::string WithFinalSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

} // namespace

std::optional<DataFolder> FindDataFolder(const CommandLine &line, const ToolContext &context) {
    if (line.folder) {
        // Shown and used as a full path, so that the folder line names it without doubt.
        std::error_code error;
        // With the error argument a failure is reported in it instead of thrown, and the folder is
        // then used as typed.
        const std::filesystem::path full = std::filesystem::absolute(*line.folder, error);
        // Normalising works on the text alone: "/a/b/../c" becomes "/a/c" and no link is followed.
        const std::string path = error ? *line.folder : full.lexically_normal().string();
        return DataFolder{WithFinalSlash(path), "option --dossier"};
    }
    const std::optional<InstallationDataFolder> found =
        FindInstallationDataFolder(context.environment, context.programPath);
    // Stops instead of going on with another folder, since the settings may name one that could
    // not be read.
    if (found && found->SettingsUnreadable()) {
        context.err << "zolte-outils : " << UnreadableSettingsText(*found)
                    << " ; donnez le dossier des élèves avec --dossier DOSSIER\n";
        return std::nullopt;
    }
    // Only a warning: the search still gave a folder, and the command goes on with it.
    if (found && !found->refusedIn.empty()) {
        context.err << "zolte-outils : " << found->refusedIn
                    << " : la valeur de Dossier dans [Installation] contient un caractère de "
                       "contrôle ("
                    << EscapedUtf8(found->refusedCharacter)
                    << ") ; elle est ignorée, comme ZOLTE l'ignore\n";
    }
    if (!found) {
        context.err << "zolte-outils : le dossier des élèves est introuvable ; "
                       "donnez-le avec --dossier DOSSIER\n";
        return std::nullopt;
    }
    return DataFolder{found->path, OriginText(*found)};
}

void SayDataFolder(const DataFolder &folder, std::ostream &out) {
    out << "Dossier des élèves : " << folder.path << " (" << folder.origin << ")\n";
}
