/*
 * Finds the data folder from the settings file or, failing that, from the program's own path. An
 * empty path from DataFolderFor becomes nullopt.
 */
#include "InstallationDataFolder.h"

#include "SettingsFile.h"
#include "Startup.h"

std::optional<InstallationDataFolder>
FindInstallationDataFolder(const zolte::EnvironmentLookup &environment,
                           const std::string &programPath) {
    const std::string settings =
        zolte::LocateConfigurationFile(zolte::kSettingsFileName, environment);
    const std::string installation =
        settings.empty()
            ? std::string()
            : zolte::ReadProfileString(settings, zolte::kSettingsSection, zolte::kSettingsKey, {});
    const std::string path = zolte::DataFolderFor(installation, programPath);
    if (path.empty()) {
        return std::nullopt;
    }
    // The settings file is named only when it gave the value; an empty name tells the caller that
    // the folder came from elsewhere.
    return InstallationDataFolder{path, installation.empty() ? std::string() : settings};
}
