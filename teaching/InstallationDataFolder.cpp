/*
 * Works out where the data lies and keeps, beside the folder, the facts that explain the choice.
 * FindInstallationDataFolder records which settings file gave the folder, or which one gave none
 * and where it looked, and OriginText reads those same fields in order, so the two must change
 * together. A settings file that cannot be read ends the search early, with its name and the
 * reason filled in.
 */
#include "InstallationDataFolder.h"

#include "InstallationSetting.h"
#include "SettingsFileProblem.h"
#include "Startup.h"

std::optional<InstallationDataFolder>
FindInstallationDataFolder(const zolte::EnvironmentLookup &environment,
                           const std::string &programPath) {
    const zolte::InstallationSetting setting = zolte::ReadInstallationSetting(environment);
    InstallationDataFolder found;
    const std::string entry = zolte::FirstConfigurationEntry(zolte::kSettingsFileName, environment);
    if (!entry.empty()) {
        // An empty reason means that the entry can be read. The name is set only with a reason,
        // because SettingsUnreadable tests the name alone.
        found.unreadableReason = SettingsFileProblem(entry);
        if (!found.unreadableReason.empty()) {
            found.unreadableSettingsFile = entry;
            return found;
        }
    }
    found.path = zolte::DataFolderFor(setting.folder, programPath);
    if (!setting.folder.empty()) {
        found.settingsFile = setting.settingsFile;
    } else {
        // This name may itself be empty: OriginText then falls through to the list of searched
        // folders.
        found.settingsFileWithoutValue = setting.settingsFile;
        found.searchedFolders = zolte::ConfigurationFolders(environment);
    }
    if (setting.Refused()) {
        found.refusedIn = setting.settingsFile;
        found.refusedCharacter = setting.refusedCharacter;
    }
    if (found.path.empty()) {
        return std::nullopt;
    }
    return found;
}

std::string UnreadableSettingsText(const InstallationDataFolder &folder) {
    return "le fichier de réglages " + folder.unreadableSettingsFile +
           " ne peut pas être lu : " + folder.unreadableReason;
}

std::string OriginText(const InstallationDataFolder &folder) {
    if (!folder.settingsFile.empty()) {
        return "Dossier de [Installation] dans " + folder.settingsFile;
    }
    if (!folder.settingsFileWithoutValue.empty()) {
        return "dossier du programme : " + folder.settingsFileWithoutValue +
               " ne donne pas de valeur Dossier utilisable dans [Installation]";
    }
    std::string searched;
    for (const std::string &place : folder.searchedFolders) {
        searched += (searched.empty() ? "" : ", ") + place;
    }
    return "dossier du programme : aucun fichier selmanto.ini trouvé dans " + searched;
}
