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
        found.unreadableReason = SettingsFileProblem(entry);
        if (!found.unreadableReason.empty()) {
            found.unreadableSettingsFile = entry;
            return found;
        }
    }
    found.path = zolte::DataFolderFor(setting.folder, programPath);
    if (!setting.folder.empty()) {
        found.settingsFile = setting.settingsFile;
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
    return folder.settingsFile.empty() ? "dossier du programme"
                                       : "Dossier de [Installation] dans " + folder.settingsFile;
}
